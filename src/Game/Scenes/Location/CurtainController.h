#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"

namespace Engine {
class GameObject;
}

namespace Norvellan::Game {

// The location scene's curtain: up while the location builds, down for good
// once it is shown.
class CurtainController : public LiveInstance<CurtainController> {
public:
    explicit CurtainController(Engine::GameObject* curtainRoot) : _curtainRoot(curtainRoot) {}

    void HideCurtain();
    // Deactivates first.
    void Dispose()
    {
        Deactivate();
        _curtainRoot = nullptr;
    }

    // From the location's preparation until its deactivation. This build's
    // curtain raises no show, hide, skip or next events to pass on yet.
    void Activate() { _active = true; }
    void Deactivate() { _active = false; }
    bool IsActive() const { return _active; }

    bool CurtainUp() const;

private:
    Engine::GameObject* _curtainRoot = nullptr;
    bool _active = false;
};

} // namespace Norvellan::Game
