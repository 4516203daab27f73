// The gravity mech's answers to a jet choosing its target: which cells to hit
// so that a tile can fall out of its cell. They only mark.

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityCell.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileOwnMech.h"
#include "Engines/Match3/Models/Tiles/Tile.h"

namespace Norvellan::Match3 {

namespace {

// A tile that is going to move on frees the way by itself soon.
constexpr int WAIT_FOR_MOVING_TILE_TIMEOUT = 500;

} // namespace

void GravityMech::MarkJetHitCellsForTileFallOut(IJetHitCellMarker& marker, Tile& tileToMove,
                                                Match3Core::GridDir targetDir)
{
    if (!tileToMove.fixedCell || !tileToMove.fixedCell->gravityCell)
        return;
    GravityCell& source = *tileToMove.fixedCell->gravityCell;
    if (targetDir != source.outDir) {
        _outDirApi->MarkJetHitCellsForOutDirChange(marker, source, targetDir);
        return;
    }
    if (GravityCell* primaryDest = source.PrimaryDestCell()) {
        MarkJetHitCellsForTileFallOutToCell(marker, tileToMove, *primaryDest);
        return;
    }
    bool secondaryMarked = false;
    for (GravityCell* dest : source.SecondaryDestCells()) {
        // A cell fed straight, or by several diagonals, would not take this tile.
        if (dest->PrimarySource || dest->SecondarySources().size() > 1)
            continue;
        MarkJetHitCellsForTileFallOutToCell(marker, tileToMove, *dest);
        secondaryMarked = true;
    }
    if (secondaryMarked || source.PrimaryDest)
        return;
    bool unlockImpossible = false;
    _routeManager->MarkJetHitCellsForPrimaryDestUnlock(marker, source, unlockImpossible);
    if (unlockImpossible && source.SecondaryDests().empty())
        _routeManager->MarkJetHitCellsForSecondaryDestsUnlock(marker, source);
}

void GravityMech::MarkJetHitCellsForTileFallOutToCell(IJetHitCellMarker& marker, Tile& /*tileToMove*/,
                                                      GravityCell& toCell)
{
    BoardCell& dest = *toCell.boardCell;
    if (!api->TestTileSlotIsVisible(dest))
        return;
    Tile* blocking = dest.fixedTile;
    if (!blocking || !toCell.isStopper) {
        marker.AddTimeout(WAIT_FOR_MOVING_TILE_TIMEOUT);
        return;
    }
    if (auto* owner = dynamic_cast<ITileOwnMech*>(blocking->ParentMech()))
        owner->MarkJetHitCellsForOwnTileRemovalFromCell(marker, *blocking);
}

} // namespace Norvellan::Match3
