#pragma once

#include "Engines/Match3Core/Utils/M3Pool.h"

#include <functional>

namespace Norvellan::Match3 {

class BoardCell;
class Tile;

// One running swap of two cells: fromTile moves from fromCell to toCell and
// toTile the other way. Either tile may be none (an empty cell, or a tile
// killed on the way). Pooled per round; the swap mech owns it while it runs.
class SwapProcess {
public:
    using DoneHandler = std::function<void(SwapProcess&)>;

    void Load(BoardCell& processFromCell, BoardCell& processToCell, Tile* processFromTile, Tile* processToTile,
              DoneHandler processOnDoneHandler, int processStartTime, int processDuration);
    // Forgets cells, tiles, handler and the done flag, before the process
    // goes back to its pool.
    void Clear();

    // The process moves the tile, or uses the cell as one of its two.
    bool Moves(const Tile& tile) const { return fromTile == &tile || toTile == &tile; }
    bool Uses(const BoardCell& cell) const { return fromCell == &cell || toCell == &cell; }

    BoardCell* fromCell = nullptr;
    BoardCell* toCell = nullptr;
    Tile* fromTile = nullptr;
    Tile* toTile = nullptr;
    DoneHandler onDoneHandler;
    // Set when the swap's time is up, before the handlers run.
    bool isDone = false;
    int startTime = 0;
    int duration = 0;
};

// The round's pool of swap processes (3 made up front).
struct SwapProcessPool {
    static constexpr int INITIAL_ITEM_COUNT = 3;
    Match3Core::M3Pool<SwapProcess> processes{INITIAL_ITEM_COUNT};
};

} // namespace Norvellan::Match3
