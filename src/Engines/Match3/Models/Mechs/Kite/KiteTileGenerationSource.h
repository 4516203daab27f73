#pragma once

#include "Engines/Match3/Models/Mechs/Generator/TileGenerationSource.h"

namespace Norvellan::Match3 {

class KiteMech;
class KiteTile;

// The kites of one colour. The tile generators never make kites (the source
// is never enabled for them): only the element's own kite generators do.
class KiteTileGenerationSource final : public TileGenerationSource {
public:
    KiteTileGenerationSource(KiteMech& mech, int colorId) : _mech(mech), _colorId(colorId) {}

    bool IsEnabledForGeneratorMech(bool /*checkCreationAllowed*/) override { return false; }
    Tile& CreateTile() override;
    KiteTile& CreateKite();

private:
    KiteMech& _mech;
    int _colorId;
};

} // namespace Norvellan::Match3
