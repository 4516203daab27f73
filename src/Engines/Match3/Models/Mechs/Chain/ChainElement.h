#pragma once

#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerElement.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/Levels/CellBlockerLevelMech.h"

namespace Norvellan::Match3 {

// One chain bound to its cell. Flipped is the view's mirrored drawing, from
// the level data; it never changes and is not saved.
class ChainElement final : public CellBlockerElement {
public:
    ChainElement(int idx, BoardCell& cell, const CellBlockerLevelMech::Element& source)
        : CellBlockerElement(idx, cell, source.Level), _flipped(source.Flipped)
    {
    }
    bool Flipped() const { return _flipped; }

private:
    bool _flipped;
};

} // namespace Norvellan::Match3
