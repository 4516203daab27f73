#pragma once

#include "Engines/Match3/Models/Mechs/Aquarium/Aquarium.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <vector>

namespace Norvellan::Match3Core {
class BaseTileState;
}

namespace Norvellan::Match3 {

// The aquarium element's snapshot: its fish food, the aquariums still
// standing in target order, every aquarium's counter by idx, its counts.
class AquariumMechState final : public Match3Core::BaseMechState {
public:
    std::vector<Match3Core::BaseTileState*> fishFoods;
    std::vector<Aquarium*> aquariums;
    std::vector<AquariumState> aquariumStatesByIdx;
    Match3Core::M3CountRelationState tileCreationProgress;
    Match3Core::M3CountRelationState activePageTileCountBalanceHelper;
};

} // namespace Norvellan::Match3
