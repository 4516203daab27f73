#include "Game/Player/Controllers/QuestController.h"

#include "Game/Library/Items/QuestLibItem.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Norvellan::Game {

QuestData::QuestItem& QuestController::CurrentItem(const QuestLibItem& quest, const char* operation) const
{
    if (Slice()) {
        std::vector<QuestData::QuestItem>& current = Slice()->currentQuests;
        auto found = std::find_if(current.begin(), current.end(),
                                  [&quest](const QuestData::QuestItem& item) { return item.id == quest.id; });
        if (found != current.end())
            return *found;
    }
    throw std::logic_error(std::string("QuestController -> ") + operation + ": quest id:" + std::to_string(quest.id) +
                           " not found in current!");
}

bool QuestController::NeedPayForQuest(const QuestLibItem& quest) const
{
    return CurrentItem(quest, "NeetPayForQuest").state == QuestData::QuestState::During;
}

void QuestController::StartQuestCompletion(const QuestLibItem& quest)
{
    CurrentItem(quest, "SetQuestState").state = QuestData::QuestState::PreAfter;
    DispatchInternalDataChanged();
    _onQuestStateChanged.Raise(quest, QuestData::QuestState::PreAfter);
}

void QuestController::ResumeQuest(const QuestLibItem& quest)
{
    _onQuestStateChanged.Raise(quest, CurrentItem(quest, "ResumeQuest").state);
}

} // namespace Norvellan::Game
