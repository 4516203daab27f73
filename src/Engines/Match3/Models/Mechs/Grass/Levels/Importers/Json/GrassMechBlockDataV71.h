#pragma once

#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The grass block, version 71: the cell indexes of level-1 and of level-2
// grass. It declares no goal: a grass level carries a goal block.
struct GrassMechBlockDataV71 final : Match3Core::IBlockData {
    std::vector<int> elements1;
    std::vector<int> elements2;

    int Version() const override { return 71; }
    int GetMinRequiredVersion() const override { return 71; }
    // Raises LevelFormatError.
    void ReadJsonText(std::string_view text);
};

} // namespace Norvellan::Match3
