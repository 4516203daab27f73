/*
 * Lays out the root canvases, then lets each graphic collect its draw commands and sends them to
 * the backend in batch order. All layout is done before the first graphic collects, as the
 * commands are built from the laid out rectangles. The viewport serves as the clip and is set only
 * when it differs from the last one.
 */
#include "Ui/CanvasOverlay.h"

#include "Render/IRenderBackend.h"
#include "Render/SceneRenderer.h"
#include "Scene/SceneManager.h"
#include "Ui/Canvas.h"
#include "Ui/Graphic.h"
#include "Ui/RectMask2D.h"

#include <cmath>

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
    const RectInt full{0, 0, backend.Width(), backend.Height()};
    // The full viewport is taken to be set on entry: no call is made until a graphic needs
    // another.
    RectInt current = full;
    for (const CanvasOrder::Batch& batch : _order.Build())
        for (Graphic* graphic : batch.graphics) {
            _commands.Clear();
            graphic->Collect(context, _commands);
            if (_commands.Empty())
                continue;
            RectInt wanted = full;
            if (Rect clip; RectMask2D::ScreenClipFor(graphic->GetGameObject(), screen.y, clip)) {
                // Edges are rounded and the size is their difference, so clips that share an edge
                // still meet: 10.4 to 20.6 gives x 10 and width 11.
                const int x0 = static_cast<int>(std::lround(clip.x));
                const int y0 = static_cast<int>(std::lround(clip.y));
                wanted = {x0, y0, static_cast<int>(std::lround(clip.XMax())) - x0,
                    static_cast<int>(std::lround(clip.YMax())) - y0};
            }
            if (wanted != current) {
                backend.SetViewport(wanted);
                current = wanted;
            }
            for (DrawCommand& command : _commands)
                backend.Draw(command);
        }
    if (current != full)
        backend.SetViewport(full);
}

} // namespace Engine
