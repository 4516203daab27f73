#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <vector>

namespace Norvellan::Match3Core {
class BaseTileState;
}

namespace Norvellan::Match3 {

// The bubble element's snapshot: the bubbled tiles in set order and its two counts.
class BubbleMechState final : public Match3Core::BaseMechState {
public:
    std::vector<Match3Core::BaseTileState*> bubbledTiles;
    Match3Core::M3CountRelationState bubbleCreationProgress;
    Match3Core::M3CountRelationState onActivePageBubbleCountBalance;
};

} // namespace Norvellan::Match3
