#pragma once

#include "Render/DrawCommand.h"
#include "Render/IScreenOverlay.h"
#include "Render/TextRasterizer.h"
#include "Ui/CanvasOrder.h"

#include <vector>

namespace Engine {

// Draws the canvases of the loaded scenes over the cameras: each root canvas
// is laid out for the screen (after its BeforeRender), then every batch is
// drawn back to front. Add it to the scene renderer with AddOverlay.
class CanvasOverlay final : public IScreenOverlay {
public:
    void DrawOverlay(IRenderBackend& backend, const SceneRenderer& scene) override;
    TextRasterizer& Text() { return _text; }

private:
    CanvasOrder _order;
    TextRasterizer _text;
    DrawCommandList _commands;
};

} // namespace Engine
