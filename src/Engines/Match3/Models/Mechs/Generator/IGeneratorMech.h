#pragma once

#include "Core/Event.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridDir.h"

#include <optional>
#include <vector>

namespace Norvellan::Match3 {

class BoardCell;

// What gravity reads of the tile generator mech: which cells are fed from
// outside the board, from which side, and when that changes. The generator
// mech implements it; gravity finds it among the round's mechs.
class IGeneratorMech {
public:
    virtual ~IGeneratorMech() = default;
    // The cells whose generator is active, in the generator mech's order (a
    // cell with two active generators is listed twice).
    virtual const std::vector<BoardCell*>& CellsWithActiveGenerator() const = 0;
    // The layout direction of the active generator at the cell (the downward
    // one first, else the upward one); none without an active generator.
    virtual std::optional<Match3Core::GridDir> GetActiveGeneratorDir(const Match3Core::GridCell& pos) const = 0;
    // Raised with (cell, direction, isActive) when a generator is switched.
    virtual Engine::Event<Match3Core::GridCell, Match3Core::GridDir, bool>& GeneratorIsActiveChanged() = 0;
};

} // namespace Norvellan::Match3
