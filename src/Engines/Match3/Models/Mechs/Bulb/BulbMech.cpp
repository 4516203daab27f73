#include "Engines/Match3/Models/Mechs/Bulb/BulbMech.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/Mechs/Bulb/IBulbMechListener.h"

namespace Norvellan::Match3 {

BulbMech::BulbMech() : CellChainMech(LevelLoadingResultCode::BULB_STAND_COMPLETE_ON_START, true) {}

void BulbMech::Dispose()
{
    CellChainMech::Dispose();
    listener = nullptr;
}

void BulbMech::ReactOnRealLinkHit(BulbStandSlot& slot)
{
    if (slot.LightIsOn())
        return;
    slot.SetLightIsOn();
    if (listener)
        listener->OnStandBulbSwitchedOn(slot);
    CountGoal();
    BulbStand& stand = slot.ParentChain;
    if (!stand.TestAllSlotsAreLighted())
        return;
    if (listener)
        listener->OnStandDestroy(stand);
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
    if (listener)
        listener->OnStandDestroyed(stand);
}

} // namespace Norvellan::Match3
