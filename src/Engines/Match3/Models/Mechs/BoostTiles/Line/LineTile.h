#pragma once

#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3/Models/Tiles/TileState.h"
#include "Engines/Match3Core/Grid/GridOrient.h"
#include "Engines/Match3Core/Models/TypedState.h"

#include <memory>

namespace Norvellan::Match3 {

class LineTileState final : public TileState {
public:
    Match3Core::GridOrient orient;
};

// The line booster's tile: the axis its two waves run along.
class LineTile final : public Tile {
public:
    // HOR or VER; NONE only from bad level data (fires up and down).
    Match3Core::GridOrient orient;

protected:
    void PerformClear() override
    {
        orient = Match3Core::GridOrient::NONE;
        Tile::PerformClear();
    }
    std::unique_ptr<TileState> PerformCreateState() override { return std::make_unique<LineTileState>(); }
    void Perform2SaveState(TileState& state) override
    {
        Match3Core::TypedState<LineTileState>(*this, state).orient = orient;
    }
    void Perform2LoadState(const TileState& state) override
    {
        orient = Match3Core::TypedState<LineTileState>(*this, state).orient;
    }
};

} // namespace Norvellan::Match3
