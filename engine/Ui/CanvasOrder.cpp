#include "Ui/CanvasOrder.h"

#include "Scene/SceneManager.h"
#include "Ui/Canvas.h"
#include "Ui/Graphic.h"

#include <algorithm>

namespace Engine {

int CanvasOrder::LayerIndex(std::string_view name) const
{
    const auto it = std::find(_layers.begin(), _layers.end(), name);
    if (it != _layers.end())
        return static_cast<int>(it - _layers.begin());
    const auto fallback = std::find(_layers.begin(), _layers.end(), "Default");
    return fallback == _layers.end() ? 0 : static_cast<int>(fallback - _layers.begin());
}

void CanvasOrder::Visit(GameObject& object, int batch)
{
    if (!object.ActiveSelf())
        return;
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->Enabled()) {
        if (batch < 0 || canvas->OverrideSorting()) {
            // Batches are reused between frames so a steady UI does not allocate.
            if (_used == _batches.size())
                _batches.emplace_back();
            Batch& b = _batches[_used];
            b.canvas = canvas;
            b.layer = LayerIndex(canvas->SortingLayerName());
            b.order = canvas->SortingOrder();
            b.graphics.clear();
            batch = static_cast<int>(_used++);
        }
    } else if (auto* disabled = object.GetComponent<Canvas>(); disabled && batch < 0) {
        return; // a disabled root canvas hides its UI
    }
    if (batch >= 0)
        for (Graphic* graphic : object.GetComponents<Graphic>())
            if (graphic->Enabled())
                _batches[batch].graphics.push_back(graphic);
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        Visit(*object.GetChildAt(i), batch);
}

const std::vector<CanvasOrder::Batch>& CanvasOrder::Build()
{
    _used = 0;
    SceneManager::ForEachRoot([this](GameObject& root) {
        Visit(root, -1);
        return true;
    });
    _batches.resize(_used);
    std::stable_sort(_batches.begin(), _batches.end(),
        [](const Batch& a, const Batch& b) { return a.layer != b.layer ? a.layer < b.layer : a.order < b.order; });
    return _batches;
}

} // namespace Engine
