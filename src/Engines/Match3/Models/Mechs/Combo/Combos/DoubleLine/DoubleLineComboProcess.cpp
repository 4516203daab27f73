/*
 * Fires two line effects from the to-cell, one along each axis, on a timer set in Start. The
 * to-cell tile is killed before that timer runs, so its orientation is kept in _mainOrient for
 * TriggerCrossEffect to use.
 */
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleLine/DoubleLineComboProcess.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineTile.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleLine/DoubleLineCombo.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleLine/IDoubleLineComboListener.h"

namespace Norvellan::Match3 {

void DoubleLineComboProcess::Start(BoardCell& fromCell, BoardCell& toCell)
{
    StoreCells(fromCell, toCell);
    Tile* fromTile = fromCell.fixedTile;
    Tile* toTile = toCell.fixedTile;
    if (auto& listeners = TypedParentCombo()->listeners; !listeners.Empty())
        listeners.Notify(&IDoubleLineComboListener::OnDoubleLineComboProcessStarted, fromTile, toTile);
    LockCell(fromCell, START_CELLS_LOCK_TIME);
    LockCell(toCell, START_CELLS_LOCK_TIME);
    Schedule(START_DELAY, [this] { TriggerCrossEffect(); });
    Schedule(DONE_DELAY, [this] { SetIsDone(); });
    const auto* toLineTile = dynamic_cast<const LineTile*>(toTile);
    // The cast yields null both for a missing tile and for one that is not a LineTile; either way
    // the orientation is NONE.
    _mainOrient = toLineTile ? toLineTile->orient : Match3Core::GridOrient::NONE;
    KillBoostTile(fromTile);
    KillBoostTile(toTile);
}

void DoubleLineComboProcess::TriggerCrossEffect()
{
    TriggerLineEffect(_mainOrient, true);
    // The first line already includes the to-cell, so this one leaves it out and the crossing
    // point is not covered twice.
    TriggerLineEffect(_mainOrient.OrthoOrient(), false);
}

void DoubleLineComboProcess::TriggerLineEffect(Match3Core::GridOrient effectOrient, bool includeEpicenter)
{
    LineMech& lineMech = Lines();
    auto& options = lineMech.GetEffectOptions(ToCell()->Pos(), effectOrient);
    if (includeEpicenter)
        options.SetEpicenterIncludedInProcess();
    lineMech.TriggerBoostEffect(options);
}

} // namespace Norvellan::Match3
