#pragma once

#include "Engines/Match3/Models/Mechs/Input/Actions/AdjCellPosPairInputAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputActionId.h"

namespace Norvellan::Match3 {

// The player drags the tile of FromPos onto its neighbour ToPos.
class NearbyPosAction final : public AdjCellPosPairInputAction {
public:
    NearbyPosAction() : NearbyPosAction(Match3Core::GridCell::ZERO, Match3Core::GridCell::ZERO) {}
    NearbyPosAction(const Match3Core::GridCell& fromPos, const Match3Core::GridCell& toPos)
        : AdjCellPosPairInputAction(InputActionId::NEARBY_POS, "swap ", fromPos, toPos)
    {
    }
};

} // namespace Norvellan::Match3
