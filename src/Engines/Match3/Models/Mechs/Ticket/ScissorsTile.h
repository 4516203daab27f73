#pragma once

#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3/Models/Tiles/TileState.h"

#include <memory>

namespace Norvellan::Match3 {

// ScissorsTile's snapshot record: nothing beyond the tile's own.
class ScissorsTileState final : public TileState {};

// Scissors: a coloured tile that flies to a ticket tape's cutting line when hit strongly.
class ScissorsTile final : public Tile {
protected:
    std::unique_ptr<TileState> PerformCreateState() override { return std::make_unique<ScissorsTileState>(); }
    void Perform2SaveState(TileState& /*state*/) override {}
    void Perform2LoadState(const TileState& /*state*/) override {}
};

} // namespace Norvellan::Match3
