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
    void Dispose() { _curtainRoot = nullptr; }

    bool CurtainUp() const;

private:
    Engine::GameObject* _curtainRoot = nullptr;
};

} // namespace Norvellan::Game
