#pragma once

#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3/Models/Tiles/TileState.h"
#include "Engines/Match3Core/Utils/M3Pool.h"

#include <memory>

namespace Norvellan::Match3 {

// A coin's snapshot record: nothing beyond the tile's own.
class CoinTileState final : public TileState {};

// A coin: colourless, never matched; any real hit harvests it.
class CoinTile final : public Tile {
protected:
    std::unique_ptr<TileState> PerformCreateState() override { return std::make_unique<CoinTileState>(); }
    void Perform2SaveState(TileState& /*state*/) override {}
    void Perform2LoadState(const TileState& /*state*/) override {}
};

// The round's pool of coins.
using CoinTilePool = Match3Core::M3Pool<CoinTile, Match3Core::BaseTile>;

} // namespace Norvellan::Match3
