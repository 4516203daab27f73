/*
 * Runs the quests of a quest pass: it fills the starter, daily and long lists, adds level results
 * to their progress, pays tickets for completed quests and keeps the renewal stamps. The lists and
 * stamps live in the player's local data, reached through List for changes and ListOf for reading.
 * Library items become quests through AddQuests and GenerateQuests, and level results arrive
 * through UpdateProgress. Completed quests stay listed until one of the cleaning methods removes
 * them. Renewal is driven from outside: the methods here compute stamps and time left, but none of
 * them waits for a stamp to pass.
 */
#include "Game/Player/Controllers/BattlePass/BattlePassShortQuest.h"

#include "Core/Log.h"
#include "Core/Random.h"
#include "Game/Analytics/BattlePassMetaData.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Library/Catalogues/LocaleWindowRecords.h"
#include "Game/Library/Items/BattlePassQuestLibItem.h"
#include "Game/Player/Controllers/BattlePass/BattlePassHooks.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Match3/LevelStatistics.h"
#include "Game/Windows/GameWindowManager.h"
#include "Helpers/NVExtension.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace Norvellan::Game {

namespace {

constexpr int BATTLE_PASS_QUEST_DAY = 86400;

// Starter quests are built in code instead of coming from the library, and each pays a single
// ticket.
BattlePassShortQuest::Quest BattlePassStarterQuest(int id, BattlePassShortQuest::QuestGoal goal, int count,
                                                   std::string description)
{
    BattlePassShortQuest::Quest quest;
    quest.id = id;
    quest.type = BattlePassShortQuest::QuestType::Noob;
    quest.goals = {goal};
    quest.goalCount = count;
    quest.reward = 1;
    quest.questDescription = std::move(description);
    return quest;
}

// What a goal counts in a won level.
int BattlePassQuestAmount(BattlePassShortQuest::QuestGoal goal, const LevelStatistics& s, int levelsCompleted)
{
    using Goal = BattlePassShortQuest::QuestGoal;
    // There is no default label, so a value outside the enumeration falls through to the throw
    // below instead of silently counting as 0.
    switch (goal) {
    case Goal::Red: return static_cast<int>(s.red_gem_collected);
    case Goal::Green: return static_cast<int>(s.green_gem_collected);
    case Goal::Blue: return static_cast<int>(s.blue_gem_collected);
    case Goal::Yellow: return static_cast<int>(s.yellow_gem_collected);
    case Goal::Purple: return static_cast<int>(s.purple_gem_collected);
    case Goal::Orange: return static_cast<int>(s.orange_gem_collected);
    case Goal::Bomb: return static_cast<int>(s.bomb_collected);
    case Goal::Rocket: return static_cast<int>(s.rocket_collected);
    case Goal::Spinner: return static_cast<int>(s.spinner_collected);
    case Goal::Bee: return static_cast<int>(s.bee_collected);
    case Goal::Level: return levelsCompleted;
    }
    throw std::out_of_range("BattlePassShortQuest: goal out of range");
}

} // namespace

BattlePassShortQuest::BattlePassShortQuest(const BattlePassLibItem* libItem)
    : BattlePassShort(libItem, BattlePassType::Quest)
{
    // The descriptions are fixed at construction: without locale windows at that moment they stay
    // empty for the life of this object.
    const Locale::WindowsLocale* windows = BattlePassHooks::Windows();
    _firstNoobQuest = BattlePassStarterQuest(FIRST_NOOB_QUEST_ID, QuestGoal::Level, 1,
                                             windows ? windows->battlepassShortQuest.firstNoobQuestDescription : "");
    _secondNoobQuest = BattlePassStarterQuest(SECOND_NOOB_QUEST_ID, QuestGoal::Red, 10,
                                              windows ? windows->battlepassShortQuest.secondNoobQuestDescription : "");
}

BattlePassSaveData::BattlePassData* BattlePassShortQuest::GetSaveData()
{
    return SlotRecord(&BattlePassSaveData::shortQuestBattlePass);
}

void BattlePassShortQuest::Finish(bool isDebugReset)
{
    BattlePassShort::Finish(isDebugReset);
    // Raised after every finish, whatever isDebugReset says, and last, so that listeners run once
    // the base class has done its part.
    OnDebugReset.Raise();
}

void BattlePassShortQuest::OpenBattlePassGoldTicketWindow(bool useQueue, Engine::GameObject* fromObject,
                                                          std::function<void()> onClose,
                                                          const std::string& openedFromTag)
{
    if (GameWindowManager* windows = GameWindowManager::Instance())
        windows->OpenBattlePassShortQuestGoldTicketWindow(useQueue, fromObject, std::move(onClose), openedFromTag);
    else if (onClose)
        onClose();
}

std::vector<BattlePassShortQuest::QuestPtr>&
BattlePassShortQuest::List(BattlePassSaveData::QuestList BattlePassSaveData::BattlePassData::*list)
{
    static std::vector<QuestPtr> none;
    BattlePassLocalPlayerData* data = LocalData();
    if (!data) {
        // The fallback list is shared between calls, so it is emptied each time; otherwise entries
        // pushed by one caller would show up for the next.
        none.clear();
        return none;
    }
    BattlePassSaveData::QuestList& quests = data->*list;
    // Creates a missing list in the data itself, so what the caller pushes is kept there. Nothing
    // is saved at this point: the caller has to follow with WriteToSave.
    if (!quests)
        quests = std::make_shared<std::vector<QuestPtr>>();
    return *quests;
}

const std::vector<BattlePassShortQuest::QuestPtr>&
BattlePassShortQuest::ListOf(BattlePassSaveData::QuestList BattlePassSaveData::BattlePassData::*list) const
{
    static const std::vector<QuestPtr> none;
    const BattlePassLocalPlayerData* data = Data();
    // Unlike List, this creates nothing: missing data and a missing list both read as an empty
    // list.
    return data && data->*list ? *(data->*list) : none;
}

const std::vector<BattlePassShortQuest::QuestPtr>& BattlePassShortQuest::NoobQuests() const
{
    return ListOf(&BattlePassSaveData::BattlePassData::noobQuests);
}

const std::vector<BattlePassShortQuest::QuestPtr>& BattlePassShortQuest::DailyQuests() const
{
    return ListOf(&BattlePassSaveData::BattlePassData::dailyQuests);
}

const std::vector<BattlePassShortQuest::QuestPtr>& BattlePassShortQuest::LongQuests() const
{
    return ListOf(&BattlePassSaveData::BattlePassData::longQuests);
}

bool BattlePassShortQuest::NoobQuestsCompleted() const
{
    // A pass without starter quests counts as done with them. Otherwise both must be completed: an
    // amount of 1 is not enough, 2 is.
    return !LibItem() || !LibItem()->battlepassData.noobActive || CompletedNoobQuestsAmount() > 1;
}

void BattlePassShortQuest::LoadQuestsFromLibrary()
{
    if (!LocalData())
        return;
    std::vector<QuestPtr>& noob = List(&BattlePassSaveData::BattlePassData::noobQuests);
    // Requiring a completed amount of 0 keeps the starters from coming back once the list has been
    // cleaned of completed ones.
    if (noob.empty() && LibItem() && LibItem()->battlepassData.noobActive && CompletedNoobQuestsAmount() == 0) {
        noob.push_back(std::make_shared<Quest>(_firstNoobQuest));
        noob.push_back(std::make_shared<Quest>(_secondNoobQuest));
    }
    // With no stamp yet, or on a bought pass, the long list is filled to its maximum at once.
    // Otherwise quests are added only as renewals come due.
    if (Data()->nextLongQuestUpdateTimestamp == 0 || IsPurchased)
        AddMaxLongQuestsFromLibrary();
    else if (GetAndUpdateAvailableLongQuests() > 0)
        AddNewLongQuestsFromLibrary();
    WriteToSave();
}

void BattlePassShortQuest::AddDailyQuestsFromLibrary()
{
    if (!LibItem() || !LocalData())
        return;
    AddQuests(LibItem()->GetBattlePassDailyQuestLibItems(), List(&BattlePassSaveData::BattlePassData::dailyQuests),
              QuestType::Daily, MAX_DAILY_QUESTS);
}

void BattlePassShortQuest::AddMaxLongQuestsFromLibrary()
{
    if (!LibItem() || !LocalData())
        return;
    AddQuests(LibItem()->GetBattlePassLongQuestLibItems(), List(&BattlePassSaveData::BattlePassData::longQuests),
              QuestType::Long, MAX_LONG_QUESTS);
}

// Adds to the running total rather than replacing it, and does so on every call made while the
// stamp is due. AddNewLongQuestsFromLibrary has to follow, since it moves the stamp and resets the
// total.
int BattlePassShortQuest::GetAndUpdateAvailableLongQuests()
{
    const BattlePassLocalPlayerData* data = Data();
    if (!data)
        return _newLongQuestsAvailable;
    const int now = ServerTime();
    const int next = data->nextLongQuestUpdateTimestamp;
    if (now >= next) {
        // Wide: a damaged stamp far in the past would wrap the difference.
        const std::int64_t delta = std::int64_t{now} - next;
        // One quest for reaching the stamp plus one for each full day since, up to four. Being 0
        // seconds late gives 1, 90000 seconds gives 1 + 1 = 2, and 345600 seconds or more gives 3
        // + 1 = 4.
        _newLongQuestsAvailable
            += (delta < 4 * BATTLE_PASS_QUEST_DAY ? static_cast<int>(delta / BATTLE_PASS_QUEST_DAY) : 3) + 1;
    }
    return _newLongQuestsAvailable;
}

void BattlePassShortQuest::AddNewLongQuestsFromLibrary()
{
    if (!LibItem() || !LocalData())
        return;
    std::vector<QuestPtr>& quests = List(&BattlePassSaveData::BattlePassData::longQuests);
    // The last argument is a target size, not a number to add: with 2 quests listed and 3
    // available it is 5.
    AddQuests(LibItem()->GetBattlePassLongQuestLibItems(), quests, QuestType::Long,
              static_cast<int>(quests.size()) + _newLongQuestsAvailable);
    // Moving the stamp and clearing the total belong together; leaving either out would hand out
    // the same renewal again.
    UpdateTimeOfNextLongQuest();
    _newLongQuestsAvailable = 0;
}

void BattlePassShortQuest::AddQuests(QuestItems items, std::vector<QuestPtr>& quests, QuestType type, int max)
{
    // An id the bank of quests lacks has no item to make a quest from.
    std::erase(items, nullptr);
    // Never aims for more quests than there are items. With 8 items, a max of 5 and 2 quests
    // listed, wanted is 5 and up to 3 are added; with 5 already listed nothing happens.
    const int wanted = std::min(static_cast<int>(items.size()), max);
    if (static_cast<int>(quests.size()) < wanted)
        GenerateQuests(quests, items, type, wanted);
}

void BattlePassShortQuest::GenerateQuests(std::vector<QuestPtr>& quests, QuestItems& items, QuestType type,
                                          int maxCount)
{
    // Shuffled before the walk, so that taking items from the front amounts to a random pick.
    ShuffleQuests(items);
    // The walk ends with the items: ids already listed may leave fewer.
    for (std::size_t i = 0; i < items.size() && static_cast<int>(quests.size()) < maxCount; ++i) {
        const BattlePassQuestLibItem* item = items[i];
        // Ids must stay unique within a list. A completed quest that has not been cleaned away
        // still blocks its id from being drawn again.
        if (!item || std::any_of(quests.begin(), quests.end(),
                                 [item](const QuestPtr& quest) { return quest && quest->id == item->id; }))
            continue;
        auto quest = std::make_shared<Quest>();
        quest->id = item->id;
        quest->type = type;
        // An unknown goal word throws out of this loop before the push below, so a half-built
        // quest never enters the list.
        for (const BattlePassQuestLibItem::Goal& goal : item->goalCountList)
            quest->goals.push_back(GetGoalByString(goal.goal));
        quest->goalCount = item->count;
        quest->reward = item->reward;
        quest->questDescription = item->questDescription;
        quests.push_back(std::move(quest));
    }
}

void BattlePassShortQuest::ShuffleQuests(QuestItems& items)
{
    for (int n = static_cast<int>(items.size()); n >= 2; --n) {
        // A Fisher-Yates shuffle: each round settles the last open place. j is used as an index,
        // so it has to lie from 0 to n - 1; with three items the first round swaps place 2 with
        // one of 0, 1 or 2.
        const int j = Engine::Random::Range(0, n);
        std::swap(items[static_cast<std::size_t>(n - 1)], items[static_cast<std::size_t>(j)]);
    }
}

BattlePassShortQuest::QuestGoal BattlePassShortQuest::GetGoalByString(const std::string& goal)
{
    // The words must match exactly, case included. Completed levels go by the word "quest", not
    // "level".
    static const std::pair<const char*, QuestGoal> words[] = {
        {"red", QuestGoal::Red},       {"green", QuestGoal::Green},   {"blue", QuestGoal::Blue},
        {"yellow", QuestGoal::Yellow}, {"purple", QuestGoal::Purple}, {"orange", QuestGoal::Orange},
        {"bomb", QuestGoal::Bomb},     {"rocket", QuestGoal::Rocket}, {"spinner", QuestGoal::Spinner},
        {"bee", QuestGoal::Bee},       {"quest", QuestGoal::Level},
    };
    for (const auto& [word, value] : words)
        if (goal == word)
            return value;
    throw std::invalid_argument("GetGoalByString: unknown type of goal");
}

// Adds the full statistics of a level on each call, so it must run once per won level. Without a
// level controller the gem counts come from default statistics, but the level itself still counts
// as 1.
void BattlePassShortQuest::UpdateProgress()
{
    const Player* player = Player::Instance();
    const LevelController* levels = player ? player->Levels.get() : nullptr;
    UpdateProgressForDebug(levels ? levels->Statistics : LevelStatistics(), 1);
}

void BattlePassShortQuest::UpdateProgressForDebug(const LevelStatistics& statistics, int levelsCompleted)
{
    if (!LocalData())
        return;
    UpdateQuestProgress(List(&BattlePassSaveData::BattlePassData::noobQuests), statistics, levelsCompleted);
    UpdateQuestProgress(List(&BattlePassSaveData::BattlePassData::dailyQuests), statistics, levelsCompleted);
    UpdateQuestProgress(List(&BattlePassSaveData::BattlePassData::longQuests), statistics, levelsCompleted);
    WriteToSave();
}

void BattlePassShortQuest::UpdateQuestProgress(std::vector<QuestPtr>& quests, const LevelStatistics& statistics,
                                               int levelsCompleted)
{
    for (const QuestPtr& quest : quests)
        if (quest)
            for (const QuestGoal goal : quest->goals)
                TryIncreaseProgress(BattlePassQuestAmount(goal, statistics, levelsCompleted), *quest);
}

void BattlePassShortQuest::TryIncreaseProgress(int amount, Quest& quest)
{
    // A quest at its goal has paid: it pays once, however long it stays listed.
    if (amount < 1 || quest.IsCompleted())
        return;
    // Progress stops at the goal and the surplus is dropped: at 7 of 10, an amount of 5 gives 12,
    // which is stored as 10 and pays the reward.
    const int sum = quest.progressCount + amount;
    if (sum < quest.goalCount) {
        quest.progressCount = sum;
        return;
    }
    quest.progressCount = quest.goalCount;
    IncreaseTicketCount(quest.reward);
    // This counter outlives the quest's removal from the list, so completed starters remain known
    // after cleaning.
    if (quest.type == QuestType::Noob)
        if (BattlePassLocalPlayerData* data = LocalData())
            ++data->completedNoobQuests;
    Engine::Log::Info("the quest pass's quest " + std::to_string(quest.id) + " is complete: +"
                      + std::to_string(quest.reward) + " tickets, " + std::to_string(TicketsCount) + " in all");
}

void BattlePassShortQuest::UpdateTimeOfNextDailyQuest()
{
    BattlePassLocalPlayerData* data = LocalData();
    if (!data)
        return;
    // UTC days of the server clock: a device's zone would move the renewal.
    // Summed wide: on the clock's last day the renewal waits at its last stamp.
    const std::int64_t now = ServerTime();
    // The stamp is the last second of the current UTC day. At 100000 the division gives 1, so the
    // stamp is 2 * 86400 - 1 = 172799.
    data->nextDailyQuestUpdateTimestamp
        = Helpers::NVExtension::ClampToInt32((now / BATTLE_PASS_QUEST_DAY + 1) * BATTLE_PASS_QUEST_DAY - 1);
    WriteToSave();
}

int BattlePassShortQuest::GetDailyTimeLeft() const
{
    const BattlePassLocalPlayerData* data = Data();
    if (!data || data->nextDailyQuestUpdateTimestamp < 1)
        return 0;
    // Turns negative once the stamp has passed: with a stamp of 172799, a server time of 172800
    // gives -1. A result of 0 can also mean that no stamp is set.
    return Helpers::NVExtension::ClampToInt32(std::int64_t{data->nextDailyQuestUpdateTimestamp} - ServerTime());
}

void BattlePassShortQuest::UpdateTimeOfNextLongQuest()
{
    BattlePassLocalPlayerData* data = LocalData();
    if (!data)
        return;
    // Counts from the current server time, not from the old stamp, so a late renewal pushes the
    // following ones back. The interval is in hours, hence the 3600.
    data->nextLongQuestUpdateTimestamp = Helpers::NVExtension::SumToInt32(ServerTime(), LONG_QUESTS_INTERVAL * 3600);
    WriteToSave();
}

int BattlePassShortQuest::GetNextLongQuestTimeLeft() const
{
    const BattlePassLocalPlayerData* data = Data();
    if (!data || data->nextLongQuestUpdateTimestamp < 1)
        return 0;
    return Helpers::NVExtension::ClampToInt32(std::int64_t{data->nextLongQuestUpdateTimestamp} - ServerTime());
}

void BattlePassShortQuest::CleanDailyQuests()
{
    if (!LocalData())
        return;
    // Drops unfinished daily quests along with completed ones, and logs no completion event for
    // them, unlike CleanCompletedDailyQuests.
    List(&BattlePassSaveData::BattlePassData::dailyQuests).clear();
    WriteToSave();
}

void BattlePassShortQuest::CleanCompletedNoobQuests()
{
    if (LocalData())
        CleanCompletedQuests(List(&BattlePassSaveData::BattlePassData::noobQuests));
}

void BattlePassShortQuest::CleanCompletedDailyQuests()
{
    if (LocalData())
        CleanCompletedQuests(List(&BattlePassSaveData::BattlePassData::dailyQuests));
}

void BattlePassShortQuest::CleanCompletedLongQuests()
{
    if (LocalData())
        CleanCompletedQuests(List(&BattlePassSaveData::BattlePassData::longQuests));
}

void BattlePassShortQuest::CleanCompletedQuests(std::vector<QuestPtr>& list)
{
    if (!list.empty()) {
        // Logged before the removal below, because the event takes its reward from the quest.
        for (const QuestPtr& quest : list)
            if (quest && quest->IsCompleted()) {
                BattlePassShortQuestCompleteMetaData record("complete", quest->reward,
                                                            BattlePassShortQuestCompleteMetaData::EVENT_NAME,
                                                            EBroadcastChannel::Default);
                GameAnalyticsController::LogEvent(record);
            }
        // Null entries go as well, while unfinished quests keep their order and progress.
        std::erase_if(list, [](const QuestPtr& quest) { return !quest || quest->IsCompleted(); });
    }
    WriteToSave();
}

} // namespace Norvellan::Game
