/*
 * Carries out what happens to sculptures: open looks are drawn at load, a hit lowers or destroys
 * one, and the listeners hear of damage, removal and moves.
 */
#include "Engines/Match3/Models/Mechs/Sculpt/SculptMech.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/Mechs/Sculpt/ISculptMechListener.h"

namespace Norvellan::Match3 {

void SculptMech::Load(Match3Core::BaseLevel& level)
{
    TileSlotBlockerMech::Load(level);
    // Runs after the base has loaded the elements. Variation 0 marks an open look; sculptures with
    // a given look use up no random number.
    for (Sculpt* sculpt : AllElements())
        if (sculpt->Variation() == 0)
            sculpt->SetVariation(api->Random().GetInt(1, SCULPT_VARIATION_COUNT));
}

int SculptMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    TileSlotBlockerMech::TryPostLoad(level);
    if (const Goal* goal = MainGoal(); goal && goal->Mode != GoalMode::All)
        return LevelLoadingResultCode::SCULPT_GOAL_REQUIRES_ALL_MODE;
    return 0;
}

void SculptMech::ReactOnRealHit(BoardCell& /*cell*/, Sculpt& sculpt)
{
    // DamageElement has to stay first in the condition: behind the listener test, a round without
    // a view would deal no damage.
    if (DamageElement(sculpt) && !listeners.Empty())
        listeners.Notify(&ISculptMechListener::OnSculptLevelChanged, sculpt);
}

void SculptMech::DestroyElement(Sculpt& sculpt)
{
    BoardCell& cell = sculpt.Cell();
    // The goal as it stands before this sculpture counts.
    const Goal* goal = MainGoal();
    // With one sculpture left to collect the goal is still open here, so its cell gets 350, not
    // 600; reading the goal after CountRemoved could turn that round.
    api->AddTemporaryCellLock(cell, goal && !goal->IsComplete() ? DESTROY_LOCK_TIME_WHILE_GOAL_OPEN : DESTROY_LOCK_TIME);
    _elements.Remove(sculpt);
    listeners.Notify(&ISculptMechListener::OnSculptDestroyed, sculpt);
    CountRemoved(sculpt);
    api->OnCellTileSlotUnoccupied(cell);
}

void SculptMech::OnElementMoved(Sculpt& sculpt)
{
    listeners.Notify(&ISculptMechListener::OnSculptMoved, sculpt);
}

} // namespace Norvellan::Match3
