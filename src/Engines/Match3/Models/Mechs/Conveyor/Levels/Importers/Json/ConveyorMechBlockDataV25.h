#pragma once

#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The conveyor block, version 25: closed belts of cell indexes with the
// sides through which content leaves and enters their cells.
struct ConveyorMechBlockDataV25 final : Match3Core::IBlockData {
    struct Direction {
        int p = 0;
        int d = 0;
    };
    struct Belt {
        std::vector<int> cells;
        std::vector<Direction> outDirs;
        std::vector<Direction> inDirs;
        int colorId = 0;
    };
    std::vector<Belt> conveyors;

    int Version() const override { return 25; }
    int GetMinRequiredVersion() const override { return 25; }
    // Raises LevelFormatError, also for a direction id outside 0 to 8, a cell
    // twice in a belt or a direction list, or a cell in two belts.
    void ReadJsonText(std::string_view text);
};

} // namespace Norvellan::Match3
