#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Core/Color.h"
#include "Game/Library/Items/StepRewards.h"
#include "Game/Server/Responses/ResponseTargeting.h"
#include "Json/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Norvellan::Core {
class BundleLibItem;
}

namespace Norvellan::Game {

class BattlePassQuestLibItem;

// When and how a battle pass runs.
struct BattlePassTimeData {
    struct Date {
        std::int32_t day = 0;
        std::int32_t month = 0;
    };

    std::string type; // "base", "short" or "quest"
    Date begin;
    Date end;
    std::int32_t duration = 0;
    bool noobActive = false;
    std::vector<std::int32_t> daily;  // "bpQuest" ids
    std::vector<std::int32_t> longs;  // "bpQuest" ids, the document's "long"
    std::int32_t order = 0;
    std::int32_t durationInDays = 0;

    // A pass is made only of a type named above.
    bool HasKnownType() const { return type == "base" || type == "short" || type == "quest"; }
};
QM_JSON_RECORD(BattlePassTimeData::Date)
QM_JSON_RECORD(BattlePassTimeData)

// The six track colours of a pass.
struct BattlePassColors {
    Engine::Color FreeBaseColor;
    Engine::Color FreeSpineColor;
    Engine::Color FreeCardsColor;
    Engine::Color PaidBaseColor;
    Engine::Color PaidSpineColor;
    Engine::Color PaidCardsColor;
};

class BattlePassLibItem : public Core::BaseLibItem {
public:
    std::vector<Server::ResponseTargeting> targeting;
    std::int32_t notification = 0;
    BattlePassTimeData battlepassData;
    std::uint64_t beginDate = 0;
    std::uint64_t endDate = 0;
    std::vector<RewardByStep> rewardsByStep;
    std::vector<BattlePassBigPrizeData> mainPrize;
    std::vector<std::int32_t> priorityDecor;
    std::vector<std::int32_t> maxGradeDecorSkins;
    std::int32_t previewDecor = 0;
    std::int32_t priceUnlock = 0; // the "bank" item that unlocks the paid track
    std::vector<std::int32_t> costBuyingStages;
    std::int32_t uiBundle = 0;
    std::int32_t artBundle = 0;
    // HTML colour notation.
    std::string freeBaseColor;
    std::string freeSpineColor;
    std::string freeCardsColor;
    std::string paidBaseColor;
    std::string paidSpineColor;
    std::string paidCardsColor;

    // Looked up in the current "bundle" section on each read; none when absent.
    Core::BundleLibItem* UIBundleLibItem() const;
    Core::BundleLibItem* ArtBundleLibItem() const;
    // The quests of the ids in order; null where an id has no quest.
    std::vector<BattlePassQuestLibItem*> GetBattlePassDailyQuestLibItems() const;
    std::vector<BattlePassQuestLibItem*> GetBattlePassLongQuestLibItems() const;
    // Parsed once; a text that is not a colour gives Engine::HtmlColor::FALLBACK.
    const BattlePassColors& GetColors() const;

private:
    mutable std::optional<BattlePassColors> _colors;
};
QM_JSON_RECORD(BattlePassLibItem)

} // namespace Norvellan::Game
