#pragma once

#include "Engines/Match3/Models/Mechs/Strip/Strip.h"

namespace Norvellan::Match3 {

// A ruler: anchored on headEdge behind its head cell, its reel rolls back
// towards the head and it leaves once rolled up to it.
class Ruler final : public Strip {
public:
    Ruler(const Kind& kind, IStripOwner& owner, MechApi& api, int idx, Match3Core::GridCell headPos,
          Match3Core::GridDir dir, int length, int variation)
        : Strip(kind, owner, api, idx, headPos, dir, length), headEdge(headPos.GetEdge(dir.BackDir())),
          variation(variation)
    {
    }

    // Row by row from the top-left cell.
    std::vector<BoardCell*> EnumerateOwnCells() override;
    Match3Core::GridCell ReelPos() const
    {
        const int reach = Length() > 0 ? Length() - 1 : 0;
        return {headPos.row + headDir.Vector().deltaRow * reach, headPos.col + headDir.Vector().deltaCol * reach};
    }

    const Match3Core::GridEdge headEdge;
    const int variation;
};

} // namespace Norvellan::Match3
