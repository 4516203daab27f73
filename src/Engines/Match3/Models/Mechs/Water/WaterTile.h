#pragma once

#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3/Models/Tiles/TileState.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Models/TypedState.h"
#include "Engines/Match3Core/Utils/M3Pool.h"

#include <memory>

namespace Norvellan::Match3 {

class WaterTileState final : public TileState {
public:
    Match3Core::GridDir waterDir;
};

// A can (waterDir UP) or a sponge (DOWN): a coloured tile whose collection
// moves the water line a row up or down.
class WaterTile final : public Tile {
public:
    Match3Core::GridDir waterDir;

protected:
    void PerformClear() override
    {
        waterDir = Match3Core::GridDir::ZERO;
        Tile::PerformClear();
    }
    std::unique_ptr<TileState> PerformCreateState() override { return std::make_unique<WaterTileState>(); }
    void Perform2SaveState(TileState& state) override
    {
        Match3Core::TypedState<WaterTileState>(*this, state).waterDir = waterDir;
    }
    void Perform2LoadState(const TileState& state) override
    {
        waterDir = Match3Core::TypedState<WaterTileState>(*this, state).waterDir;
    }
};

// The round's pool of cans and sponges.
using WaterTilePool = Match3Core::M3Pool<WaterTile, Match3Core::BaseTile>;

} // namespace Norvellan::Match3
