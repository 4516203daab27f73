#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"

#include <cstdint>
#include <memory>

namespace Norvellan::Game {

// Reminds the player of the current quest on the location. Back from a won
// level it opens the quest popup once, so the keys just earned can pay it.
// The location of this build has no quest decors to float icons over.
class QuestReminderIcoController : public LiveInstance<QuestReminderIcoController> {
public:
    QuestReminderIcoController() = default;

    void TryShowQuestReminders();
    void HideReminders() { _shown = false; }
    void Dispose();

    bool RemindersShown() const { return _shown; }
    // The quest the reminder shows; 0 for none.
    std::int32_t ShownQuestId() const { return _shownQuestId; }

private:
    void UpdateShownQuest();
    bool IsBackFromWonLevel() const;

    bool _shown = false;
    std::int32_t _shownQuestId = 0;
    // The level order the popup last opened at: once per won level.
    std::int64_t _popupLevelOrder = -1;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Norvellan::Game
