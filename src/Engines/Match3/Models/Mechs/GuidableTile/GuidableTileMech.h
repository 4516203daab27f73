#pragma once

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/GuidableTile/BaseGuidableTileMech.h"
#include "Engines/Match3Core/Models/StateTool.h"
#include "Engines/Match3Core/Utils/M3Pool.h"

namespace Norvellan::Match3 {

// A guidable element over its tile class TTile: the tiles come from the
// round's pool of TTile, and only TTile tiles are collected by its receivers.
template <class TTile>
class GuidableTileMech : public BaseGuidableTileMech {
public:
    using TilePool = Match3Core::M3Pool<TTile, Match3Core::BaseTile>;

protected:
    explicit GuidableTileMech(Match3Core::GridDir guideDirection) : BaseGuidableTileMech(guideDirection) {}

    Tile& CreatePooledTile() override
    {
        auto& pool = api->template RoundShared<TilePool>(TILE_POOL_SIZE);
        return api->template CreateTile<TTile>(this, pool, false, false, 0);
    }
    bool IsOwnTileClass(const Tile& tile) const override { return dynamic_cast<const TTile*>(&tile) != nullptr; }
    void LoadTileCollection(std::vector<Tile*>& tiles,
                            const std::vector<Match3Core::BaseTileState*>& tileStates) const override
    {
        Match3Core::StateTool::LoadTileCollection<TTile>(tiles, tileStates);
    }
};

} // namespace Norvellan::Match3
