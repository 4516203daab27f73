#pragma once

#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerElement.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/Levels/CellBlockerLevelMech.h"

namespace Norvellan::Match3 {

// One camera filling its cell. It has no levels: hits trigger it, and it
// leaves only with every other camera once the camera goals are met.
class Camera final : public CellBlockerElement {
public:
    Camera(int idx, BoardCell& cell, const CellBlockerLevelMech::Element& /*source*/) : CellBlockerElement(idx, cell, 0)
    {
    }
};

} // namespace Norvellan::Match3
