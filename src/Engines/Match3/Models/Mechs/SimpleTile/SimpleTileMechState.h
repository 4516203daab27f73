#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"

#include <vector>

namespace Norvellan::Match3Core {
class BaseTileState;
}

namespace Norvellan::Match3 {

// The simple tile mech's snapshot: its tiles' records, in creation order.
class SimpleTileMechState final : public Match3Core::BaseMechState {
public:
    std::vector<Match3Core::BaseTileState*> tiles;
};

} // namespace Norvellan::Match3
