#pragma once

#include "Engines/Match3/Models/Mechs/Generator/TileGenerationSource.h"

namespace Norvellan::Match3 {

class BaseGuidableTileMech;

// The generators' one source of a guidable element's tiles; the mech decides
// whether it is on (creation budget and on-page limit).
class GuidableTileGenerationSource final : public TileGenerationSource {
public:
    explicit GuidableTileGenerationSource(BaseGuidableTileMech& mech) : _mech(mech) {}

    bool IsEnabledForGeneratorMech(bool checkCreationAllowed) override;
    Tile& CreateTile() override;

private:
    BaseGuidableTileMech& _mech;
};

} // namespace Norvellan::Match3
