#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"

#include <vector>

namespace Norvellan::Match3Core {
class BaseTileState;
}

namespace Norvellan::Match3 {

// The nesting-cat element's snapshot: its cats, in creation order.
class NestingCatMechState final : public Match3Core::BaseMechState {
public:
    std::vector<Match3Core::BaseTileState*> cats;
};

} // namespace Norvellan::Match3
