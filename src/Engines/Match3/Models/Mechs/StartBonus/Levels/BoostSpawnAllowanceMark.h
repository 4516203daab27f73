#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"

namespace Norvellan::Match3 {

// A board cell the level reserves for the start boosters of one booster mech.
struct BoostSpawnAllowanceMark {
    int BoostTileMechId = 0;
    Match3Core::GridCell Pos;

    bool operator==(const BoostSpawnAllowanceMark&) const = default;
};

} // namespace Norvellan::Match3
