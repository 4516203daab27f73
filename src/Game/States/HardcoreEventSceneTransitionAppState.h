#pragma once

#include "Game/States/BaseAppState.h"

namespace Norvellan::Game {

// On the way to the hardcore event scene.
class HardcoreEventSceneTransitionAppState final : public BaseAppState {
public:
    static constexpr const char* TYPE = "hardcoreEventSceneTransition";

    HardcoreEventSceneTransitionAppState() : BaseAppState(TYPE) {}

    // The curtained move comes with the scene transitions.
    void PerformEnter() override {}
    void PerformExit() override {}
};

} // namespace Norvellan::Game
