#pragma once

#include "Engines/Match3/Models/Mechs/Generator/TileGenerationSource.h"

namespace Norvellan::Match3 {

class BookMech;

// The generators' source of books of one colour; the mech decides whether it is on.
class BookTileGenerationSource final : public TileGenerationSource {
public:
    BookTileGenerationSource(BookMech& mech, int colorId) : _mech(mech), _colorId(colorId) {}

    bool IsEnabledForGeneratorMech(bool checkCreationAllowed) override;
    Tile& CreateTile() override;

private:
    BookMech& _mech;
    int _colorId;
};

} // namespace Norvellan::Match3
