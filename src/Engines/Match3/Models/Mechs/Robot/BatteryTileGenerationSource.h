#pragma once

#include "Engines/Match3/Models/Mechs/Generator/TileGenerationSource.h"

namespace Norvellan::Match3 {

class RobotMech;

// The generators' source of batteries of one colour; the mech decides
// whether it is on.
class BatteryTileGenerationSource final : public TileGenerationSource {
public:
    BatteryTileGenerationSource(RobotMech& mech, int colorId) : _mech(mech), _colorId(colorId) {}

    bool IsEnabledForGeneratorMech(bool checkCreationAllowed) override;
    Tile& CreateTile() override;

private:
    RobotMech& _mech;
    int _colorId;
};

} // namespace Norvellan::Match3
