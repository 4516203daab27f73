#pragma once

#include "Core/Event.h"
#include "Game/Player/Controllers/BattlePass/BattlePassShort.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvellan::Game {

class BattlePassQuestLibItem;
struct LevelStatistics;

// The short pass whose tickets come from quests instead of level wins: two
// starter quests, then daily quests renewed once a day and long quests that
// accrue day by day. Each counts what won levels collect and pays its reward
// in tickets once, when it reaches its goal.
class BattlePassShortQuest final : public BattlePassShort {
public:
    using QuestType = BattlePassSaveData::QuestType;
    using QuestGoal = BattlePassSaveData::QuestGoal;
    using Quest = BattlePassSaveData::Quest;
    using QuestPtr = std::shared_ptr<Quest>;
    using QuestItems = std::vector<BattlePassQuestLibItem*>;

    static constexpr int MAX_NOOB_QUESTS = 2;
    static constexpr int MAX_DAILY_QUESTS = 2;
    static constexpr int MAX_LONG_QUESTS = 3;
    static constexpr int LONG_QUESTS_INTERVAL = 24;
    static constexpr int FIRST_NOOB_QUEST_ID = 999;
    static constexpr int SECOND_NOOB_QUEST_ID = 998;

    explicit BattlePassShortQuest(const BattlePassLibItem* libItem);

    BattlePassSaveData::BattlePassData* GetSaveData() override;
    void Finish(bool isDebugReset) override;
    void OpenBattlePassGoldTicketWindow(bool useQueue, Engine::GameObject* fromObject, std::function<void()> onClose,
                                        const std::string& openedFromTag) override;

    // The lists of the record; empty before they are filled.
    const std::vector<QuestPtr>& NoobQuests() const;
    const std::vector<QuestPtr>& DailyQuests() const;
    const std::vector<QuestPtr>& LongQuests() const;
    int CompletedNoobQuestsAmount() const { return Data() ? Data()->completedNoobQuests : 0; }
    bool NoobQuestsCompleted() const;
    const Quest& FirstNoobQuest() const { return _firstNoobQuest; }
    const Quest& SecondNoobQuest() const { return _secondNoobQuest; }

    // The starter quests once, then the long list: filled up to its maximum
    // on its first load or when bought, else by what accrued.
    void LoadQuestsFromLibrary();
    void AddDailyQuestsFromLibrary();
    void AddMaxLongQuestsFromLibrary();
    // Once due: one long quest for the due day and one per further whole
    // day, four at most. The accrued count.
    int GetAndUpdateAvailableLongQuests();
    void AddNewLongQuestsFromLibrary();
    // Fills quests up to min(items, max) from the items, shuffled.
    void AddQuests(QuestItems items, std::vector<QuestPtr>& quests, QuestType type, int max);
    // Appends quests of ids not listed yet until maxCount are listed or the
    // items run out.
    void GenerateQuests(std::vector<QuestPtr>& quests, QuestItems& items, QuestType type, int maxCount);
    static void ShuffleQuests(QuestItems& items);
    // Throws "GetGoalByString: unknown type of goal" for a word it lacks.
    static QuestGoal GetGoalByString(const std::string& goal);

    // The won level's statistics and one level on every list.
    void UpdateProgress();
    void UpdateProgressForDebug(const LevelStatistics& statistics, int levelsCompleted);

    // The last second before the next UTC midnight of the server time.
    void UpdateTimeOfNextDailyQuest();
    // Seconds until the daily renewal; 0 when none is stored (may be negative).
    int GetDailyTimeLeft() const;
    bool IsDailyQuestAvailable() const { return GetDailyTimeLeft() < 1; }
    void UpdateTimeOfNextLongQuest();
    int GetNextLongQuestTimeLeft() const;
    void CleanDailyQuests();
    void CleanCompletedNoobQuests();
    void CleanCompletedDailyQuests();
    void CleanCompletedLongQuests();

    // Raised once the pass has finished.
    Engine::Event<> OnDebugReset;

private:
    std::vector<QuestPtr>& List(BattlePassSaveData::QuestList BattlePassSaveData::BattlePassData::*list);
    const std::vector<QuestPtr>& ListOf(BattlePassSaveData::QuestList BattlePassSaveData::BattlePassData::*list) const;
    void UpdateQuestProgress(std::vector<QuestPtr>& quests, const LevelStatistics& statistics, int levelsCompleted);
    void TryIncreaseProgress(int amount, Quest& quest);
    void CleanCompletedQuests(std::vector<QuestPtr>& list);

    Quest _firstNoobQuest;
    Quest _secondNoobQuest;
    int _newLongQuestsAvailable = 0;
};

} // namespace Norvellan::Game
