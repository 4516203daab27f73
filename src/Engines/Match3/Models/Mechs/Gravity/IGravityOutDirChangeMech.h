#pragma once

#include "Engines/Match3Core/Grid/GridDir.h"

namespace Norvellan::Match3 {

class BoardCell;
class IJetHitCellMarker;

// The element that turns gravity's out-directions (water). Gravity asks it,
// under the water mech's id, which jet targets would give a cell the wanted
// out-direction.
class IGravityOutDirChangeMech {
public:
    virtual ~IGravityOutDirChangeMech() = default;
    virtual void MarkJetHitCellsForGravityOutDirChange(IJetHitCellMarker& marker, BoardCell& cell,
                                                       Match3Core::GridDir dir) = 0;
};

} // namespace Norvellan::Match3
