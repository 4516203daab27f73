/*
 * Lights bulbs on hits and has a stand removed once its last bulb is lit. A hit enters at
 * ReactOnRealLinkHit, which tells the view, counts the goal and, for a full stand, schedules
 * DestroyStand.
 */
#include "Engines/Match3/Models/Mechs/Bulb/BulbMech.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/Mechs/Bulb/IBulbMechListener.h"

namespace Norvellan::Match3 {

BulbMech::BulbMech() : CellChainMech(LevelLoadingResultCode::BULB_STAND_COMPLETE_ON_START, true) {}

void BulbMech::Dispose()
{
    CellChainMech::Dispose();
    EndListeners(listeners);
}

void BulbMech::ReactOnRealLinkHit(BulbStandSlot& slot)
{
    // A lit bulb must not react again: a second hit would count another goal step and, on a full
    // stand waiting to leave, schedule its removal twice.
    if (slot.LightIsOn())
        return;
    slot.SetLightIsOn();
    listeners.Notify(&IBulbMechListener::OnStandBulbSwitchedOn, slot);
    CountGoal();
    BulbStand& stand = slot.ParentChain;
    if (!stand.TestAllSlotsAreLighted())
        return;
    listeners.Notify(&IBulbMechListener::OnStandDestroy, stand);
    // A page left for good may have taken the stand meanwhile.
    api->ScheduleAction(REMOVAL_DELAY, [this, target = &stand] {
        if (IsStanding(*target))
            DestroyStand(*target);
    });
}

void BulbMech::MarkChainRemoval(IJetHitCellMarker& marker, BulbStand& stand)
{
    for (const auto& slot : stand.Slots())
        if (!slot->LightIsOn())
            JetUtil::TryMarkHitCellsForVisibleCellHitReaction(marker, *api, slot->Cell, *this, 1);
}

void BulbMech::OnChainRemovedAtOnce(BulbStand& stand)
{
    listeners.Notify(&IBulbMechListener::OnStandDestroyed, stand);
}

} // namespace Norvellan::Match3
