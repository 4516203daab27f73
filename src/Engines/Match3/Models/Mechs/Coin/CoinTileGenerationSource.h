#pragma once

#include "Engines/Match3/Models/Mechs/Generator/TileGenerationSource.h"

namespace Norvellan::Match3 {

class CoinMech;

// The generators' source of coins: on while the active page has room.
class CoinTileGenerationSource final : public TileGenerationSource {
public:
    explicit CoinTileGenerationSource(CoinMech& mech) : _mech(mech) {}

    bool IsEnabledForGeneratorMech(bool checkCreationAllowed) override;
    Tile& CreateTile() override;

private:
    CoinMech& _mech;
};

} // namespace Norvellan::Match3
