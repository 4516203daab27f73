#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <cstddef>
#include <vector>

namespace Norvellan::Match3Core {
class BaseTileState;
}

namespace Norvellan::Match3 {

// The kite element's snapshot: its kites, its counts and which generators
// are charged (by the generator's index). Rises under way are not kept: a
// snapshot is taken at rest.
class KiteMechState final : public Match3Core::BaseMechState {
public:
    explicit KiteMechState(std::size_t generatorCount) : generatorIsChargedValuesByIdx(generatorCount, false) {}

    std::vector<Match3Core::BaseTileState*> kites;
    Match3Core::M3CountRelationState tileCreationProgress;
    Match3Core::M3CountRelationState activePageTileCountBalanceHelper;
    std::vector<bool> generatorIsChargedValuesByIdx;
    int chargedGeneratorCount = 0;
};

} // namespace Norvellan::Match3
