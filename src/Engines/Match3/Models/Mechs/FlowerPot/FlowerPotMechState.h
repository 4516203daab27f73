#pragma once

#include "Engines/Match3/Models/Mechs/FlowerPot/Shelf.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <vector>

namespace Norvellan::Match3Core {
class BaseTileState;
}

namespace Norvellan::Match3 {

// The flower-pot element's snapshot: its pots, the shelves still standing in
// target order, every shelf's slots by idx, its counts.
class FlowerPotMechState final : public Match3Core::BaseMechState {
public:
    Match3Core::M3CountRelationState activePageTileCountBalanceHelper;
    std::vector<Match3Core::BaseTileState*> pots;
    std::vector<Shelf*> shelves;
    std::vector<ShelfState> shelfStatesByIdx;
    Match3Core::M3CountRelationState tileCreationProgress;
    Match3Core::M3CountRelationState accurateMainGoalProgress;
};

} // namespace Norvellan::Match3
