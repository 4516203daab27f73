#pragma once

#include "Engines/Match3/Models/Mechs/Hit/IOrderedHitReactMech.h"

namespace Norvellan::Match3 {

class BoardCell;
class Hit;

// An element on the edge between two neighbouring cells that reacts to hits
// crossing it; stopping the hit keeps it from later edge reactors and from
// tiles moving over the edge.
class IDirectionHitReactMech : public IOrderedHitReactMech {
public:
    virtual void ReactOnDirectionHit(BoardCell& fromCell, BoardCell& toCell, Hit& hit) = 0;
};

} // namespace Norvellan::Match3
