#pragma once

#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerElement.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/Levels/CellBlockerLevelMech.h"

namespace Norvellan::Match3 {

// One grass sack filling its cell in place of a tile.
class GrassSack final : public CellBlockerElement {
public:
    GrassSack(int idx, BoardCell& cell, const CellBlockerLevelMech::Element& source)
        : CellBlockerElement(idx, cell, source.Level)
    {
    }
};

} // namespace Norvellan::Match3
