#pragma once

#include "Engines/Match3/Models/Mechs/Hooks/ITileGeneratingMech.h"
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

    // Without a range, any hidden tile of that parent mech; with one, only
    // hidden simple tiles of those own-tile sub ids.
    bool AllowsProgressionPageSwitchByTileGeneration(int tileParentMechId, const Match3Core::GridRect& currentPageArea,
                                                     const Match3Core::GridRect& nextPageArea,
                                                     const std::optional<SubIdRange>& subIds) final;
    // A hidden tile is not visible (the default marks nothing); it may come
    // out as whatever tile is expected.
    void MarkJetHitCellsForPossibleTileGeneration(IJetHitCellMarker& marker, int /*expectedTileParentMechId*/,
                                                  const std::optional<SubIdRange>& /*subIds*/,
                                                  bool /*bubbleExpected*/) final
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
