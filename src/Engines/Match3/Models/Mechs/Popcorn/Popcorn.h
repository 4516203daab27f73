#pragma once

#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerElement.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/Levels/CellBlockerLevelMech.h"

namespace Norvellan::Match3 {

// One popcorn standing in its cell; a hit at level 1 bursts it.
class Popcorn final : public CellBlockerElement {
public:
    Popcorn(int idx, BoardCell& cell, const CellBlockerLevelMech::Element& source)
        : CellBlockerElement(idx, cell, source.Level)
    {
    }
};

} // namespace Norvellan::Match3
