#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <vector>

namespace Norvellan::Match3Core {
class BaseTileState;
}

namespace Norvellan::Match3 {

// A levelled tile element's snapshot: its tiles in creation order and its counts.
class LevelledTileMechState final : public Match3Core::BaseMechState {
public:
    std::vector<Match3Core::BaseTileState*> tiles;
    Match3Core::M3CountRelationState tileCreationProgress;
    Match3Core::M3CountRelationState activePageTileCountBalanceHelper;
    Match3Core::M3CountRelationState accurateMainGoalProgress;
};

} // namespace Norvellan::Match3
