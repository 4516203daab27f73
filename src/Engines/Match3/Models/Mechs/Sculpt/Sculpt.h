#pragma once

#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerElement.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/Levels/CellBlockerLevelMech.h"

namespace Norvellan::Match3 {

// One sculpture filling its cell. Variation is the view's look, 1 to 4; it
// is fixed at load and not saved.
class Sculpt final : public CellBlockerElement {
public:
    Sculpt(int idx, BoardCell& cell, const CellBlockerLevelMech::Element& source)
        : CellBlockerElement(idx, cell, source.Level), _variation(source.Variation)
    {
    }
    int Variation() const { return _variation; }
    void SetVariation(int variation) { _variation = variation; }

private:
    int _variation;
};

} // namespace Norvellan::Match3
