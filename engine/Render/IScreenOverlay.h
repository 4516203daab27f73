#pragma once

namespace Engine {

class IRenderBackend;
class SceneRenderer;

// Something drawn in screen pixels over all cameras (the UI canvases). The
// scene renderer calls it with the screen as the target and viewport.
class IScreenOverlay {
public:
    virtual ~IScreenOverlay() = default;
    virtual void DrawOverlay(IRenderBackend& backend, const SceneRenderer& scene) = 0;
};

} // namespace Engine
