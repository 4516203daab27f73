#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"

#include <vector>

namespace Norvellan::Match3 {

class BoardCell;

// The grass of a snapshot, in the mech's list order.
class GrassMechState final : public Match3Core::BaseMechState {
public:
    struct Element {
        BoardCell* cell = nullptr;
        int level = 0;
    };
    std::vector<Element> elements;
};

} // namespace Norvellan::Match3
