#pragma once

#include "Game/Notifications/NotificationCenter.h"

#include <memory>
#include <vector>

namespace Norvellan::Game {

// Schedules the game's reminders while the player is away and cancels them
// when the player is back. Which reminders and when comes with the
// notification lines of the library; until then a pause schedules none.
class NotificationService {
public:
    explicit NotificationService(std::unique_ptr<INotificationCenter> center = CreateNotificationCenter());

    void Initialize();
    bool IsInitialized() const { return _initialized; }
    // On pause and quit.
    void RunNotificationsLines();
    // On resume: the ones scheduled at the last pause and those shown.
    void CancelNotificationsLines();
    const std::vector<int>& ScheduledIds() const { return _scheduledIds; }

private:
    std::unique_ptr<INotificationCenter> _center;
    std::vector<int> _scheduledIds;
    bool _initialized = false;
};

} // namespace Norvellan::Game
