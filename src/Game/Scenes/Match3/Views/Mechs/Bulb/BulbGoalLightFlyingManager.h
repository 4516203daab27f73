#pragma once

#include "Core/Vector.h"

namespace Norvellan::Match3 {
class BulbMech;
}

namespace Norvellan::Game {

class GoalMechView;
class LevelConditionPanel;

// Flies a light from a newly lit bulb to the goal panel's icon and only
// then lets the panel count the bulb the goal view held back.
class BulbGoalLightFlyingManager {
public:
    static constexpr float SCALE_IN_DURATION = 0.5f;
    static constexpr float MAX_PAUSE = 0.2f;
    static constexpr float SECONDS_PER_UNIT = 0.05f;
    static constexpr float MIN_DISTANCE_FACTOR = 0.95f;
    static constexpr float MAX_DISTANCE_FACTOR = 1.1f;
    static constexpr float SCALE_OUT_DURATION = 1.0f;

    void Load(const Match3::BulbMech& mech, GoalMechView* goalMechView);
    void Clear();
    // From a board world position. Without a panel to fly to, the count is
    // let through at once so that it is never held for good.
    void StartGoalLightFlyingProcess(Engine::Vector3 worldStartPosition);
    void OnFlyLightReachedDestPosition();

    bool IsLoaded() const { return _mech != nullptr; }

private:
    LevelConditionPanel* _conditionalPanel = nullptr;
    const Match3::BulbMech* _mech = nullptr;
    GoalMechView* _goalMechView = nullptr;
};

} // namespace Norvellan::Game
