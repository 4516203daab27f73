#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"

namespace Norvellan::Game {

// The floating icons over the decors a current quest asks for. The
// location of this build has no quest decors: it shows none.
class QuestReminderIcoController : public LiveInstance<QuestReminderIcoController> {
public:
    QuestReminderIcoController() = default;

    void TryShowQuestReminders() { _shown = true; }
    void HideReminders() { _shown = false; }
    void Dispose() { _shown = false; }

    bool RemindersShown() const { return _shown; }

private:
    bool _shown = false;
};

} // namespace Norvellan::Game
