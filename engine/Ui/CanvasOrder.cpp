/*
 * Walks the active objects of the loaded scenes on each Build, gathers their graphics into one
 * batch per sorting canvas, then puts the batches back to front. Visit carries the index of the
 * batch being filled down the tree, so a nested canvas that does not override sorting adds to the
 * one above it. The vector returned is the member itself: the next Build overwrites it, and its
 * raw pointers hold only while the objects live.
 */
#include "Ui/CanvasOrder.h"

#include "Scene/SceneManager.h"
#include "Ui/Canvas.h"
#include "Ui/Graphic.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {
bool BatchBefore(const CanvasOrder::Batch& a, const CanvasOrder::Batch& b)
{
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
}
} // namespace

int CanvasOrder::LayerIndex(std::string_view name) const
{
    const auto it = std::find(_layers.begin(), _layers.end(), name);
    if (it != _layers.end())
        return static_cast<int>(it - _layers.begin());
    // An unknown layer sorts as Default: with Back, Default, Front it gets 1. Without a Default it
    // gets 0.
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
            // Passed down as an index, since a nested canvas may grow the vector and move its
            // elements.
            batch = static_cast<int>(_used++);
        }
    } else if (auto* disabled = object.GetComponent<Canvas>(); disabled && batch < 0) {
        return; // a disabled root canvas hides its UI
    }
    // Below no canvas the index is still -1: graphics there are left out, but the children are
    // searched for one.
    if (batch >= 0)
        for (std::size_t i = 0; i < object.ComponentCount(); ++i)
            if (auto* graphic = GameObject::ComponentAs<Graphic>(object.GetComponentAt(i)); graphic && graphic->Enabled())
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
    // Drops the batches not filled this time, with their old pointers.
    _batches.resize(_used);
    // Ties in hierarchy order. Stable by hand: std::stable_sort takes a
    // buffer from the heap each frame, and there are few batches.
    for (std::size_t i = 1; i < _batches.size(); ++i)
        for (std::size_t j = i; j > 0 && BatchBefore(_batches[j], _batches[j - 1]); --j)
            std::swap(_batches[j], _batches[j - 1]);
    return _batches;
}

} // namespace Engine
