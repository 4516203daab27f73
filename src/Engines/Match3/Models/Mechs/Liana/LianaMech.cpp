/*
 * Lowers flowers as they are hit and, once one reaches 0, removes the whole liana in timed steps.
 * Completion is flagged at once, but the chain stands until the scheduled removal, so later hits
 * in between are ignored.
 */
#include "Engines/Match3/Models/Mechs/Liana/LianaMech.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/Mechs/Liana/ILianaMechListener.h"
#include "Engines/Match3/Models/Mechs/Liana/LianaMechDescriptor.h"

#include <cstdlib>

namespace Norvellan::Match3 {

LianaMech::LianaMech() : CellChainMech(LevelLoadingResultCode::LIANA_COMPLETE_ON_START, false) {}

void LianaMech::Dispose()
{
    CellChainMech::Dispose();
    EndListeners(listeners);
}

void LianaMech::ReactOnRealLinkHit(LianaFlower& flower)
{
    Liana& liana = flower.ParentChain;
    if (liana.IsComplete())
        return;
    flower.DecrementLevel();
    listeners.Notify(&ILianaMechListener::OnLianaFlowerLevelChanged, flower);
    if (!liana.IsComplete())
        return;
    listeners.Notify(&ILianaMechListener::OnLianaDestroy, flower);
    api->ScheduleAction(END_FLOWER_RISE_TIME, [this, target = &flower] {
        // A page left for good may have taken the liana meanwhile.
        if (IsStanding(target->ParentChain))
            OnLianaDestroy(*target);
    });
    CountGoal();
}

void LianaMech::OnLianaDestroy(LianaFlower& targetFlower)
{
    Liana& liana = targetFlower.ParentChain;
    // Locks go on before the chain is removed and come off flower by flower in OnFlowerDestroyed.
    for (const auto& flower : liana.Flowers())
        api->AddCellLock(flower->Cell);
    RemoveChain(liana);
    // The flowers are still read here and by the delayed actions, so RemoveChain must not destroy
    // them.
    for (const auto& flower : liana.Flowers()) {
        // With flowers 0 to 4 and target 2, flower 2 waits the minimum delay, 1 and 3 one step
        // more, 0 and 4 two.
        const int delay = DESTROY_UNLOCK_MIN_DELAY + std::abs(flower->Index - targetFlower.Index) * DESTROY_WAVE_STEP_TIME;
        api->ScheduleAction(delay, [this, target = flower.get()] { OnFlowerDestroyed(*target); });
    }
}

void LianaMech::OnFlowerDestroyed(LianaFlower& flower)
{
    api->OnCellTileSlotUnoccupied(flower.Cell);
    api->RemoveCellLock(flower.Cell);
}

void LianaMech::MarkChainRemoval(IJetHitCellMarker& marker, Liana& liana)
{
    if (liana.IsComplete())
        return;
    for (const auto& flower : liana.Flowers()) {
        // The fewer hits a flower still needs, the higher its priority: a full-level flower adds
        // 0, one at level 1 adds the maximum less 1. The raise is undone after each flower so that
        // raises don't add up.
        const int priority = LianaMechDescriptor::MAX_LIANA_FLOWER_LEVEL - flower->Level();
        marker.IncrementPriority(priority);
        JetUtil::TryMarkHitCellsForVisibleCellHitReaction(marker, *api, flower->Cell, *this, flower->Level());
        marker.DecrementPriority(priority);
    }
}

} // namespace Norvellan::Match3
