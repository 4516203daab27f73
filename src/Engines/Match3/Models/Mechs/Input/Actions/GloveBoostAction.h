#pragma once

#include "Engines/Match3/Models/Mechs/Input/Actions/AdjCellPosPairInputAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputActionId.h"

namespace Norvellan::Match3 {

// The glove booster swaps the tiles of two neighbouring cells.
class GloveBoostAction final : public AdjCellPosPairInputAction {
public:
    GloveBoostAction() : GloveBoostAction(Match3Core::GridCell::ZERO, Match3Core::GridCell::ZERO) {}
    GloveBoostAction(const Match3Core::GridCell& fromPos, const Match3Core::GridCell& toPos)
        : AdjCellPosPairInputAction(InputActionId::GLOVE_BOOST, "glove boost ", fromPos, toPos)
    {
    }
};

} // namespace Norvellan::Match3
