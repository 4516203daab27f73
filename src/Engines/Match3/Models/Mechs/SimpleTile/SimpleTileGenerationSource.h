#pragma once

#include "Engines/Match3/Models/Mechs/Generator/TileGenerationSource.h"

namespace Norvellan::Match3 {

class SimpleTileMech;

// The generators' source of simple tiles of one colour; always enabled.
class SimpleTileGenerationSource final : public TileGenerationSource {
public:
    SimpleTileGenerationSource(SimpleTileMech& mech, int colorId) : _mech(mech), _colorId(colorId) {}

    bool IsEnabledForGeneratorMech(bool /*checkCreationAllowed*/) override { return true; }
    bool IsAlwaysEnabledForGeneratorMech() const override { return true; }
    Tile& CreateTile() override;

    int ColorId() const { return _colorId; }

private:
    SimpleTileMech& _mech;
    int _colorId;
};

} // namespace Norvellan::Match3
