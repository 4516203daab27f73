#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"

#include <vector>

namespace Norvellan::Match3Core {
class BaseTileState;
}

namespace Norvellan::Match3 {

// A booster mech's snapshot: the records of its tiles, in creation order.
// Running effects and swaps are not kept.
class BaseBoostTileMechState final : public Match3Core::BaseMechState {
public:
    std::vector<Match3Core::BaseTileState*> tiles;
};

} // namespace Norvellan::Match3
