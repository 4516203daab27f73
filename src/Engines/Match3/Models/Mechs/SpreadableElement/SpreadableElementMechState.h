#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <vector>

namespace Norvellan::Match3 {

class BoardCell;

// A spreading element's snapshot: its elements in list order and the
// level-exact goal progress. Whether a spread is due is not kept.
class SpreadableElementMechState final : public Match3Core::BaseMechState {
public:
    struct Element {
        BoardCell* cell = nullptr;
        int level = 0;
    };
    std::vector<Element> elements;
    Match3Core::M3CountRelationState accurateMainGoalProgress;
};

} // namespace Norvellan::Match3
