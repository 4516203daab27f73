#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"

#include <vector>

namespace Norvellan::Match3Core {
class BaseTileState;
}

namespace Norvellan::Match3 {

class BoardCell;

// One generator's part of a snapshot.
struct GeneratorState {
    bool isActive = false;
    int nextDropItemIndex = 0;
    // Per drop item, the record of its tile made at load while it still
    // waits to drop; none once dropped.
    std::vector<Match3Core::BaseTileState*> preCreatedTiles;
};

// The generator mech's snapshot: the active cells and, in the mech's
// generator order, each generator's switch, drop-list position and waiting
// drop tiles. Variants and bubble settings come from the level again.
class GeneratorMechState final : public Match3Core::BaseMechState {
public:
    explicit GeneratorMechState(std::size_t generatorCount) : generators(generatorCount) {}

    std::vector<BoardCell*> cellsWithActiveGenerator;
    std::vector<GeneratorState> generators;
};

} // namespace Norvellan::Match3
