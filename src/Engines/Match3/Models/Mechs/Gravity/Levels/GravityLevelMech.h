#pragma once

#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

namespace Norvellan::Match3 {

// Gravity's level data. Level files carry no gravity block, so both values
// stay 0 and the move process's defaults apply; a replay may write them back.
class GravityLevelMech final : public Match3Core::BaseLevelMech {
public:
    void Import(Match3Core::IBaseLevelImporter& /*importer*/) override {}

    // Cells per ms.
    float MaxVel = 0.0f;
    // Cells per ms squared.
    float Acc = 0.0f;
};

} // namespace Norvellan::Match3
