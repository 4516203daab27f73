#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <vector>

namespace Norvellan::Match3Core {
class BaseTileState;
}

namespace Norvellan::Match3 {

// One kind's part of the water snapshot: its tiles, its creation count and
// its page count.
struct WaterTileHelperState {
    std::vector<Match3Core::BaseTileState*> tiles;
    Match3Core::M3CountRelationState tileCreationProgress;
    Match3Core::M3CountRelationState activePageTileCountBalanceHelper;
};

// The water element's snapshot. The goal, its row, the row limits and a step
// under way are not kept: they come from the level, and a snapshot is taken
// at rest.
class WaterMechState final : public Match3Core::BaseMechState {
public:
    std::vector<Match3Core::BaseTileState*> tiles;
    WaterTileHelperState canHelper;
    WaterTileHelperState spongeHelper;
    int currentWaterRow = 0;
    int targetWaterRow = 0;
    int killedButNotAppliedYetMainGoalTileCount = 0;
};

} // namespace Norvellan::Match3
