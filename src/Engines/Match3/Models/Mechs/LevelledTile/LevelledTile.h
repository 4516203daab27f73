#pragma once

#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3/Models/Tiles/TileState.h"
#include "Engines/Match3Core/Models/TypedState.h"
#include "Engines/Match3Core/Utils/M3Pool.h"

#include <memory>

namespace Norvellan::Match3 {

// A levelled tile's snapshot record: its level.
class LevelledTileState final : public TileState {
public:
    int level = 0;
};

// A colourless tile with a level: the damaging hits it still needs. One class
// per element (MECH_ID), so that each element keeps a pool of its own.
template <int MECH_ID>
class LevelledTile final : public Tile {
public:
    int level = 0;

    void LoadLevel(int newLevel) { level = newLevel; }
    void DecrementLevel() { --level; }

protected:
    void PerformClear() override
    {
        level = 0;
        Tile::PerformClear();
    }
    std::unique_ptr<TileState> PerformCreateState() override { return std::make_unique<LevelledTileState>(); }
    void Perform2SaveState(TileState& state) override
    {
        Match3Core::TypedState<LevelledTileState>(*this, state).level = level;
    }
    void Perform2LoadState(const TileState& state) override
    {
        level = Match3Core::TypedState<LevelledTileState>(*this, state).level;
    }
};

template <int MECH_ID>
using LevelledTilePool = Match3Core::M3Pool<LevelledTile<MECH_ID>, Match3Core::BaseTile>;

} // namespace Norvellan::Match3
