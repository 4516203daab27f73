#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <vector>

namespace Norvellan::Match3Core {
class BaseTileState;
}

namespace Norvellan::Match3 {

class BaseBox;
class BoardCell;

// A box element's snapshot: the box list's order and, per box index, where
// it stands, its level and its hidden tile.
class BaseBoxMechState final : public Match3Core::BaseMechState {
public:
    struct BaseBoxState {
        BoardCell* cell = nullptr;
        int level = 0;
        Match3Core::BaseTileState* hiddenTile = nullptr;
    };
    std::vector<BaseBox*> boxes;
    std::vector<BaseBoxState> boxStatesByIdx;
    Match3Core::M3CountRelationState accurateMainGoalProgress;
};

} // namespace Norvellan::Match3
