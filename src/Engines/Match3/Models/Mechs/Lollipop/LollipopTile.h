#pragma once

#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3/Models/Tiles/TileState.h"
#include "Engines/Match3Core/Models/TypedState.h"
#include "Engines/Match3Core/Utils/M3Pool.h"

#include <memory>

namespace Norvellan::Match3 {

// A lollipop's snapshot record: its colourization.
class LollipopTileState final : public TileState {
public:
    int state = 0;
    int targetColorId = 0;
    int wasId = 0;
};

// A lollipop: grey (no colour, never matched) until a coloured weak hit
// colours it; then a colour tile that matches like any other.
class LollipopTile final : public Tile {
public:
    enum class State { NotColorized = 0, Colorizing = 1, Colorized = 2 };

    State state = State::NotColorized;
    // The colour being applied while Colorizing.
    int targetColorId = 0;
    // The tile's Id when the colourization began: a tile killed meanwhile
    // goes back to its pool and may come back under another id.
    int wasId = 0;

protected:
    void PerformClear() override
    {
        state = State::NotColorized;
        targetColorId = 0;
        wasId = 0;
        Tile::PerformClear();
    }
    std::unique_ptr<TileState> PerformCreateState() override { return std::make_unique<LollipopTileState>(); }
    void Perform2SaveState(TileState& state) override
    {
        auto& typed = Match3Core::TypedState<LollipopTileState>(*this, state);
        typed.state = static_cast<int>(this->state);
        typed.targetColorId = targetColorId;
        typed.wasId = wasId;
    }
    void Perform2LoadState(const TileState& state) override
    {
        const auto& typed = Match3Core::TypedState<LollipopTileState>(*this, state);
        this->state = static_cast<State>(typed.state);
        targetColorId = typed.targetColorId;
        wasId = typed.wasId;
    }
};

// The round's pool of lollipops.
using LollipopTilePool = Match3Core::M3Pool<LollipopTile, Match3Core::BaseTile>;

} // namespace Norvellan::Match3
