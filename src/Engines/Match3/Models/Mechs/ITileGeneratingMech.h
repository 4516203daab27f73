#pragma once

#include "Engines/Match3Core/Grid/GridRect.h"

namespace Norvellan::Match3 {

class IJetHitCellMarker;

// A mech whose elements can put tiles on the board (boxes, gifts, the
// generator, ...). The mech API also asks it through the mech's post-load flag.
class ITileGeneratingMech {
public:
    virtual ~ITileGeneratingMech() = default;
    // False holds the board on its current page while tiles of that parent
    // mech could still come from this mech's elements.
    virtual bool AllowsProgressionPageSwitchByTileGeneration(int tileParentMechId,
                                                             const Match3Core::GridRect& currentPageArea,
                                                             const Match3Core::GridRect& nextPageArea) = 0;
    // The same for the sub ids initialSubId + k * subIdStep, k < subIdCount.
    virtual bool AllowsProgressionPageSwitchByTileGeneration(int tileParentMechId,
                                                             const Match3Core::GridRect& currentPageArea,
                                                             const Match3Core::GridRect& nextPageArea,
                                                             int initialSubId, int subIdCount, int subIdStep) = 0;
    // Marks the visible cells whose hits would bring out such a tile.
    virtual void MarkJetHitCellsForVisibleTileGeneration(IJetHitCellMarker& marker, int expectedTileParentMechId) = 0;
    virtual void MarkJetHitCellsForVisibleTileGeneration(IJetHitCellMarker& marker, int expectedTileParentMechId,
                                                         int expectedTileInitialSubId, int expectedTileSubIdCount,
                                                         int expectedTileSubIdStep) = 0;
    // Marks the cells whose hits may bring out such a tile.
    virtual void MarkJetHitCellsForPossibleTileGeneration(IJetHitCellMarker& marker, int expectedTileParentMechId,
                                                          bool bubbleExpected) = 0;
    virtual void MarkJetHitCellsForPossibleTileGeneration(IJetHitCellMarker& marker, int expectedTileParentMechId,
                                                          int expectedTileInitialSubId, int expectedTileSubIdCount,
                                                          int expectedTileSubIdStep, bool bubbleExpected) = 0;
};

} // namespace Norvellan::Match3
