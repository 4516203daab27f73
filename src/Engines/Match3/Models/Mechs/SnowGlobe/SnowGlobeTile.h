#pragma once

#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3/Models/Tiles/TileState.h"
#include "Engines/Match3Core/Models/TypedState.h"
#include "Engines/Match3Core/Utils/M3Pool.h"

#include <memory>

namespace Norvellan::Match3 {

class SnowGlobeTileState final : public TileState {
public:
    int variation = 0;
    int level = 0;
};

// A snow globe: colourless, never matched; every real hit takes a level, and
// it grows back a level after each stable turn in which it was not hit.
class SnowGlobeTile final : public Tile {
public:
    // The look, 1 to 3; part of the generator sub id.
    int Variation = 0;
    int Level = 0;
    // Hit during the current turn: spared from the next growth.
    bool isDamagedOnTurn = false;

protected:
    void PerformClear() override
    {
        Variation = 0;
        Level = 0;
        isDamagedOnTurn = false;
        Tile::PerformClear();
    }
    std::unique_ptr<TileState> PerformCreateState() override { return std::make_unique<SnowGlobeTileState>(); }
    void Perform2SaveState(TileState& state) override
    {
        auto& typed = Match3Core::TypedState<SnowGlobeTileState>(*this, state);
        typed.variation = Variation;
        typed.level = Level;
    }
    void Perform2LoadState(const TileState& state) override
    {
        const auto& typed = Match3Core::TypedState<SnowGlobeTileState>(*this, state);
        Variation = typed.variation;
        Level = typed.level;
        isDamagedOnTurn = false;
    }
};

using SnowGlobeTilePool = Match3Core::M3Pool<SnowGlobeTile, Match3Core::BaseTile>;

} // namespace Norvellan::Match3
