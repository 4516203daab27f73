#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <vector>

namespace Norvellan::Match3Core {
class BaseTileState;
}

namespace Norvellan::Match3 {

class Robot;

// One robot's saved place on its road.
struct RobotState {
    int currentRoadCellIndex = 0;
    bool isActive = false;
    bool canBeSwitched = false;
};

// The robot element's snapshot: its batteries, the robots still on the
// board, every robot's place by idx (one slot per robot of the level), the
// selection and the counts.
class RobotMechState final : public Match3Core::BaseMechState {
public:
    std::vector<Match3Core::BaseTileState*> batteries;
    std::vector<Robot*> robots;
    std::vector<RobotState> robotStatesByIdx;
    Robot* robotToCharge = nullptr;
    Match3Core::M3CountRelationState tileCreationProgress;
    Match3Core::M3CountRelationState activePageTileCountBalanceHelper;
    bool hasAccurateMainGoalProgress = false;
    Match3Core::M3CountRelationState accurateMainGoalProgress;
    bool canSwitchRobotsOnStabilization = false;
};

} // namespace Norvellan::Match3
