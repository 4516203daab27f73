#pragma once

#include "Engines/Match3/Models/Mechs/Hooks/IMultiCellObject.h"
#include "Engines/Match3/Models/Mechs/TileSenderKit.h"
#include "Engines/Match3/Models/Mechs/Tv/Levels/TvLevelMech.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"

#include <unordered_set>
#include <vector>

namespace Norvellan::Match3Core {
class BaseTileState;
class M3Randomizer;
}

namespace Norvellan::Match3 {

class BoardCell;
class MechApi;
class Tile;

// A TV's saved counts and tiles.
struct TvState {
    int innerTileCount = 0;
    Match3Core::BaseTileState* nextInnerTile = nullptr;
    std::vector<Match3Core::BaseTileState*> innerTilePool;
    int innerTilePoolSize = 0;
};

// A 2x2 TV holding a stock of tiles of one kind: every reaction to a hit
// sends the next one to a board cell; an empty TV leaves the board. It takes
// the tile slots of its four cells while it stands.
class Tv final : public IMultiCellObject {
public:
    static constexpr int TV_SIZE = 2;

    using TargetVariant = TileSendTarget;

    // Links its four cells and splits its tile count over their jet ratings,
    // drawing from random for what is left after one each.
    Tv(const TvLevelMech::Tv& levelTv, MechApi& api, int idx, Match3Core::M3Randomizer& random);

    std::vector<BoardCell*> EnumerateOwnCells() override { return OccupiedCells; }
    void Unlink();
    // Returns true when the source is new (source 0 always is).
    bool TryRemember(int hitSourceId);
    void ForgetHitSources() { _ignoringHitSourceIds.clear(); }

    void FillPool(std::vector<Tile*> tiles);
    // The last tile put in the pool; "pool is empty" when none is left.
    Tile& TakeFromPool();
    void SaveState(TvState& state) const;
    void LoadState(const TvState& state);

    const int idx;
    const Match3Core::GridRect Rect;
    const Match3Core::TileVariant InnerTileVariant;
    int InnerTileCount = 0;
    // Top-left, top-right, bottom-left, bottom-right.
    std::vector<BoardCell*> OccupiedCells;
    // Shown on the screen; null before the start and once the last has gone.
    Tile* NextInnerTile = nullptr;
    // Where it may send.
    TileSendTargetCells Targets;

private:
    std::unordered_set<int> _ignoringHitSourceIds;
    std::vector<Tile*> _innerTilePool;
    int _innerTilePoolSize = 0;
};

} // namespace Norvellan::Match3
