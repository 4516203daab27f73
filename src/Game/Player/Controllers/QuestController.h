#pragma once

#include "CommonCore/Processes/Process.h"
#include "Core/Event.h"
#include "Core/EventSubscription.h"
#include "Game/Player/Controllers/SliceSubcontroller.h"
#include "Game/Player/Data/QuestData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Norvellan::Game {

class QuestChainData;
class QuestChapterLibItem;
class QuestLibItem;

// The quest progress ("quests" of the save): the current chapter, its chains
// under way and done, the current quests with their states, the completed
// quests. Quests move forward through their states; the last quest of a
// chain starts the chains that wait for it, the last chain ends the chapter.
class QuestController : public SliceSubcontroller<QuestData, &PlayerData::quests> {
public:
    // A current quest and its record in the save; {0, null} is "not found".
    struct QuestItemPair {
        std::int32_t questId = 0;
        QuestData::QuestItem* questDataItem = nullptr;
    };
    struct QuestChainPair {
        std::int32_t questId = 0;
        const QuestChainData* chain = nullptr;
    };
    using Done = std::function<void()>;

    // A current quest's state was set or is announced again.
    Engine::Event<std::int32_t, QuestData::QuestState>& OnQuestStateChanged() { return _onQuestStateChanged; }
    // A quest was completed; the id is its chain's next quest, 0 when the chain ended.
    Engine::Event<const QuestLibItem&, std::int32_t>& OnQuestComplete() { return _onQuestComplete; }
    // A chain's last quest was completed; the list is always empty.
    Engine::Event<const QuestChainData&, const std::vector<const QuestChainData*>&>& OnChainComplete()
    {
        return _onChainComplete;
    }
    // Every chain of the current chapter is done; the chapter is still the current one.
    Engine::Event<const QuestChapterLibItem&>& OnChapterComplete() { return _onChapterComplete; }

    void ReloadData(PlayerData* newData) override;
    void Clear() override;
    // Builds the runtime lists from the save; a saved chapter order the
    // library lacks is logged and leaves the controller without a chapter.
    void Init() override;
    void Dispose() override;

    // Sets a current quest's state; a lower state is logged and stored. A
    // decor quest entering SelectVariant finishes once the characters are
    // hidden. Throws std::logic_error for a quest that is not current.
    void SetQuestState(const QuestLibItem& questLibItem, QuestData::QuestState newState, Done onDone = {});
    // Throws std::logic_error for a quest that is not current.
    void SetQuestSelectedVariant(const QuestLibItem& questLibItem, const std::string& newVariant);
    // Selects the default skin of the quest's decor (none without one), as a
    // paid quest does on its way to its end. Throws std::logic_error for a
    // quest that is not current.
    void SelectDefaultVariant(const QuestLibItem& questLibItem);
    // The quest waits for its price (During). Throws std::logic_error for a
    // quest that is not current.
    bool NeedPayForQuest(const QuestLibItem& questLibItem) const;
    // The quest's price is paid: PreAfter, after the start-quest reward
    // overlay when the quest changes character skins.
    void StartQuestCompletion(const QuestLibItem& quest);
    // Announces the quest's state again. Throws std::logic_error for a quest
    // that is not current.
    void ResumeQuest(const QuestLibItem& quest);
    // Completes a current quest: its chain's next quest starts, or the chain
    // completes. Throws std::logic_error for a quest that is not current.
    void AddCompletedQuest(const QuestLibItem& quest);

    bool IsQuestComplete(std::int32_t questId) const;
    // Every current chain lies after chainID (true with none).
    bool IsChainNeedMeets(std::int32_t chainID) const;
    // The quest's chain's next quest; at a chain's end the first quests of
    // the next playable chapter; else none.
    std::vector<QuestLibItem*> GetNextQuests(std::int32_t questId) const;
    // After the chapter-complete presentation: the next chapter starts and
    // the packages of the quests after the current ones load.
    void ProcessGetNewChapter();
    // Moves the progress to the quest, within its chapter. No event, the
    // save is not marked changed.
    void SetQuest(std::int32_t questId);
    // For the debug tools: the progress as if play had reached the quest.
    void FillCompletedQuestList(const QuestLibItem& quest);

    QuestItemPair FindQuest(const QuestLibItem& quest) const;
    QuestItemPair FindQuest(std::int32_t questId) const;
    QuestData::QuestItem* FindCompletedQuest(std::int32_t questId) const;
    const QuestChainData* GetCurrentChainByQuest(const QuestLibItem& quest) const;

    // Whether a listener holding that subscription still has to subscribe.
    bool NeedAddOnQuestComplete(const Engine::EventSubscription& subscription) const;
    bool NeedAddOnQuestStateChanged(const Engine::EventSubscription& subscription) const;

    std::vector<QuestItemPair> CurrentQuests() const;
    const std::vector<const QuestChainData*>& CurrentChains() const { return _currentChains; }
    QuestChapterLibItem* CurrentChapter() const { return _currentChapter; }
    std::vector<QuestChainPair> CurrentQuestChainPairs() const;
    // The save's order; -1 before the first chapter or without a save.
    std::int32_t CurrentChapterOrder() const;
    int CurrentChapterTotalQuestCount() const { return _currentChapterTotalQuestCount; }
    int CurrentChapterCompletedQuestCount() const { return _currentChapterCompletedQuestCount; }
    bool HasActiveQuestChapter() const;
    bool HasStartedQuestChains() const;
    bool IsChapterComplete() const;
    std::int32_t LastCompletedQuestId() const;
    const std::vector<QuestData::QuestItem>& CompletedQuests() const;
    int CompletedQuestsCount() const { return static_cast<int>(CompletedQuests().size()); }
    // Newly started quests for the HUD's quest reminder, which empties it.
    std::vector<std::int32_t>& NewQuestsForReminder() { return _newQuestsForReminder; }
    void SetNewQuestsForReminder(std::vector<std::int32_t> quests) { _newQuestsForReminder = std::move(quests); }
    void AddCompletedChapter();

private:
    QuestData::QuestItem* SavedCurrent(std::int32_t questId) const;
    QuestData::QuestItem& RequireCurrent(const QuestLibItem& quest, const char* message) const;
    bool IsCurrent(std::int32_t questId) const;
    void AddCurrent(std::int32_t questId);
    void FindCurrentChapter();
    void AddMissedQuests();
    void ProcessCurrentChapter();
    void FixUserSave();
    void GetNextChapter();
    void AddCompletedChain(const QuestChainData& chain);
    void FinishQuestState(std::int32_t questId, QuestData::QuestState state, const Done& onDone);
    void PreloadQuestAssets(const QuestLibItem& quest);

    Engine::Event<std::int32_t, QuestData::QuestState> _onQuestStateChanged;
    Engine::Event<const QuestLibItem&, std::int32_t> _onQuestComplete;
    Engine::Event<const QuestChainData&, const std::vector<const QuestChainData*>&> _onChainComplete;
    Engine::Event<const QuestChapterLibItem&> _onChapterComplete;

    // Ids only: the records live in the save, whose list may move.
    std::vector<std::int32_t> _currentQuests;
    std::vector<const QuestChainData*> _currentChains;
    std::vector<const QuestChainData*> _completedChains;
    QuestChapterLibItem* _currentChapter = nullptr;
    std::int32_t _currentChapterOrder = -1;
    int _currentChapterCompletedQuestCount = 0;
    int _currentChapterTotalQuestCount = 0;
    std::vector<std::int32_t> _newQuestsForReminder;
    // Quest package loads under way; a failed package's step never completes.
    std::vector<std::unique_ptr<Core::Process>> _questPreloads;
};

} // namespace Norvellan::Game
