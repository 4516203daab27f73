#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// The aquarium element's level data: the fish food placed at the start and
// the aquariums with their counters and groups, in level order.
class AquariumLevelMech final : public Match3Core::BaseLevelMech {
public:
    struct Aquarium {
        Match3Core::GridRect Rect;
        int Counter = 0;
        // 0: no group.
        int GroupId = 0;
    };

    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override;

    // The most fish food on the active page; below 1 there is no limit.
    int MaxFishFoodsOnBoard = 0;
    std::vector<Match3Core::GridCell> FishFoodPoses;
    std::vector<Aquarium> Aquariums;
};

} // namespace Norvellan::Match3
