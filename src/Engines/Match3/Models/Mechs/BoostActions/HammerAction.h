#pragma once

#include "Engines/Match3/Models/M3Diff.h"
#include "Engines/Match3/Models/Mechs/BoostActions/BoostAction.h"

namespace Norvellan::Match3 {

class BoardCell;
class HitMech;

// Strikes one cell with a strong hit, HAMMER_HIT_DELAY ms after it is chosen
// (the view's swing), and keeps the cell still for another
// AFTER_HIT_LOCK_TIMEOUT ms. Refused where a strong hit would change nothing.
class HammerAction final : public BoostAction {
public:
    static constexpr int HAMMER_HIT_DELAY = M3Diff::HAMMER_HIT_DELAY;
    static constexpr int AFTER_HIT_LOCK_TIMEOUT = M3Diff::HAMMER_AFTER_HIT_LOCK_TIMEOUT;

    HammerAction(BoostActionMech& mech, HitMech* hitMech) : BoostAction(mech), _hitMech(hitMech) {}

    // The first position only.
    bool TryTrigger(std::span<const Match3Core::GridCell> poses) override;
    bool TestAllowTriggerHammerAtPos(const Match3Core::GridCell& pos);
    bool TestAllowTriggerHammerAtCell(BoardCell* cell);

private:
    void Strike(BoardCell& cell);

    HitMech* _hitMech;
};

} // namespace Norvellan::Match3
