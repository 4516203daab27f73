#pragma once

#include "Engines/Match3/Models/Mechs/StartBonus/Levels/BoostSpawnAllowanceMark.h"
#include "Engines/Match3Core/Grid/GridCell.h"

#include <vector>

namespace Norvellan::Match3 {

// What the start bonus level data reads from a start bonus block's importer.
class IStartBonusLevelMechImporter {
public:
    virtual ~IStartBonusLevelMechImporter() = default;
    // Cells where no start booster may be placed, in block order.
    virtual std::vector<Match3Core::GridCell> EnumerateBoostSpawnProhibitedPoses() const = 0;
    // Cells reserved for the boosters of one mech, in block order.
    virtual std::vector<BoostSpawnAllowanceMark> EnumerateBoostSpawnAllowanceMarks() const = 0;
};

} // namespace Norvellan::Match3
