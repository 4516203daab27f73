#pragma once

#include "Engines/Match3/Models/Mechs/Hit/IOrderedHitReactMech.h"

namespace Norvellan::Match3 {

class BoardCell;
class Hit;
class IJetHitCellMarker;

// An element of a cell that reacts to hits of the cell: before the tile when
// its order is 0 or below, after it when 1 or above. Stopping the hit
// shields everything after the reactor in the walk.
class ICellHitReactMech : public IOrderedHitReactMech {
public:
    virtual void ReactOnCellHit(BoardCell& targetCell, Hit& hit) = 0;
    virtual void MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker& marker, BoardCell& targetCell,
                                                              Hit& hypoHit) = 0;
    virtual bool WillHaveEffectOnCellStrongHit(BoardCell& targetCell) = 0;
};

} // namespace Norvellan::Match3
