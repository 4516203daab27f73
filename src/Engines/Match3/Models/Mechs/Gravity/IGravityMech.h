#pragma once

#include "Engines/Match3Core/Grid/GridDir.h"

namespace Norvellan::Match3 {

class BoardCell;
class IJetHitCellMarker;
class Tile;

// What the mech API asks of the gravity mech. The gravity mech also takes part
// in the IStateInCellUpdatableMech list: it lists that interface beside this
// one, and its one UpdateStateInCell overrides both.
class IGravityMech {
public:
    virtual ~IGravityMech() = default;
    // Tries to move the tile out of its fixed cell; nothing for an unfixed tile.
    virtual void ReactOnTileMovingAffected(Tile& tile) = 0;
    // Tries to start a move out of the cell; a null cell is ignored.
    virtual void ReactOnMovingFromCellAffected(BoardCell* cell) = 0;
    // Tries to start a move into the cell.
    virtual void ReactOnMovingToCellAffected(BoardCell& cell) = 0;
    // Updates the routes at the cell, then tries moves out of and into it; a
    // null cell is ignored.
    virtual void UpdateStateInCell(BoardCell* cell) = 0;
    // Resolves the routes through the cell again.
    virtual void ResolveRoutesForCell(BoardCell& cell) = 0;
    // Recomputes the position of a tile a running move carries; nothing otherwise.
    virtual void RefreshTilePos(Tile& targetTile) = 0;
    // Marks the jet targets whose hits would let the tile (fixed in a cell)
    // fall out of it in targetDir; changes nothing. A stand-in gravity marks
    // nothing.
    virtual void MarkJetHitCellsForTileFallOut(IJetHitCellMarker& /*marker*/, Tile& /*tileToMove*/,
                                               Match3Core::GridDir /*targetDir*/)
    {
    }
};

} // namespace Norvellan::Match3
