#pragma once

namespace Norvellan::Match3 {

class BoardCell;
class KiteTile;
class Tile;

// One kite's rise: the kite and the tile above it change places. Pooled by
// the round; either tile may be lost (killed) on the way.
class KiteSwapProcess {
public:
    void Load(BoardCell* fromCell, BoardCell* toCell, KiteTile* fromKite, Tile* toTile, int startTime, bool portalMode)
    {
        FromCell = fromCell;
        ToCell = toCell;
        FromKite = fromKite;
        ToTile = toTile;
        StartTime = startTime;
        PortalMode = portalMode;
    }
    void Clear() { Load(nullptr, nullptr, nullptr, nullptr, 0, false); }
    void ClearToTile() { ToTile = nullptr; }
    void ClearFromKite() { FromKite = nullptr; }

    BoardCell* FromCell = nullptr;
    BoardCell* ToCell = nullptr;
    KiteTile* FromKite = nullptr;
    Tile* ToTile = nullptr;
    // Round ms when the rise began.
    int StartTime = 0;
    // The target cell lies behind a portal.
    bool PortalMode = false;
};

} // namespace Norvellan::Match3
