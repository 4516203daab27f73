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
    if (!quest.NoobQuestsCompleted())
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
            lines += "\n" + std::string(quest->IsCompleted() ? "[done] " : "") + quest->questDescription + "  "
                     + std::to_string(quest->progressCount) + "/" + std::to_string(quest->goalCount) + "  +"
                     + std::to_string(quest->reward);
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
    std::string text = "Tickets: " + std::to_string(pass.TicketsCount) + "  Stage " + std::to_string(pass.CurrentStage);
    if (pass.IsPurchased)
        text += "  Gold ticket";
    if (const auto* quest = dynamic_cast<const BattlePassShortQuest*>(&pass))
        text += BattlePassStandInQuestLines(quest->NoobQuests()) + BattlePassStandInQuestLines(quest->DailyQuests())
                + BattlePassStandInQuestLines(quest->LongQuests());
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
