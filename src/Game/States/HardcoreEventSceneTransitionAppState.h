#pragma once

#include "Game/Scenes/Location/HardcoreEventScene.h"
#include "Game/Scenes/SceneController.h"
#include "Game/States/SceneTransitionAppState.h"
#include "Game/States/SceneTransitionClosePlace.h"

namespace Norvellan::Game {

// On the way to the hardcore event scene; back from one of its levels the
// curtain tells the level's result.
class HardcoreEventSceneTransitionAppState final : public SceneTransitionAppState {
public:
    static constexpr const char* TYPE = "hardcoreEventSceneTransition";

    HardcoreEventSceneTransitionAppState() : SceneTransitionAppState(TYPE) {}

protected:
    EClosePlace ClosePlace() const override { return LeavingMatch3() ? ClosePlaceAfterLevel() : EClosePlace::Transition; }
    std::unique_ptr<Core::Process> CreateLoadProcess() override
    {
        return SceneController::GetLoadHardcoreEventSceneProcess();
    }
    BaseScene* TargetScene() const override { return SceneController::HardcoreEventScene(); }
};

} // namespace Norvellan::Game
