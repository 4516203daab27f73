#pragma once

#include "Engines/Match3/Models/Mechs/Generator/TileGenerationSource.h"

namespace Norvellan::Match3 {

class DonutBoxMech;

// The generators' source of donut tiles; the mech decides whether it is on.
class DonutTileGenerationSource final : public TileGenerationSource {
public:
    explicit DonutTileGenerationSource(DonutBoxMech& mech) : _mech(mech) {}

    bool IsEnabledForGeneratorMech(bool checkCreationAllowed) override;
    Tile& CreateTile() override;

private:
    DonutBoxMech& _mech;
};

} // namespace Norvellan::Match3
