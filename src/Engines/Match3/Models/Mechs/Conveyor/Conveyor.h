/*
 * Owns the cells of a belt and offers them in order for stepping round the belt, or by board cell
 * for lookup.
 */
#pragma once

#include "Engines/Match3/Models/Mechs/Conveyor/ConveyorCell.h"
#include "Engines/Match3/Models/Mechs/Conveyor/ConveyorColor.h"
#include "Engines/Match3Core/Utils/M3OrderedMap.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3 {

class BoardCell;

// One closed belt: the last cell passes its content on to the first.
class Conveyor {
public:
    using DirMap = Match3Core::M3OrderedMap<BoardCell*, Match3Core::GridDir>;

    Conveyor(const std::vector<BoardCell*>& cells, const DirMap& outDirs, const DirMap& inDirs, ConveyorColor color);
    // The cells point back to their belt and the lookup map points into _cells, so a copy would
    // still refer to the original.
    Conveyor(const Conveyor&) = delete;
    Conveyor& operator=(const Conveyor&) = delete;

    // In belt order.
    const std::vector<std::unique_ptr<ConveyorCell>>& Cells() const { return _cells; }
    // Null when the board cell is not on this belt.
    ConveyorCell* FindCell(BoardCell* boardCell) const;
    ConveyorColor Color() const { return _color; }

private:
    std::vector<std::unique_ptr<ConveyorCell>> _cells;
    Match3Core::M3OrderedMap<BoardCell*, ConveyorCell*> _conveyorCellsByBoardCell;
    ConveyorColor _color;
};

} // namespace Norvellan::Match3
