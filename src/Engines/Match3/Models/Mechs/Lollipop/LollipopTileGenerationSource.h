#pragma once

#include "Engines/Match3/Models/Mechs/Generator/TileGenerationSource.h"

namespace Norvellan::Match3 {

class LollipopMech;

// The generators' source of grey lollipops, or of lollipops of one colour;
// the mech decides whether it is on (creation budget and on-page limit).
class LollipopTileGenerationSource final : public TileGenerationSource {
public:
    LollipopTileGenerationSource(LollipopMech& mech, bool isColorized, int colorId)
        : _mech(mech), _isColorized(isColorized), _colorId(colorId)
    {
    }

    bool IsEnabledForGeneratorMech(bool checkCreationAllowed) override;
    Tile& CreateTile() override;

private:
    LollipopMech& _mech;
    bool _isColorized;
    int _colorId;
};

} // namespace Norvellan::Match3
