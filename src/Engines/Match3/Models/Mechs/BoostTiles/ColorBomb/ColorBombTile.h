#pragma once

#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3/Models/Tiles/TileState.h"

#include <memory>

namespace Norvellan::Match3 {

// A colour bomb tile's snapshot record: nothing beyond the tile's own.
class ColorBombTileState final : public TileState {};

// The boost tile of a five-in-a-row match; it carries no colour.
class ColorBombTile final : public Tile {
protected:
    std::unique_ptr<TileState> PerformCreateState() override { return std::make_unique<ColorBombTileState>(); }
    void Perform2SaveState(TileState& /*state*/) override {}
    void Perform2LoadState(const TileState& /*state*/) override {}
};

} // namespace Norvellan::Match3
