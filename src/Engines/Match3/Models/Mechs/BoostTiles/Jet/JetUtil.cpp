/*
 * Helps board elements mark the cells a jet should strike to reach them. Cell and tile requests
 * pass a visibility test first and then go to the hit mech, which does the marking; the wider
 * searches go to the api. Nothing is kept between calls: the results end up in the marker passed
 * in.
 */
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetUtil.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"

namespace Norvellan::Match3 {

namespace {

// Null when the api has no hit mech or one of another type; the callers then mark nothing.
HitMech* HitMechOf(MechApi& api)
{
    return dynamic_cast<HitMech*>(api.HitMech());
}

} // namespace

void JetUtil::TryMarkHitCellsForVisibleCellHitReaction(IJetHitCellMarker& marker, MechApi& api, BoardCell& cell,
                                                       ICellHitReactMech& reactMech, int hitCount)
{
    if (!api.TestTileSlotIsVisible(cell))
        return;
    if (HitMech* hits = HitMechOf(api))
        hits->MarkJetHitCellsForCellHitReaction(marker, cell, reactMech, hitCount, 0, 0);
}

void JetUtil::TryMarkHitCellsForVisibleTileHitReaction(IJetHitCellMarker& marker, MechApi& api, Tile& tile, int hitCount)
{
    if (!api.TestTileIsVisible(tile))
        return;
    // A tile that is not fixed in a cell offers no cell to mark, so the marker gets a timeout
    // instead. JetHitCellMarker keeps the smallest one asked for.
    if (!tile.fixedCell) {
        marker.AddTimeout(MOVING_TILE_TIMEOUT);
        return;
    }
    if (HitMech* hits = HitMechOf(api))
        hits->MarkJetHitCellsForOwnTileHitReactionInCell(marker, *tile.fixedCell, hitCount, 0, 0);
}

void JetUtil::MarkHitCellsForVisibleTileGenerationOrProbableSearch(IJetHitCellMarker& marker, MechApi& api,
                                                                   int tileParentMechId, bool withBubble)
{
    // Both the marker and its search marker are handed over. For a marker that is itself a search
    // marker the two are the same object.
    api.MarkJetHitCellsForVisibleTileGenerationOrProbableSearch(marker, marker.MarkerForSearch(), tileParentMechId,
                                                                withBubble);
}

void JetUtil::MarkHitCellsForVisibleTileGenerationOrProbableSearch(IJetHitCellMarker& marker, MechApi& api,
                                                                   int tileParentMechId, int initialTileSubId,
                                                                   int tileSubIdCount, int tileSubIdStep,
                                                                   bool withBubble)
{
    api.MarkJetHitCellsForVisibleTileGenerationOrProbableSearch(marker, marker.MarkerForSearch(), tileParentMechId,
                                                                initialTileSubId, tileSubIdCount, tileSubIdStep,
                                                                withBubble);
}

void JetUtil::MarkHitCellsForProbableTileSlotUnhides(IJetHitCellMarker& marker, MechApi& api)
{
    // Only the search marker is passed, so these marks cannot raise the main marker's own counter.
    api.MarkJetHitCellsForProbableTileSlotUnhides(marker.MarkerForSearch());
}

} // namespace Norvellan::Match3
