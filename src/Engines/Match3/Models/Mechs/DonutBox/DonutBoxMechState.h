#pragma once

#include "Engines/Match3/Models/Mechs/DonutBox/DonutBox.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <vector>

namespace Norvellan::Match3Core {
class BaseTileState;
}

namespace Norvellan::Match3 {

// The donut box element's snapshot: the boxes still standing, every box's
// record by idx, the donut tiles and the creation and on-page counts.
class DonutBoxMechState final : public Match3Core::BaseMechState {
public:
    std::vector<DonutBox*> boxes;
    std::vector<DonutBoxState> boxStatesByIdx;
    std::vector<Match3Core::BaseTileState*> tiles;
    Match3Core::M3CountRelationState tileCreationProgress;
    Match3Core::M3CountRelationState activePageTileCountBalanceHelper;
};

} // namespace Norvellan::Match3
