#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <vector>

namespace Norvellan::Match3Core {
class BaseTileState;
}

namespace Norvellan::Match3 {

// The coin element's snapshot: its coins in creation order and the page count.
class CoinMechState final : public Match3Core::BaseMechState {
public:
    std::vector<Match3Core::BaseTileState*> tiles;
    Match3Core::M3CountRelationState activePageTileCountBalanceHelper;
};

} // namespace Norvellan::Match3
