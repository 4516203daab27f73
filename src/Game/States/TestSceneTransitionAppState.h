#pragma once

#include "Game/States/BaseAppState.h"

namespace Norvellan::Game {

// On the way to the tester's scene.
class TestSceneTransitionAppState final : public BaseAppState {
public:
    static constexpr const char* TYPE = "testSceneTransition";

    TestSceneTransitionAppState() : BaseAppState(TYPE) {}

    // The curtained move comes with the scene transitions.
    void PerformEnter() override {}
    void PerformExit() override {}
};

} // namespace Norvellan::Game
