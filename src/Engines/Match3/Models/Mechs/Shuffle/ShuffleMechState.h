/*
 * Saved form of the shuffle mech, whose defaults describe a round without any shuffle.
 */
#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"

namespace Norvellan::Match3 {

class ShuffleMechState final : public Match3Core::BaseMechState {
public:
    int shuffleCount = 0;
    bool isFailed = false;
};

} // namespace Norvellan::Match3
