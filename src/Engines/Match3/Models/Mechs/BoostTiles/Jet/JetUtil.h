#pragma once

namespace Norvellan::Match3 {

class BoardCell;
class ICellHitReactMech;
class IJetHitCellMarker;
class MechApi;
class Tile;

// What element mechs call while they mark jet targets.
class JetUtil {
public:
    // When the cell's slot is visible: the cell when a strong hit would reach
    // reactMech, else what must be removed first.
    static void TryMarkHitCellsForVisibleCellHitReaction(IJetHitCellMarker& marker, MechApi& api, BoardCell& cell,
                                                         ICellHitReactMech& reactMech, int hitCount);
    // The same for a visible tile's own reaction; a moving tile asks for a
    // 500 ms wait instead.
    static void TryMarkHitCellsForVisibleTileHitReaction(IJetHitCellMarker& marker, MechApi& api, Tile& tile,
                                                         int hitCount);
    static void MarkHitCellsForVisibleTileGenerationOrProbableSearch(IJetHitCellMarker& marker, MechApi& api,
                                                                     int tileParentMechId, bool withBubble);
    static void MarkHitCellsForVisibleTileGenerationOrProbableSearch(IJetHitCellMarker& marker, MechApi& api,
                                                                     int tileParentMechId, int initialTileSubId,
                                                                     int tileSubIdCount, int tileSubIdStep,
                                                                     bool withBubble);
    static void MarkHitCellsForProbableTileSlotUnhides(IJetHitCellMarker& marker, MechApi& api);

    // A moving tile is expected to be worth a hit this much later.
    static constexpr int MOVING_TILE_TIMEOUT = 500;
};

} // namespace Norvellan::Match3
