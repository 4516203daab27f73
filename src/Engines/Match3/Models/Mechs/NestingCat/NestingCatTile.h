#pragma once

#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3/Models/Tiles/TileState.h"
#include "Engines/Match3Core/Models/TypedState.h"
#include "Engines/Match3Core/Utils/M3Pool.h"
#include "Engines/Match3Core/Utils/M3PooledRef.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3 {

// A cat's snapshot record: its colours and order (a birth under way is not kept).
class NestingCatTileState final : public TileState {
public:
    std::vector<int> colorIds;
    int order = 0;
};

// A nesting cat: a colour tile with one colour per nesting order. A hit
// gives birth to the cat of the next order; the last order is collected.
class NestingCatTile final : public Tile {
public:
    using ColorList = std::shared_ptr<const std::vector<int>>;

    void Load(int order, ColorList colorIds)
    {
        Order = order;
        ColorIds = std::move(colorIds);
    }
    bool HasLastOrder() const { return !ColorIds || Order + 1 >= static_cast<int>(ColorIds->size()); }

    // The colours of all orders, order 0 first; a newborn cat shares its
    // mother's list.
    ColorList ColorIds;
    int Order = 0;
    // The birth swap under way; zero or none otherwise.
    int swapStartStamp = 0;
    BoardCell* swapFromCell = nullptr;
    BoardCell* swapToCell = nullptr;
    // Null once the neighbour is removed during the swap (its pool may reuse it).
    Match3Core::M3PooledRef<Tile> swapTile;

protected:
    void PerformClear() override
    {
        ColorIds.reset();
        Order = 0;
        swapStartStamp = 0;
        swapFromCell = nullptr;
        swapToCell = nullptr;
        swapTile.Reset();
        Tile::PerformClear();
    }
    std::unique_ptr<TileState> PerformCreateState() override { return std::make_unique<NestingCatTileState>(); }
    void Perform2SaveState(TileState& state) override
    {
        auto& typed = Match3Core::TypedState<NestingCatTileState>(*this, state);
        typed.colorIds = ColorIds ? *ColorIds : std::vector<int>{};
        typed.order = Order;
    }
    void Perform2LoadState(const TileState& state) override
    {
        const auto& typed = Match3Core::TypedState<NestingCatTileState>(*this, state);
        ColorIds = std::make_shared<const std::vector<int>>(typed.colorIds);
        Order = typed.order;
    }
};

// The round's pool of cats.
using NestingCatTilePool = Match3Core::M3Pool<NestingCatTile, Match3Core::BaseTile>;

} // namespace Norvellan::Match3
