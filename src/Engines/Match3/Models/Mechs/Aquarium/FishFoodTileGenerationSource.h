#pragma once

#include "Engines/Match3/Models/Mechs/Generator/TileGenerationSource.h"

namespace Norvellan::Match3 {

class AquariumMech;

// The generators' source of fish food; the mech decides whether it is on.
class FishFoodTileGenerationSource final : public TileGenerationSource {
public:
    explicit FishFoodTileGenerationSource(AquariumMech& mech) : _mech(mech) {}

    bool IsEnabledForGeneratorMech(bool checkCreationAllowed) override;
    Tile& CreateTile() override;

private:
    AquariumMech& _mech;
};

} // namespace Norvellan::Match3
