#pragma once

#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3/Models/Tiles/TileState.h"
#include "Engines/Match3Core/Utils/M3Pool.h"

#include <memory>

namespace Norvellan::Match3 {

// A kite's snapshot record: nothing beyond the tile's own.
class KiteTileState final : public TileState {};

// A kite: a coloured tile that rises after every turn and flies off the top.
class KiteTile final : public Tile {
protected:
    std::unique_ptr<TileState> PerformCreateState() override { return std::make_unique<KiteTileState>(); }
    void Perform2SaveState(TileState& /*state*/) override {}
    void Perform2LoadState(const TileState& /*state*/) override {}
};

// The round's pool of kites.
using KiteTilePool = Match3Core::M3Pool<KiteTile, Match3Core::BaseTile>;

} // namespace Norvellan::Match3
