/*
 * Offers the generators one fixed colour and direction of water tile, leaving both the permission
 * and the creation to the WaterMech, which owns its sources and so outlives the reference they
 * hold.
 */
#pragma once

#include "Engines/Match3/Models/Mechs/Generator/TileGenerationSource.h"
#include "Engines/Match3Core/Grid/GridDir.h"

namespace Norvellan::Match3 {

class WaterMech;

// The generators' source of cans or sponges of one colour.
class WaterTileGenerationSource final : public TileGenerationSource {
public:
    WaterTileGenerationSource(WaterMech& mech, int colorId, Match3Core::GridDir waterDir)
        : _mech(mech), _colorId(colorId), _waterDir(waterDir)
    {
    }

    bool IsEnabledForGeneratorMech(bool checkCreationAllowed) override;
    Tile& CreateTile() override;

private:
    WaterMech& _mech;
    int _colorId;
    Match3Core::GridDir _waterDir;
};

} // namespace Norvellan::Match3
