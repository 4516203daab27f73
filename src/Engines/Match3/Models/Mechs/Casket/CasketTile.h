#pragma once

#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3/Models/Tiles/TileState.h"
#include "Engines/Match3Core/Models/TypedState.h"
#include "Engines/Match3Core/Utils/M3Pool.h"

#include <memory>

namespace Norvellan::Match3 {

class CasketTileState final : public TileState {
public:
    int level = 0;
    bool hasRing = false;
};

// A casket: colourless, never matched, never swapped; every real hit takes a
// level, and the last opens it, counting its ring if it holds one.
class CasketTile final : public Tile {
public:
    int Level = 0;
    bool HasRing = false;

protected:
    void PerformClear() override
    {
        Level = 0;
        HasRing = false;
        Tile::PerformClear();
    }
    std::unique_ptr<TileState> PerformCreateState() override { return std::make_unique<CasketTileState>(); }
    void Perform2SaveState(TileState& state) override
    {
        auto& typed = Match3Core::TypedState<CasketTileState>(*this, state);
        typed.level = Level;
        typed.hasRing = HasRing;
    }
    void Perform2LoadState(const TileState& state) override
    {
        const auto& typed = Match3Core::TypedState<CasketTileState>(*this, state);
        Level = typed.level;
        HasRing = typed.hasRing;
    }
};

using CasketTilePool = Match3Core::M3Pool<CasketTile, Match3Core::BaseTile>;

} // namespace Norvellan::Match3
