#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// The bubble element's level data: the cells whose start tiles carry a
// bubble and the two limits on generated bubbles.
class BubbleLevelMech final : public Match3Core::BaseLevelMech {
public:
    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override;

    // The most bubbles over the round, level ones included; 0 lets the
    // generators make none.
    int MaxTotalBubbles = 0;
    // The most bubbles on the active page; below 1 there is no limit.
    int MaxBubblesOnBoard = 0;
    std::vector<Match3Core::GridCell> BubblePoses;
};

} // namespace Norvellan::Match3
