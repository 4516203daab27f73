#pragma once

#include "Engines/Match3/Models/Mechs/SimpleTile/Levels/SimpleTileLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// What the simple tile level data reads from its block importer.
class ISimpleTileLevelMechImporter {
public:
    virtual ~ISimpleTileLevelMechImporter() = default;
    virtual std::vector<SimpleTileLevelMech::Tile> EnumerateTiles() const = 0;
    virtual std::vector<Match3Core::GridCell> EnumerateNoTileCells() const = 0;
};

} // namespace Norvellan::Match3
