/*
 * Holds a snapshot of the casket list and its level-exact goal progress.
 */
#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <vector>

namespace Norvellan::Match3Core {
class BaseTileState;
}

namespace Norvellan::Match3 {

class CasketMechState final : public Match3Core::BaseMechState {
public:
    // The vector does not own these states, so they must outlive their use here.
    std::vector<Match3Core::BaseTileState*> caskets;
    Match3Core::M3CountRelationState accurateMainGoalProgress;
};

} // namespace Norvellan::Match3
