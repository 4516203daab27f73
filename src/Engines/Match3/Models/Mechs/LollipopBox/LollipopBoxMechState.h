#pragma once

#include "Engines/Match3/Models/Mechs/LollipopBox/LollipopBox.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <vector>

namespace Norvellan::Match3 {

// The lollipop box element's snapshot: the boxes still standing, every
// box's state by idx, the layer-accurate progress.
class LollipopBoxMechState final : public Match3Core::BaseMechState {
public:
    std::vector<LollipopBox*> boxes;
    std::vector<LollipopBoxState> boxStatesByIdx;
    bool hasAccurateMainGoalProgress = false;
    Match3Core::M3CountRelationState accurateMainGoalProgress;
};

} // namespace Norvellan::Match3
