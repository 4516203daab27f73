#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <vector>

namespace Norvellan::Match3Core {
class BaseTileState;
}

namespace Norvellan::Match3 {

// A guidable element's snapshot: its tiles' records in creation order, how
// many tiles it has made of its budget, and its count on the active page.
class GuidableTileMechState final : public Match3Core::BaseMechState {
public:
    std::vector<Match3Core::BaseTileState*> tiles;
    Match3Core::M3CountRelationState tileCreationProgress;
    Match3Core::M3CountRelationState activePageTileCountBalanceHelper;
};

} // namespace Norvellan::Match3
