#pragma once

#include "Core/Event.h"
#include "Game/Player/Controllers/SliceSubcontroller.h"

namespace Norvellan::Game {

class QuestChapterLibItem;
class QuestLibItem;

// The quest progress: "quests" of the save.
class QuestController : public SliceSubcontroller<QuestData, &PlayerData::quests> {
public:
    // Raised when the player completes a chapter, while it is still the current one.
    Engine::Event<const QuestChapterLibItem&>& OnChapterComplete() { return _onChapterComplete; }
    // Raised with a current quest and its state when the state is (re)announced.
    Engine::Event<const QuestLibItem&, QuestData::QuestState>& OnQuestStateChanged() { return _onQuestStateChanged; }

    // The quest is current and waits for its price. Throws std::logic_error
    // for a quest that is not current.
    bool NeedPayForQuest(const QuestLibItem& quest) const;
    // The quest's price is paid: it moves on to its completion. Throws
    // std::logic_error for a quest that is not current.
    void StartQuestCompletion(const QuestLibItem& quest);
    // Announces the quest's current state again. Throws std::logic_error for
    // a quest that is not current.
    void ResumeQuest(const QuestLibItem& quest);

private:
    QuestData::QuestItem& CurrentItem(const QuestLibItem& quest, const char* operation) const;

    Engine::Event<const QuestChapterLibItem&> _onChapterComplete;
    Engine::Event<const QuestLibItem&, QuestData::QuestState> _onQuestStateChanged;
};

} // namespace Norvellan::Game
