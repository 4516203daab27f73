#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"

#include <vector>

namespace Norvellan::Match3 {

class BoardCell;

// One generator's part of a snapshot.
struct GeneratorState {
    bool isActive = false;
    int nextDropItemIndex = 0;
};

// The generator mech's snapshot: the active cells and, in the mech's
// generator order, each generator's switch and drop-list position. Variants,
// bubble settings and pre-created drop tiles come from the level again.
class GeneratorMechState final : public Match3Core::BaseMechState {
public:
    explicit GeneratorMechState(std::size_t generatorCount) : generators(generatorCount) {}

    std::vector<BoardCell*> cellsWithActiveGenerator;
    std::vector<GeneratorState> generators;
};

} // namespace Norvellan::Match3
