#include "Game/Windows/BattlePassWindowStandIn.h"

#include "Game/Library/Items/BankLibItem.h"
#include "Game/Player/Controllers/BattlePass/BattlePass.h"
#include "Game/Player/Controllers/BattlePass/BattlePassShortQuest.h"

#include <vector>

namespace Norvellan::Game {

namespace {

void BattlePassStandInRenewQuests(BattlePassShortQuest& quest)
{
    quest.LoadQuestsFromLibrary();
    // The renewals are timed by the server clock, which reads 0 before any
    // reply: a next renewal counted from then would be due again at once.
    if (!quest.NoobQuestsCompleted() || BattlePass::ServerTime() == 0)
        return;
    if (quest.IsDailyQuestAvailable()) {
        if (!quest.DailyQuests().empty())
            quest.CleanDailyQuests();
        quest.AddDailyQuestsFromLibrary();
        quest.UpdateTimeOfNextDailyQuest();
    }
    if (quest.LongQuests().size() <= 2 && (quest.GetNextLongQuestTimeLeft() < 1 || quest.IsPurchased)) {
        if (quest.IsPurchased) {
            quest.AddMaxLongQuestsFromLibrary();
        } else {
            quest.GetAndUpdateAvailableLongQuests();
            quest.AddNewLongQuestsFromLibrary();
            quest.UpdateTimeOfNextLongQuest();
        }
    }
}

std::string BattlePassStandInQuestLines(const std::vector<BattlePassShortQuest::QuestPtr>& quests)
{
    std::string lines;
    for (const auto& quest : quests)
        if (quest)
            lines += "\n" + quest->questDescription + ": " + std::to_string(quest->progressCount) + "/"
                     + std::to_string(quest->goalCount) + (quest->IsCompleted() ? " done" : "");
    return lines;
}

} // namespace

void BattlePassWindowStandIn::Prepare(BattlePass& pass)
{
    if (pass.IsNeedRestorePurchase())
        if (const BankLibItem* item = pass.BankLibItem())
            pass.AutoBuyBankItemForPendingPurchase(*item);
    if (pass.IsNeedRestoreStagePurchase() && pass.Type() != BattlePassType::Quest)
        pass.AutoBuyBankStageItemForPendingPurchase();
    if (auto* quest = dynamic_cast<BattlePassShortQuest*>(&pass))
        BattlePassStandInRenewQuests(*quest);
}

std::string BattlePassWindowStandIn::Text(const BattlePass& pass)
{
    std::string text = std::to_string(pass.TicketsCount) + (pass.TicketsCount == 1 ? " ticket" : " tickets")
                       + ", stage " + std::to_string(pass.CurrentStage);
    if (pass.IsPurchased)
        text += ", gold ticket";
    if (const auto* quest = dynamic_cast<const BattlePassShortQuest*>(&pass)) {
        if (quest->CompletedNoobQuestsAmount() > 0)
            text += ", starter quests " + std::to_string(quest->CompletedNoobQuestsAmount()) + "/"
                    + std::to_string(BattlePassShortQuest::MAX_NOOB_QUESTS) + " done";
        text += BattlePassStandInQuestLines(quest->NoobQuests()) + BattlePassStandInQuestLines(quest->DailyQuests())
                + BattlePassStandInQuestLines(quest->LongQuests());
    }
    return text;
}

void BattlePassWindowStandIn::Closed(BattlePass& pass)
{
    if (auto* quest = dynamic_cast<BattlePassShortQuest*>(&pass)) {
        quest->CleanCompletedNoobQuests();
        quest->CleanCompletedDailyQuests();
        quest->CleanCompletedLongQuests();
    }
}

bool BattlePassWindowStandIn::OffersPurchase(const BattlePass& pass)
{
    return !pass.IsPurchased && pass.BankLibItem() != nullptr;
}

} // namespace Norvellan::Game
