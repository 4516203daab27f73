#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// The coin element's level data: the start coins and the on-page limit.
class CoinLevelMech final : public Match3Core::BaseLevelMech {
public:
    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override;

    // The most coins on the active page; below 1 there is no limit.
    int MaxCoinsOnBoard = 0;
    std::vector<Match3Core::GridCell> CoinPoses;
};

} // namespace Norvellan::Match3
