#pragma once

#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerElement.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/Levels/CellBlockerLevelMech.h"

namespace Norvellan::Match3 {

// One ice block filling its cell in place of a tile.
class IceBlockElement final : public CellBlockerElement {
public:
    IceBlockElement(int idx, BoardCell& parentCell, const CellBlockerLevelMech::Element& source)
        : CellBlockerElement(idx, parentCell, source.Level)
    {
    }
    BoardCell& ParentCell() const { return Cell(); }
};

} // namespace Norvellan::Match3
