#pragma once

#include "Engines/Match3/Models/Mechs/Hit/HitStrength.h"

namespace Norvellan::Match3 {

class BoardCell;

// The single hits other rules deliver through the hit mech.
class IHitMech {
public:
    virtual ~IHitMech() = default;
    // One cell gets one hit of a fresh wave.
    virtual void HitOneCellOnly(BoardCell& targetCell, HitStrength strength, int colorId, int sourceId) = 0;
    // The side between two neighbouring cells gets one hit of a fresh wave.
    virtual void HitOneCellEdgeOnly(BoardCell& fromCell, BoardCell& toCell, HitStrength strength, int colorId,
                                    int sourceId) = 0;
};

} // namespace Norvellan::Match3
