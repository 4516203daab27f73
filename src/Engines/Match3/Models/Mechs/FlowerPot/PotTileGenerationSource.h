#pragma once

#include "Engines/Match3/Models/Mechs/Generator/TileGenerationSource.h"

namespace Norvellan::Match3 {

class FlowerPotMech;

// The generators' source of pots of one colour; the mech decides whether it is on.
class PotTileGenerationSource final : public TileGenerationSource {
public:
    PotTileGenerationSource(FlowerPotMech& mech, int colorId) : _mech(mech), _colorId(colorId) {}

    bool IsEnabledForGeneratorMech(bool checkCreationAllowed) override;
    Tile& CreateTile() override;

private:
    FlowerPotMech& _mech;
    int _colorId;
};

} // namespace Norvellan::Match3
