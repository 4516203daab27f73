#pragma once

#include "Game/States/BaseAppState.h"

namespace Norvellan::Game {

// On the way to a location scene.
class LocationSceneTransitionAppState final : public BaseAppState {
public:
    static constexpr const char* TYPE = "locationSceneTransition";

    LocationSceneTransitionAppState() : BaseAppState(TYPE) {}

    void SetLocationId(int locationId) { _locationId = locationId; }
    int LocationId() const { return _locationId; }

    // The curtained move comes with the scene transitions; until then the
    // state only carries the location id.
    void PerformEnter() override {}
    void PerformExit() override {}

private:
    int _locationId = 0;
};

} // namespace Norvellan::Game
