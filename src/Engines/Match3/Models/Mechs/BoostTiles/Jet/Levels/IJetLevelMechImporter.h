#pragma once

#include "Engines/Match3/Models/Mechs/BoostTiles/Levels/IBoostTileLevelMechImporter.h"
#include "Engines/Match3Core/Grid/GridCell.h"

#include <vector>

namespace Norvellan::Match3 {

// What the jet level data reads from its block's importer.
class IJetLevelMechImporter : public IBoostTileLevelMechImporter {
public:
    // The cells of the block's tiles, in block order.
    virtual std::vector<Match3Core::GridCell> EnumerateTilePoses() const = 0;
};

} // namespace Norvellan::Match3
