/*
 * Runs the grass sacks from load to burst and ties them to the grass goal. A standing sack holds a
 * lock on the goals; a burst frees the tile slot at once and leaves the grass to a delayed action,
 * and the last sack's action lifts the lock.
 */
#include "Engines/Match3/Models/Mechs/GrassSack/GrassSackMech.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Grass/GrassMech.h"
#include "Engines/Match3/Models/Mechs/GrassSack/IGrassSackMechListener.h"

namespace Norvellan::Match3 {

void GrassSackMech::Load(Match3Core::BaseLevel& level)
{
    TileSlotBlockerMech::Load(level);
    _grassMech = api->FindMech<GrassMech>();
}

int GrassSackMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    TileSlotBlockerMech::TryPostLoad(level);
    // The tests run left to right, so _grassMech is known to be set when it is dereferenced.
    if (!_grassMech || !_goalMech || !_goalMech->FindRoundGoal(*_grassMech, 0))
        return LevelLoadingResultCode::GRASS_GOAL_NOT_FOUND;
    if (!Sacks().empty())
        _goalMech->AddGoalsLock(MechId::GRASS);
    return 0;
}

void GrassSackMech::Dispose()
{
    TileSlotBlockerMech::Dispose();
    _grassMech = nullptr;
    EndListeners(listeners);
}

void GrassSackMech::ReactOnRealHit(BoardCell& /*cell*/, GrassSack& sack)
{
    if (DamageElement(sack) && !listeners.Empty())
        listeners.Notify(&IGrassSackMechListener::OnSackLevelChanged, sack);
}

void GrassSackMech::DestroyElement(GrassSack& sack)
{
    BoardCell& cell = sack.Cell();
    listeners.Notify(&IGrassSackMechListener::OnSackDestroy, sack);
    api->AddTemporaryCellLock(cell, DESTROY_LOCK_TIME);
    _elements.Remove(sack);
    CountRemoved(sack);
    api->OnCellTileSlotUnoccupied(cell);
    // The grass needs only the cell: the sack itself is gone by then.
    const bool last = Sacks().empty();
    // last is worked out after the removal and copied into the action: of two sacks, the first to
    // burst passes false, the second true.
    api->ScheduleAction(GRASS_SPAWN_DELAY, [this, &cell, last] { SpawnGrass(cell, last); });
}

void GrassSackMech::SpawnGrass(BoardCell& sackCell, bool needRemoveGoalsLock)
{
    if (!_grassMech)
        return;
    // Grass goes down before the lock is lifted, so the goals have grown by the new grass before
    // they can complete.
    for (BoardCell* cell : sackCell.EnumerateAroundCells(true, true))
        _grassMech->TrySpawnMaxLevelElementAtCell(cell);
    if (needRemoveGoalsLock && _goalMech)
        _goalMech->RemoveGoalsLock(MechId::GRASS);
}

void GrassSackMech::OnElementMoved(GrassSack& sack)
{
    listeners.Notify(&IGrassSackMechListener::OnSackMoved, sack);
}

} // namespace Norvellan::Match3
