/*
 * Keeps the state shared by all tile kinds: clears it, and copies it to and from a snapshot record
 * made by the kind itself. The kind's own fields follow through the Perform2 hooks, which run
 * after the shared ones are copied.
 */
#include "Engines/Match3/Models/Tiles/Tile.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Tiles/TileState.h"
#include "Engines/Match3Core/Models/TypedState.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseTileState> Tile::CreateState()
{
    return PerformCreateState();
}

std::string Tile::ToString() const
{
    // Tested first, so a set hasColor is ignored for a kind without colours.
    if (!isColorType)
        return FormatText("noColor");
    if (hasColor)
        return FormatText(ColorName(ColorId()));
    return FormatText("undefColor");
}

void Tile::PerformClear()
{
    isColorType = false;
    hasColor = false;
    colorLockCount = 0;
    movingLockCount = 0;
    hitLockCount = 0;
    pageUnknownPosition = false;
    pageMovingOnPage = false;
    // Drops the pointer without deleting the move.
    gravityMoveProcess = nullptr;
}

void Tile::PerformSaveState(Match3Core::BaseTileState& state)
{
    auto& tileState = Match3Core::TypedState<TileState>(*this, state);
    tileState.isColorType = isColorType;
    tileState.hasColor = hasColor;
    tileState.colorLockCount = colorLockCount;
    tileState.movingLockCount = movingLockCount;
    tileState.hitLockCount = hitLockCount;
    Perform2SaveState(tileState);
}

// The page flags and the gravity move are not in the record, so loading leaves them unchanged.
void Tile::PerformLoadState(const Match3Core::BaseTileState& state)
{
    const auto& tileState = Match3Core::TypedState<TileState>(*this, state);
    isColorType = tileState.isColorType;
    hasColor = tileState.hasColor;
    colorLockCount = tileState.colorLockCount;
    movingLockCount = tileState.movingLockCount;
    hitLockCount = tileState.hitLockCount;
    Perform2LoadState(tileState);
}

} // namespace Norvellan::Match3
