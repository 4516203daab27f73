/*
 * Holds what is saved of the snow globe mech: two count progresses and the globes as tile states.
 */
#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <vector>

namespace Norvellan::Match3Core {
class BaseTileState;
}

namespace Norvellan::Match3 {

class SnowGlobeMechState final : public Match3Core::BaseMechState {
public:
    Match3Core::M3CountRelationState tileCreationProgress;
    Match3Core::M3CountRelationState activePageTileCountBalanceHelper;
    // Raw pointers: this state neither owns nor deletes the tile states.
    std::vector<Match3Core::BaseTileState*> globes;
};

} // namespace Norvellan::Match3
