#pragma once

#include "Game/States/SceneTransitionAppState.h"

namespace Norvellan::Game {

// On the way to a location scene. Unlike the other transitions the location
// becomes the played scene while the curtain still covers it, and the
// curtain opens after that: at once for the main location, a second later
// for the others.
class LocationSceneTransitionAppState final : public SceneTransitionAppState {
public:
    static constexpr const char* TYPE = "locationSceneTransition";
    static constexpr float CURTAIN_OPEN_DELAY = 1.0f;

    LocationSceneTransitionAppState() : SceneTransitionAppState(TYPE) {}

    void SetLocationId(int locationId) { _locationId = locationId; }
    void SetLocation(int locationId) { _locationId = locationId; }
    int LocationId() const { return _locationId; }

protected:
    EClosePlace ClosePlace() const override;
    std::unique_ptr<Core::Process> CreateLoadProcess() override;
    BaseScene* TargetScene() const override;
    void Finish(BaseScene& target) override;
    void HandOverLeftScene(BaseScene* leftScene) override;

private:
    int _locationId = 0;
};

} // namespace Norvellan::Game
