#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <optional>
#include <vector>

namespace Norvellan::Match3 {

// The water element's level data: the placed cans and sponges, the on-page
// limits of each and the start row of the water.
class WaterLevelMech final : public Match3Core::BaseLevelMech {
public:
    struct Tile {
        Match3Core::GridCell Pos;
        // None: the painter colours the tile.
        std::optional<int> ColorId;
        // UP for a can, DOWN for a sponge.
        Match3Core::GridDir WaterDir = Match3Core::GridDir::UP;
    };

    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override;

    std::vector<Tile> Tiles;
    int MaxCansOnBoard = 0;
    int MaxSpongesOnBoard = 0;
    // The first flooded row at the start.
    int WaterRow = 0;
};

} // namespace Norvellan::Match3
