/*
 * Runs the hammer in two steps: TryTrigger checks, announces and locks the chosen cell, and the
 * Strike it schedules trades that lock for a timed one, hits the cell and reports the end.
 */
#include "Engines/Match3/Models/Mechs/BoostActions/HammerAction.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostActions/BoostActionMech.h"
#include "Engines/Match3/Models/Mechs/BoostActions/IBoostActionMechListener.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"

namespace Norvellan::Match3 {

bool HammerAction::TryTrigger(std::span<const Match3Core::GridCell> poses)
{
    if (poses.empty())
        return false;
    const Match3Core::GridCell& pos = poses.front();
    BoardCell* cell = _mech.Api().GetBoardCell(pos);
    if (!TestAllowTriggerHammerAtCell(cell))
        return false;
    _mech.listeners.Notify(&IBoostActionMechListener::OnHammerBlowStarted, pos);
    _mech.Api().AddCellLock(*cell);
    // The callback keeps the cell rather than pos, which refers into the caller's span and may be
    // gone when the strike runs.
    _mech.Api().ScheduleAction(HAMMER_HIT_DELAY, [this, cell] { Strike(*cell); });
    return true;
}

bool HammerAction::TestAllowTriggerHammerAtPos(const Match3Core::GridCell& pos)
{
    return TestAllowTriggerHammerAtCell(_mech.Api().GetBoardCell(pos));
}

bool HammerAction::TestAllowTriggerHammerAtCell(BoardCell* cell)
{
    // The null test comes first because the other terms read the cell; with no hit mech the hammer
    // is refused.
    return cell && TestActionAllowedByTutorial(cell->Pos()) && _hitMech
           && _hitMech->TestSomeEffectWillOccurOnCellStrongHit(*cell);
}

void HammerAction::Strike(BoardCell& cell)
{
    MechApi& api = _mech.Api();
    api.RemoveCellLock(cell);
    // Locked again before the hit, so the cell is already held while the hit takes effect.
    api.AddTemporaryCellLock(cell, AFTER_HIT_LOCK_TIMEOUT);
    if (_hitMech)
        _hitMech->HitOneCellOnly(cell, HitStrength::Strong, 0, 0);
    if (!_mech.listeners.Empty())
        _mech.listeners.Notify(&IBoostActionMechListener::OnHammerBlowEnded, cell.Pos());
}

} // namespace Norvellan::Match3
