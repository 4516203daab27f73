#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <optional>
#include <vector>

namespace Norvellan::Match3 {

// The level's start tiles of the simple tile element and the cells its
// start fill leaves empty. Without a block both lists stay empty.
class SimpleTileLevelMech final : public Match3Core::BaseLevelMech {
public:
    struct Tile {
        Match3Core::GridCell Pos;
        // None: the tile starts colourless and the painter colours it.
        std::optional<int> ColorId;
    };

    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override;

    std::vector<Tile> Tiles;
    std::vector<Match3Core::GridCell> NoTilePoses;
};

} // namespace Norvellan::Match3
