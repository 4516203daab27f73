#pragma once

#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3/Models/Tiles/TileState.h"
#include "Engines/Match3Core/Utils/M3Pool.h"

#include <memory>

namespace Norvellan::Match3 {

// An envelope tile's snapshot record: nothing beyond the tile's own.
class EnvelopeTileState final : public TileState {};

// The top envelope of a box, a colour tile fixed in the box's cell: it may
// match, never falls and is never swapped.
class EnvelopeTile final : public Tile {
protected:
    std::unique_ptr<TileState> PerformCreateState() override { return std::make_unique<EnvelopeTileState>(); }
    void Perform2SaveState(TileState& /*state*/) override {}
    void Perform2LoadState(const TileState& /*state*/) override {}
};

// The round's pool of envelope tiles.
using EnvelopeTilePool = Match3Core::M3Pool<EnvelopeTile, Match3Core::BaseTile>;

} // namespace Norvellan::Match3
