/*
 * Fills in the shared transition's hooks for the showroom event scene, taking both the load and
 * the target from SceneController and handing the scene no data.
 */
#pragma once

#include "Game/Scenes/Location/ShowroomEventScene.h"
#include "Game/Scenes/SceneController.h"
#include "Game/States/SceneTransitionAppState.h"

namespace Norvellan::Game {

// On the way to the showroom event scene.
class ShowroomEventSceneTransitionAppState final : public SceneTransitionAppState {
public:
    static constexpr const char* TYPE = "showroomEventSceneTransition";

    ShowroomEventSceneTransitionAppState() : SceneTransitionAppState(TYPE) {}

protected:
    EClosePlace ClosePlace() const override { return EClosePlace::Transition; }
    std::unique_ptr<Core::Process> CreateLoadProcess() override
    {
        return SceneController::GetLoadShowroomEventSceneProcess();
    }
    // Read from the controller on each call, so it gives the scene once the load has put it there.
    BaseScene* TargetScene() const override { return SceneController::ShowroomEventScene(); }
};

} // namespace Norvellan::Game
