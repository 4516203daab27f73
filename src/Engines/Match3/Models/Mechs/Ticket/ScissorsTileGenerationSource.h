#pragma once

#include "Engines/Match3/Models/Mechs/Generator/TileGenerationSource.h"

namespace Norvellan::Match3 {

class TicketMech;

// The generators' source of scissors of one colour; the mech decides
// whether it is on.
class ScissorsTileGenerationSource final : public TileGenerationSource {
public:
    ScissorsTileGenerationSource(TicketMech& mech, int colorId) : _mech(mech), _colorId(colorId) {}

    bool IsEnabledForGeneratorMech(bool checkCreationAllowed) override;
    Tile& CreateTile() override;

private:
    TicketMech& _mech;
    int _colorId;
};

} // namespace Norvellan::Match3
