#include "Ui/CanvasOverlay.h"

#include "Render/IRenderBackend.h"
#include "Render/SceneRenderer.h"
#include "Scene/SceneManager.h"
#include "Ui/Canvas.h"
#include "Ui/Graphic.h"

namespace Engine {

void CanvasOverlay::DrawOverlay(IRenderBackend& backend, const SceneRenderer& scene)
{
    const Vector2 screen{static_cast<float>(backend.Width()), static_cast<float>(backend.Height())};
    SceneManager::ForEachRoot([&](GameObject& root) {
        auto* canvas = root.GetComponent<Canvas>();
        if (canvas && root.ActiveSelf() && canvas->Enabled()) {
            canvas->BeforeRender().Raise();
            canvas->ApplyLayout(screen);
        }
        return true;
    });
    _order.SetSortingLayers(scene.SortingLayers());
    const UiDrawContext context{screen.y, &_text};
    for (const CanvasOrder::Batch& batch : _order.Build())
        for (Graphic* graphic : batch.graphics) {
            _commands.clear();
            graphic->Collect(context, _commands);
            for (DrawCommand& command : _commands)
                backend.Draw(command);
        }
}

} // namespace Engine
