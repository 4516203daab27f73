#pragma once

#include "Engines/Match3/Models/Mechs/Generator/TileGenerationSource.h"
#include "Engines/Match3Core/Grid/GridOrient.h"

namespace Norvellan::Match3 {

class LineMech;

// The generators' source of line tiles of one orientation; always enabled.
class LineTileGenerationSource final : public TileGenerationSource {
public:
    LineTileGenerationSource(LineMech& mech, Match3Core::GridOrient tileOrient) : _mech(mech), _tileOrient(tileOrient) {}

    bool IsEnabledForGeneratorMech(bool /*checkCreationAllowed*/) override { return true; }
    Tile& CreateTile() override;

private:
    LineMech& _mech;
    Match3Core::GridOrient _tileOrient;
};

} // namespace Norvellan::Match3
