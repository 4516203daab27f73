#pragma once

#include "Core/EventSubscription.h"
#include "Core/Rect.h"
#include "Scene/Component.h"
#include "Scene/Object.h"

#include <vector>

namespace Engine {
class SceneCamera;
}

namespace Norvellan::Game {

class ClipBorders;

// Keeps a fixed aspect on the screen: its cameras draw into the largest
// centred rectangle of that aspect (letterboxed or pillarboxed) and the clip
// borders cover the rest. It sits on an object with a rect transform that
// follows the screen (the root canvas) and updates when that changes size.
class ScreenAspectRatioController : public Engine::Component {
public:
    // Logs "Aspect ratio can't be 0" for a zero side; the viewport is then
    // never updated.
    void SetAspect(int aspectX, int aspectY);
    int AspectX() const { return _aspectX; }
    int AspectY() const { return _aspectY; }
    void SetClipBorders(ClipBorders* clipBorders) { _clipBorders = clipBorders; }

    void AddCamera(Engine::SceneCamera* camera);
    // Gives a camera still alive the full viewport back.
    void RemoveCamera(Engine::SceneCamera* camera);

    // The rectangle (normalised viewport) of the aspect on a screen of width
    // by height pixels.
    static Engine::Rect ComputeDrawRect(float width, float height, int aspectX, int aspectY);
    // On the current screen.
    Engine::Rect DrawRect() const;

protected:
    void Awake() override;

private:
    bool Validate() const;
    void OnDimensionsChanged();
    void UpdateDrawRect();

    int _aspectX = 16;
    int _aspectY = 9;
    ClipBorders* _clipBorders = nullptr;
    std::vector<Engine::Ref<Engine::SceneCamera>> _cameras;
    bool _initialized = false;
    bool _valid = false;
    Engine::EventSubscription _dimensions;
};

} // namespace Norvellan::Game
