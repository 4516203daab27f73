#pragma once

#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3/Models/Tiles/TileState.h"
#include "Engines/Match3Core/Utils/M3Pool.h"

#include <memory>

namespace Norvellan::Match3 {

// A simple tile's snapshot record: nothing beyond the tile's own.
class SimpleTileState final : public TileState {};

// An ordinary coloured tile of the simple tile element. Its colour is the
// tile's colour id; it is always a colour tile.
class SimpleTile final : public Tile {
protected:
    std::unique_ptr<TileState> PerformCreateState() override { return std::make_unique<SimpleTileState>(); }
    void Perform2SaveState(TileState& /*state*/) override {}
    void Perform2LoadState(const TileState& /*state*/) override {}
};

// The round's pool of simple tiles.
using SimpleTilePool = Match3Core::M3Pool<SimpleTile, Match3Core::BaseTile>;

} // namespace Norvellan::Match3
