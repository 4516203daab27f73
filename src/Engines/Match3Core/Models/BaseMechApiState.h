#pragma once

#include "Engines/Match3Core/Models/Tiles/BaseTileState.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Norvellan::Match3Core {

// The mech API's record in a round snapshot: the randomizer's state, the tile
// id counter and one record per existent tile in creation order. The game's
// API derives its own record from it.
class BaseMechApiState {
public:
    BaseMechApiState() = default;
    BaseMechApiState(const BaseMechApiState&) = delete;
    BaseMechApiState& operator=(const BaseMechApiState&) = delete;
    virtual ~BaseMechApiState() = default;

    std::int64_t randomizerSeed = 0;
    int tileIdCounter = 0;
    // Owned here; every other record refers to these.
    std::vector<std::unique_ptr<BaseTileState>> existentTiles;
};

} // namespace Norvellan::Match3Core
