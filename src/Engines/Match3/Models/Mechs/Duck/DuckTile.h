#pragma once

#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3/Models/Tiles/TileState.h"

#include <memory>

namespace Norvellan::Match3 {

// DuckTile's snapshot record: nothing beyond the tile's own.
class DuckTileState final : public TileState {};

// A duck: a colourless tile the player guides to its receivers.
class DuckTile final : public Tile {
protected:
    std::unique_ptr<TileState> PerformCreateState() override { return std::make_unique<DuckTileState>(); }
    void Perform2SaveState(TileState& /*state*/) override {}
    void Perform2LoadState(const TileState& /*state*/) override {}
};

} // namespace Norvellan::Match3
