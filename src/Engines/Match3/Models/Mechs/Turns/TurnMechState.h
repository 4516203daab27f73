#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

namespace Norvellan::Match3 {

// The turn mech's record in a round snapshot.
class TurnMechState final : public Match3Core::BaseMechState {
public:
    Match3Core::M3CountRelationState turnsCountBalance;
    int extraTurnCount = 0;
};

} // namespace Norvellan::Match3
