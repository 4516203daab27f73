#include "Engines/Match3/Models/Mechs/Turns/TurnAction.h"

namespace Norvellan::Match3 {

TurnAction::TurnAction(const Match3Core::GridCell& swapPos1, const Match3Core::GridCell& swapPos2)
{
    // Swapping (2,3) with (2,1) or (2,1) with (2,3) gives pos1 (2,1) either way, so both compare
    // equal.
    const bool firstIsFirst = Match3Core::GridCell::CompareByRowCol(swapPos1, swapPos2) <= 0;
    pos1 = firstIsFirst ? swapPos1 : swapPos2;
    pos2 = firstIsFirst ? swapPos2 : swapPos1;
}

std::string TurnAction::ToString() const
{
    // Tested first: a fired booster never sets its cells, so it would otherwise be worded by them.
    if (boostTileId != 0)
        return "ActivateBoostTile(id" + std::to_string(boostTileId) + ")";
    if (pos1 == pos2)
        return pos1 == Match3Core::GridCell::ZERO ? "Empty" : "Nothing";
    return "Swap(" + pos1.ToString() + "," + pos2.ToString() + ")";
}

} // namespace Norvellan::Match3
