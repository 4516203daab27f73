#pragma once

#include "Game/Library/Drops/DropData.h"
#include "Json/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Norvellan::Game {

// The regular pass has type Base; no pass is created with Regular.
enum class BattlePassType { Invalid = 0, Regular = 1, Short = 2, Quest = 3, Base = 4 };

enum class BattlePassState { Empty = 0, WaitingForActivation = 1, Active = 2, Complete = 3 };

// "battlePass" of the save: one record per pass slot, shared by every library
// item of that slot, plus what outlives the passes. Records and lists are held
// by pointer because the passes' in-memory mirrors share them with the save.
class BattlePassSaveData {
public:
    enum class QuestType { Noob = 0, Daily = 1, Long = 2 };
    enum class QuestGoal {
        Red = 0,
        Green = 1,
        Blue = 2,
        Yellow = 3,
        Purple = 4,
        Orange = 5,
        Bomb = 6,
        Rocket = 7,
        Spinner = 8,
        Bee = 9,
        Level = 10
    };

    // One quest of the quest pass.
    struct Quest {
        std::int32_t id = 0;
        QuestType type = QuestType::Noob;
        std::vector<QuestGoal> goals;
        std::int32_t progressCount = 0;
        std::int32_t goalCount = 0;
        std::string questDescription;
        std::int32_t reward = 0;

        bool IsCompleted() const { return progressCount >= goalCount; }
    };
    using QuestList = std::shared_ptr<std::vector<std::shared_ptr<Quest>>>;
    using NumberList = std::shared_ptr<std::vector<std::int32_t>>;

    // The record of the pass that holds the slot; id 0 when none does.
    struct BattlePassData {
        BattlePassState state = BattlePassState::Empty;
        std::int32_t id = 0;
        BattlePassType type{};
        std::int32_t startStamp = 0;
        std::int32_t endStamp = 0;
        bool isFirstBattlePass = false;
        bool isPurchased = false;
        bool isTicketMultiplierEnable = false;
        bool showedMainWindow = false;
        NumberList collectedFreeEventItemNumbers = std::make_shared<std::vector<std::int32_t>>();
        NumberList collectedPaidEventItemNumbers = std::make_shared<std::vector<std::int32_t>>();
        NumberList collectedAdsEventItemNumbers = std::make_shared<std::vector<std::int32_t>>();
        std::int32_t triesNumber = 0;
        std::int32_t completedNoobQuests = 0;
        std::int32_t ticketsCount = 0;
        std::int32_t beginBuyTime = 0;
        std::int32_t takenBigPrizes = 0;
        bool isNeedRestorePurchase = false;
        bool isNeedRestoreStagePurchase = false;
        std::int32_t nextDailyQuestUpdateTimestamp = 0;
        std::int32_t nextLongQuestUpdateTimestamp = 0;
        // None until the quest pass fills them; written as null then.
        QuestList noobQuests;
        QuestList dailyQuests;
        QuestList longQuests;
    };
    using Record = std::shared_ptr<BattlePassData>;

    // Null until a pass of the slot first asks for it.
    Record regularBattlePass;
    Record shortBattlePass;
    Record shortQuestBattlePass;
    std::shared_ptr<std::vector<DropData>> pendingBattlePassDrops = std::make_shared<std::vector<DropData>>();
    std::int32_t currentBaseBattlePassOrder = 0;
    NumberList finishedRegularBattlePasses = std::make_shared<std::vector<std::int32_t>>();
    NumberList finishedShortBattlePasses = std::make_shared<std::vector<std::int32_t>>();

    // Every member of source, sharing its records and lists.
    void CopyFrom(const BattlePassSaveData& source);
};
QM_ORDERED_RECORD(BattlePassSaveData::Quest)
QM_ORDERED_RECORD(BattlePassSaveData::BattlePassData)
QM_ORDERED_RECORD(BattlePassSaveData)

} // namespace Norvellan::Game
