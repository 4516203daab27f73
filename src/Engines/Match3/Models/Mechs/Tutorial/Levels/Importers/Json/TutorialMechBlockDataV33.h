#pragma once

#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The tutorial block, version 33: {"tutorialSets": [{"swapCells", "triggerTileCells",
// "boostActionCells", "unhiddenCells": [cell index...], "unhiddenEdges": [{"p", "o"}]}]},
// cell indexes row-major into the board area, o = 2 the cell's left edge,
// anything else its top edge. ReadJsonText raises LevelFormatError.
struct TutorialMechBlockDataV33 final : Match3Core::IBlockData {
    struct UnhiddenEdge {
        int p = 0;
        int o = 0;
    };
    struct TutorialSet {
        std::vector<int> swapCells;
        std::vector<int> triggerTileCells;
        std::vector<int> boostActionCells;
        std::vector<int> unhiddenCells;
        std::vector<UnhiddenEdge> unhiddenEdges;
    };

    std::vector<TutorialSet> tutorialSets;

    int Version() const override { return 33; }
    int GetMinRequiredVersion() const override { return 33; }
    void ReadJsonText(std::string_view text);
};

} // namespace Norvellan::Match3
