#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"

#include <string>

namespace Norvellan::Match3 {

// What a spent turn was: a swap of two cells (pos1 the upper or left one) or
// a booster tile fired by id.
struct TurnAction {
    Match3Core::GridCell pos1;
    Match3Core::GridCell pos2;
    // The fired booster tile's id; 0 for a swap.
    int boostTileId = 0;

    // The all-zero action ("Empty").
    TurnAction() = default;
    // pos1 is the one with the smaller row, or in one row the smaller column.
    TurnAction(const Match3Core::GridCell& swapPos1, const Match3Core::GridCell& swapPos2);
    explicit TurnAction(int firedBoostTileId) : boostTileId(firedBoostTileId) {}

    // "ActivateBoostTile(id{n})", "Empty", "Nothing" or "Swap((r,c),(r,c))".
    std::string ToString() const;

    friend bool operator==(const TurnAction&, const TurnAction&) = default;
};

} // namespace Norvellan::Match3
