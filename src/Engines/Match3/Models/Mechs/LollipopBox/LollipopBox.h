#pragma once

#include "Engines/Match3/Models/Mechs/TileSenderKit.h"

#include <utility>
#include <vector>

namespace Norvellan::Match3Core {
class BaseTileState;
}

namespace Norvellan::Match3 {

class BoardCell;
class LollipopTile;

// A box's saved place, level and lollipops.
struct LollipopBoxState {
    BoardCell* parentCell = nullptr;
    int level = 0;
    std::vector<Match3Core::BaseTileState*> itemTilePool;
    int itemTilePoolSize = 0;
};

// A one-cell box of lollipops in layers: every hit takes a layer, the hit at
// level 1 destroys it and its lollipops fly to the board. It takes its
// cell's tile slot and rides on conveyors.
class LollipopBox final {
public:
    using TargetVariant = TileSendTarget;

    LollipopBox(int idx, BoardCell& parentCell, int level, std::vector<int> itemColorIds)
        : idx(idx), ParentCell(&parentCell), Level(level), ItemColorIds(std::move(itemColorIds))
    {
    }

    void FillPool(std::vector<LollipopTile*> tiles) { _itemTilePool = std::move(tiles); }
    // The lollipop made for item i.
    LollipopTile& TakeItemTile(int itemIndex);
    int ItemTilePoolSize() const { return _itemTilePoolSize; }
    void SaveState(LollipopBoxState& state) const;
    void LoadState(const LollipopBoxState& state);

    const int idx;
    BoardCell* ParentCell;
    // Hits still needed; one at level 1 or below destroys the box.
    int Level;
    // One per lollipop; below 0 a grey one.
    const std::vector<int> ItemColorIds;
    // Where it may send; fixed at load, it does not follow the box.
    TileSendTargetCells Targets;

private:
    friend class LollipopBoxMech;

    std::vector<LollipopTile*> _itemTilePool;
    int _itemTilePoolSize = 0;
};

} // namespace Norvellan::Match3
