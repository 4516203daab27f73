#pragma once

#include "Engines/Match3/Models/Mechs/BoostTiles/Levels/IBoostTileLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/Levels/LineLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// What the line level data reads from the "line" block's importer.
class ILineLevelMechImporter : public IBoostTileLevelMechImporter {
public:
    // Each entry's cell and orientation (1 HOR, 2 VER, else NONE), in block order.
    virtual std::vector<LineLevelMech::Tile> EnumerateTiles() const = 0;
};

} // namespace Norvellan::Match3
