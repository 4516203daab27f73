#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// The gifts of a level in block order.
class GiftLevelMech final : public Match3Core::BaseLevelMech {
public:
    // Random: a candidate, given a flower before the round starts when the
    // element's goals need more flowers than the level placed.
    enum class GiftFlowerMode { Off = 0, On = 1, Random = 2 };

    struct Gift {
        Match3Core::GridCell Pos;
        int Level = 0;
        GiftFlowerMode FlowerMode = GiftFlowerMode::Off;
    };

    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override { Gifts.clear(); }

    std::vector<Gift> Gifts;
};

} // namespace Norvellan::Match3
