#pragma once

#include "Engines/Match3Core/Grid/GridRect.h"

#include <optional>

namespace Norvellan::Match3 {

class IJetHitCellMarker;

// The sub ids initial + k * step, k < count.
struct SubIdRange {
    int initial = 0;
    int count = 0;
    int step = 1;

    int At(int k) const { return initial + k * step; }
    bool Contains(int subId) const
    {
        for (int k = 0; k < count; ++k)
            if (At(k) == subId)
                return true;
        return false;
    }
};

// A mech whose elements can put tiles on the board (boxes, gifts, the
// generator, ...). The mech API also asks it through the mech's post-load flag.
// Each question names the tiles by parent mech and, optionally, by a range of
// sub ids; without a range any sub id counts.
class ITileGeneratingMech {
public:
    virtual ~ITileGeneratingMech() = default;
    // False holds the board on its current page while such tiles could still
    // come from this mech's elements.
    virtual bool AllowsProgressionPageSwitchByTileGeneration(int tileParentMechId,
                                                             const Match3Core::GridRect& currentPageArea,
                                                             const Match3Core::GridRect& nextPageArea,
                                                             const std::optional<SubIdRange>& subIds)
        = 0;
    // Marks the visible cells whose hits would bring out such a tile; none by
    // default.
    virtual void MarkJetHitCellsForVisibleTileGeneration(IJetHitCellMarker& /*marker*/,
                                                         int /*expectedTileParentMechId*/,
                                                         const std::optional<SubIdRange>& /*subIds*/)
    {
    }
    // Marks the cells whose hits may bring out such a tile; none by default.
    virtual void MarkJetHitCellsForPossibleTileGeneration(IJetHitCellMarker& /*marker*/,
                                                          int /*expectedTileParentMechId*/,
                                                          const std::optional<SubIdRange>& /*subIds*/,
                                                          bool /*bubbleExpected*/)
    {
    }
};

} // namespace Norvellan::Match3
