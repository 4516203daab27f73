#pragma once

#include "Engines/Match3/Models/Mechs/Conveyor/ConveyorColor.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <utility>
#include <vector>

namespace Norvellan::Match3 {

// The level's belts, in block order.
class ConveyorLevelMech final : public Match3Core::BaseLevelMech {
public:
    struct Conveyor {
        // In belt order; the last cell passes on to the first.
        std::vector<Match3Core::GridCell> Cells;
        std::vector<std::pair<Match3Core::GridCell, Match3Core::GridDir>> OutDirs;
        std::vector<std::pair<Match3Core::GridCell, Match3Core::GridDir>> InDirs;
        ConveyorColor Color = ConveyorColor::Blue;
    };

    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override { Conveyors.clear(); }

    std::vector<Conveyor> Conveyors;
};

} // namespace Norvellan::Match3
