/*
 * Turns a chapter's completion into a reward: the drop is registered with the player's drop
 * controller, then its parts are landed either by the HUD's flying icons or directly here. The
 * completion event comes from the quest controller it is bound to, and EnsureBound may be called
 * repeatedly to pick that controller up.
 */
#include "Game/UI/Hud/ChapterCompleteStandIn.h"

#include "Game/Library/Drops/Drops.h"
#include "Game/Library/Items/QuestChapterLibItem.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Controllers/QuestController.h"
#include "Game/Player/Player.h"
#include "Game/UI/Hud/GameHudDropController.h"

namespace Norvellan::Game {

ChapterCompleteStandIn::ChapterCompleteStandIn() { EnsureBound(); }

void ChapterCompleteStandIn::EnsureBound()
{
    // Comparing with the bound controller makes a repeated call do nothing, while a different
    // quest controller is bound afresh.
    if (Player* player = Player::Instance(); player && player->Quests && player->Quests.get() != _bound)
        Bind(*player->Quests);
}

void ChapterCompleteStandIn::Bind(QuestController& quests)
{
    _bound = &quests;
    _chapterComplete = quests.OnChapterComplete().Subscribe(
        [this](const QuestChapterLibItem& chapter) { OnChapterComplete(chapter); });
}

void ChapterCompleteStandIn::Dispose()
{
    _chapterComplete.Reset();
    _bound = nullptr;
    ClearInstance();
}

void ChapterCompleteStandIn::OnChapterComplete(const QuestChapterLibItem& chapter)
{
    Player* player = Player::Instance();
    if (!player || !player->Drop)
        return;
    const Drops drops = chapter.GetDrops().Clone();
    if (drops.IsEmpty())
        return;
    _lastTransactionId = player->Drop->ApplyAnimatedDrop(drops);
    // True means the HUD has taken over landing the parts, so going on would apply them twice.
    if (GameHudDropController::ShowRewardDrop(drops, _lastTransactionId))
        return;
    // No HUD to fly to: every part lands now.
    for (const auto& part : drops.GetAllDropItems())
        player->Drop->ApplyDropPart(*part, _lastTransactionId);
}

} // namespace Norvellan::Game
