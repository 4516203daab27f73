#pragma once

#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3/Models/Tiles/TileState.h"

#include <memory>

namespace Norvellan::Match3 {

// BookTile's snapshot record: nothing beyond the tile's own.
class BookTileState final : public TileState {};

// A book: a colour tile that flies into a bookcase when hit strongly.
class BookTile final : public Tile {
protected:
    std::unique_ptr<TileState> PerformCreateState() override { return std::make_unique<BookTileState>(); }
    void Perform2SaveState(TileState& /*state*/) override {}
    void Perform2LoadState(const TileState& /*state*/) override {}
};

} // namespace Norvellan::Match3
