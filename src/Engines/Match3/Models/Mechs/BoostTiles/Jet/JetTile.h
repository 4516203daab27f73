#pragma once

#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3/Models/Tiles/TileState.h"

#include <memory>

namespace Norvellan::Match3 {

class JetTileState final : public TileState {};

// The jet booster's tile; it carries nothing of its own.
class JetTile final : public Tile {
protected:
    std::unique_ptr<TileState> PerformCreateState() override { return std::make_unique<JetTileState>(); }
    void Perform2SaveState(TileState& /*state*/) override {}
    void Perform2LoadState(const TileState& /*state*/) override {}
};

} // namespace Norvellan::Match3
