#pragma once

#include "Engines/Match3/Models/Mechs/ITileGeneratingMech.h"
#include "Engines/Match3Core/Grid/GridCell.h"

#include <vector>

namespace Norvellan::Match3 {

class Tile;

// The tile-generating face of the blockers that give a hidden tile back when
// they go (boxes, gifts): a page switch must wait while such a tile of the
// asked kind sits on the current page and off the next one. What a jet may
// bring out is the blocker's own answer.
class HiddenTileGeneratingMech : public ITileGeneratingMech {
public:
    struct HiddenTile {
        Match3Core::GridCell pos;
        const Tile* tile = nullptr;
    };

    // Any hidden tile of that parent mech.
    bool AllowsProgressionPageSwitchByTileGeneration(int tileParentMechId, const Match3Core::GridRect& currentPageArea,
                                                     const Match3Core::GridRect& nextPageArea) final;
    // Only hidden simple tiles of the own-tile sub ids initialSubId + k * subIdStep, k < subIdCount.
    bool AllowsProgressionPageSwitchByTileGeneration(int tileParentMechId, const Match3Core::GridRect& currentPageArea,
                                                     const Match3Core::GridRect& nextPageArea, int initialSubId,
                                                     int subIdCount, int subIdStep) final;
    // A hidden tile is not visible.
    void MarkJetHitCellsForVisibleTileGeneration(IJetHitCellMarker& /*marker*/, int /*expectedTileParentMechId*/) final
    {
    }
    void MarkJetHitCellsForVisibleTileGeneration(IJetHitCellMarker& /*marker*/, int /*expectedTileParentMechId*/,
                                                 int /*expectedTileInitialSubId*/, int /*expectedTileSubIdCount*/,
                                                 int /*expectedTileSubIdStep*/) final
    {
    }
    // Whatever tile is expected.
    void MarkJetHitCellsForPossibleTileGeneration(IJetHitCellMarker& marker, int /*expectedTileParentMechId*/,
                                                  bool /*bubbleExpected*/) final
    {
        MarkJetHitCellsForHiddenTiles(marker);
    }
    void MarkJetHitCellsForPossibleTileGeneration(IJetHitCellMarker& marker, int /*expectedTileParentMechId*/,
                                                  int /*expectedTileInitialSubId*/, int /*expectedTileSubIdCount*/,
                                                  int /*expectedTileSubIdStep*/, bool /*bubbleExpected*/) final
    {
        MarkJetHitCellsForHiddenTiles(marker);
    }

protected:
    // The blockers' hidden tiles with the cells they stand in.
    virtual std::vector<HiddenTile> HiddenTiles() const = 0;
    // Marks the cells whose hits may bring a hidden tile out.
    virtual void MarkJetHitCellsForHiddenTiles(IJetHitCellMarker& marker) = 0;
};

} // namespace Norvellan::Match3
