#include "Game/UI/Hud/ChapterCompleteStandIn.h"

#include "Game/Library/Catalogues/CurrencyLibrary.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Library/Items/QuestChapterLibItem.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Controllers/QuestController.h"
#include "Game/Player/Player.h"
#include "Game/UI/Hud/GameHudDropController.h"
#include "Ui/RectTransform.h"

#include <algorithm>

namespace Norvellan::Game {

ChapterCompleteStandIn::ChapterCompleteStandIn() { EnsureBound(); }

void ChapterCompleteStandIn::EnsureBound()
{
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
    GameHudDropController* hud = GameHudDropController::Instance();
    if (!hud || !hud->Layer()) {
        // No HUD to fly to: every part lands now.
        for (const auto& part : drops.GetAllDropItems())
            player->Drop->ApplyDropPart(*part, _lastTransactionId);
        return;
    }
    // A tenth of the coins an icon, as the reward windows fly them.
    const std::int32_t coins = drops.GetMoneyDropByCurrencyId(CurrencyLibrary::HARD_ID)->value;
    const int perPart = std::max(coins / 10, 1);
    hud->ShowHudDrop(drops, {hud->Layer()->Position()}, _lastTransactionId, perPart, DURATION,
                     PreviewType::size100x100, nullptr, false, true, true);
}

} // namespace Norvellan::Game
