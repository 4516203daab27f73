#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <vector>

namespace Norvellan::Match3 {

class BoardCell;

// A single-cell blocker mech's snapshot: the live elements by index in list
// order, every element's cell and level at its index, and the level-exact
// goal progress. TElement only tells one blocker's record from another's.
template <class TElement>
class CellBlockerMechState final : public Match3Core::BaseMechState {
public:
    struct ElementState {
        BoardCell* cell = nullptr;
        int level = 0;
    };
    std::vector<int> elements;
    std::vector<ElementState> elementStatesByIdx;
    Match3Core::M3CountRelationState accurateMainGoalProgress;
};

} // namespace Norvellan::Match3
