#pragma once

#include "Engines/Match3/Models/Mechs/SquareObject/HitSourceFilter.h"
#include "Engines/Match3/Models/Mechs/SquareObject/SquareObject.h"

namespace Norvellan::Match3 {

// A 2x2 object worn down level by level (donut boxes, safes): a hit source
// takes at most one level between two rests of the board.
template <class TSelf, TSelf* BoardCellSavedFields::*SLOT, int BoardCellSavedFields::*WEIGHT>
class HitDamagedSquare : public SquareObject<TSelf, SLOT, WEIGHT> {
public:
    void DecrementLevel() { --Level; }
    bool AllowsHitFromSource(int hitSourceId) { return _ignoringHitSourceIds.Allows(hitSourceId); }
    void ReactOnSystemStabilization() { _ignoringHitSourceIds.Clear(); }

    int Level = 0;

protected:
    // States are saved at rest, with no source kept; the loaded round hands
    // out the ids that came after the save again, so one gone since then
    // must not come back remembering them.
    void LoadLevel(int level)
    {
        Level = level;
        _ignoringHitSourceIds.Clear();
    }

    HitDamagedSquare(const Match3Core::GridCell& topLeft, int level, int idx)
        : SquareObject<TSelf, SLOT, WEIGHT>(topLeft, idx), Level(level)
    {
    }
    ~HitDamagedSquare() override = default;

private:
    HitSourceFilter _ignoringHitSourceIds;
};

} // namespace Norvellan::Match3
