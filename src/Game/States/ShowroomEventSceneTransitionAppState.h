#pragma once

#include "Game/States/BaseAppState.h"

namespace Norvellan::Game {

// On the way to the showroom event scene.
class ShowroomEventSceneTransitionAppState final : public BaseAppState {
public:
    static constexpr const char* TYPE = "showroomEventSceneTransition";

    ShowroomEventSceneTransitionAppState() : BaseAppState(TYPE) {}

    // The curtained move comes with the scene transitions.
    void PerformEnter() override {}
    void PerformExit() override {}
};

} // namespace Norvellan::Game
