#pragma once

#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3/Models/Tiles/TileState.h"

#include <memory>

namespace Norvellan::Match3 {

class BombTileState final : public TileState {};

// The bomb booster's tile; nothing of its own.
class BombTile final : public Tile {
protected:
    std::unique_ptr<TileState> PerformCreateState() override { return std::make_unique<BombTileState>(); }
    void Perform2SaveState(TileState& /*state*/) override {}
    void Perform2LoadState(const TileState& /*state*/) override {}
};

} // namespace Norvellan::Match3
