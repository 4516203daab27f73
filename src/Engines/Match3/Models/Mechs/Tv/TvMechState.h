#pragma once

#include "Engines/Match3/Models/Mechs/Tv/Tv.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <vector>

namespace Norvellan::Match3 {

// The TV element's snapshot: the TVs still standing, every TV's counts and
// tiles by idx, the step-accurate progress.
class TvMechState final : public Match3Core::BaseMechState {
public:
    std::vector<Tv*> tvs;
    std::vector<TvState> tvStatesByIdx;
    bool hasAccurateMainGoalProgress = false;
    Match3Core::M3CountRelationState accurateMainGoalProgress;
};

} // namespace Norvellan::Match3
