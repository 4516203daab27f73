#pragma once

#include "Engines/Match3/Models/Mechs/BoostActions/BoostAction.h"

namespace Norvellan::Match3 {

class BoardCell;
class HitMech;
class LineBoostEffectOptions;
class LineMech;

// Strikes one cell with a strong hit MAUL_HIT_DELAY ms after it is chosen and
// fires a horizontal and a vertical line from it. Unlike the hammer it is
// accepted whether or not the hit would change anything.
class MaulAction final : public BoostAction {
public:
    static constexpr int MAUL_HIT_DELAY = 1000;

    // Without a line mech in the round the maul only strikes its cell.
    MaulAction(BoostActionMech& mech, HitMech* hitMech, LineMech* lineMech)
        : BoostAction(mech), _hitMech(hitMech), _lineMech(lineMech)
    {
    }

    // The first position only.
    bool TryTrigger(std::span<const Match3Core::GridCell> poses) override;
    bool TestAllowTriggerMaulAtPos(const Match3Core::GridCell& pos);
    bool TestAllowTriggerMaulAtCell(BoardCell* cell);

private:
    // The two line effects belong to the strike that took them, so a second
    // maul before the first strike keeps its own pair.
    void Strike(BoardCell& cell, LineBoostEffectOptions* horizontalEffectOptions,
                LineBoostEffectOptions* verticalEffectOptions);

    HitMech* _hitMech;
    LineMech* _lineMech;
};

} // namespace Norvellan::Match3
