#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <vector>

namespace Norvellan::Match3Core {
class BaseTileState;
}

namespace Norvellan::Match3 {

class BoardCell;
class Gift;

// The gifts' snapshot: the list's order and, per gift index, its cell,
// level and hidden tile. Flowers are settled before the round starts.
class GiftMechState final : public Match3Core::BaseMechState {
public:
    struct GiftState {
        BoardCell* cell = nullptr;
        Match3Core::GridCell pos;
        int level = 0;
        Match3Core::BaseTileState* innerTile = nullptr;
    };
    std::vector<Gift*> gifts;
    std::vector<GiftState> giftStatesByIdx;
    Match3Core::M3CountRelationState accurateMainGoalProgress;
};

} // namespace Norvellan::Match3
