#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// The donut box element's level data: the boxes with their levels, the
// donut tiles placed at the start and the round's two donut limits.
class DonutBoxLevelMech final : public Match3Core::BaseLevelMech {
public:
    struct Box {
        // 2x2 from the top-left cell.
        Match3Core::GridRect Rect;
        int Level = 0;
    };

    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override;

    std::vector<Box> Boxes;
    // In the boxes, placed at the start and generated, over the whole round.
    int MaxTotalDonuts = 0;
    // The most donut tiles on the active page; below 1 there is no limit.
    int MaxDonutsOnBoard = 0;
    std::vector<Match3Core::GridCell> DonutPoses;
};

} // namespace Norvellan::Match3
