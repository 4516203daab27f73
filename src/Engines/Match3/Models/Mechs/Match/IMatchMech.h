#pragma once

#include "Engines/Match3Core/Utils/M3OrderedSet.h"

namespace Norvellan::Match3 {

class BoardCell;

// What the mech API asks of the match mech.
class IMatchMech {
public:
    virtual ~IMatchMech() = default;
    // Looks for a match at each cell of a copy of the set, with the set as
    // the cells allowed for matching.
    virtual void TryDetectMatchInCells(const Match3Core::M3OrderedSet<BoardCell*>& cells) = 0;
};

} // namespace Norvellan::Match3
