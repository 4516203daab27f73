/*
 * Supplies the transition state's base with its type tag, closing place, load process and target
 * scene, the last two fetched from SceneController at each call.
 */
#pragma once

#include "Game/Scenes/SceneController.h"
#include "Game/States/SceneTransitionAppState.h"

namespace Norvellan::Game {

// On the way to the tester's scene.
class TestSceneTransitionAppState final : public SceneTransitionAppState {
public:
    static constexpr const char* TYPE = "testSceneTransition";

    TestSceneTransitionAppState() : SceneTransitionAppState(TYPE) {}

protected:
    EClosePlace ClosePlace() const override { return EClosePlace::Transition; }
    std::unique_ptr<Core::Process> CreateLoadProcess() override { return SceneController::GetLoadTestSceneProcess(); }
    // Asked anew each time, so no scene pointer is stored here.
    BaseScene* TargetScene() const override { return SceneController::TestScene(); }
};

} // namespace Norvellan::Game
