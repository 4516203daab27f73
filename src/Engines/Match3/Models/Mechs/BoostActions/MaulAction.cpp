/*
 * Runs the maul as a delayed blow: TryTrigger locks the cell and takes one line effect per
 * direction, then the scheduled Strike uses them. The cell and both effects travel in the
 * callback, not in members, so waiting blows don't overwrite each other. The lock spans the whole
 * wait and the strike itself.
 */
#include "Engines/Match3/Models/Mechs/BoostActions/MaulAction.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostActions/BoostActionMech.h"
#include "Engines/Match3/Models/Mechs/BoostActions/IBoostActionMechListener.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"

namespace Norvellan::Match3 {

bool MaulAction::TryTrigger(std::span<const Match3Core::GridCell> poses)
{
    if (poses.empty())
        return false;
    const Match3Core::GridCell& pos = poses.front();
    BoardCell* cell = _mech.Api().GetBoardCell(pos);
    if (!TestAllowTriggerMaulAtCell(cell))
        return false;
    _mech.Api().AddCellLock(*cell);
    LineBoostEffectOptions* horizontal = nullptr;
    LineBoostEffectOptions* vertical = nullptr;
    // Both pointers stay null without a line mech, and Strike then skips the lines.
    if (_lineMech) {
        horizontal = &_lineMech->GetEffectOptions(pos, Match3Core::GridOrient::HOR);
        vertical = &_lineMech->GetEffectOptions(pos, Match3Core::GridOrient::VER);
    }
    _mech.listeners.Notify(&IBoostActionMechListener::OnMaulBlowStarted, pos);
    _mech.Api().ScheduleAction(MAUL_HIT_DELAY,
                               [this, cell, horizontal, vertical] { Strike(*cell, horizontal, vertical); });
    return true;
}

bool MaulAction::TestAllowTriggerMaulAtPos(const Match3Core::GridCell& pos)
{
    return TestAllowTriggerMaulAtCell(_mech.Api().GetBoardCell(pos));
}

bool MaulAction::TestAllowTriggerMaulAtCell(BoardCell* cell)
{
    // Tested only when the cell is chosen; Strike doesn't repeat it after the delay.
    return cell && cell->IsEnabled() && TestActionAllowedByTutorial(cell->Pos());
}

void MaulAction::Strike(BoardCell& cell, LineBoostEffectOptions* horizontalEffectOptions,
                        LineBoostEffectOptions* verticalEffectOptions)
{
    // The chosen cell is hit before the lines start; a missing hit mech drops this hit but not the
    // lines.
    if (_hitMech)
        _hitMech->HitOneCellOnly(cell, HitStrength::Strong, 0, 0);
    // The line mech takes each record back once its waves have started.
    if (_lineMech && horizontalEffectOptions && verticalEffectOptions) {
        _lineMech->TriggerBoostEffect(*horizontalEffectOptions);
        _lineMech->TriggerBoostEffect(*verticalEffectOptions);
    }
    // Gives back the one lock TryTrigger added, so each path through Strike has to reach this
    // line.
    _mech.Api().RemoveCellLock(cell);
    if (!_mech.listeners.Empty())
        _mech.listeners.Notify(&IBoostActionMechListener::OnMaulBlowEnded, cell.Pos());
}

} // namespace Norvellan::Match3
