#pragma once

#include "Game/GameEvents/GameEventsManager.h"
#include "Game/Notifications/GameNotification.h"
#include "Game/Notifications/NotificationCenter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Norvellan::Game {

// Schedules the game's reminders (lives full again, come back after 7, 14 and
// 21 days, the next daily bonus, the next start of six live events) whenever
// the player leaves, within the hours of the day and the daily count the
// control library allows, and cancels them when the player is back. The ids
// scheduled are kept under "notification_id" of the plain storage, so a later
// run of the game cancels them too.
class NotificationService {
public:
    static constexpr const char* SAVE_KEY = "notification_id";
    static constexpr const char* CHANNEL_ID = "CommonGameChannel";
    static constexpr const char* CHANNEL_NAME = "Game channel";
    static constexpr EImportance CHANNEL_IMPORTANCE = EImportance::Low;
    static constexpr Engine::Color COLOR{58.0f / 255.0f, 169.0f / 255.0f, 195.0f / 255.0f, 1.0f};
    static constexpr const char* SEND_NOTIFICATION = "SEND_NOTIFICATION";
    static constexpr const char* CLICK_NOTIFICATION = "CLICK_NOTIFICATION";

    explicit NotificationService(std::unique_ptr<INotificationCenter> center = CreateNotificationCenter());

    // Reports the device's delivery log to analytics, registers the channel
    // and reads the allowed hours and the daily count.
    void Initialize();
    bool IsInitialized() const { return _initializeDirtyFlag; }

    // On pause and quit: cancels what the last pause scheduled (a quit right
    // after a pause would schedule it a second time), builds the reminders,
    // fits them into the allowed hours, schedules them and stores their ids.
    // Nothing while notifications are off, the daily count is 0 or the
    // service is not initialised.
    void RunNotificationsLines();
    // On resume: clears the shown notifications, cancels the stored ids and
    // removes the key.
    void CancelNotificationsLines();
    void CancelNotification(std::int32_t id);
    // Adds to the notifications the next RunNotificationsLines schedules.
    void ScheduleNotification(GameNotification notification);
    // Moves each pending notification into the allowed hours, keeps the
    // highest priorities up to the daily count and spaces the rest of a day
    // by (last − first hour) / count whole hours, dropping those pushed past
    // the last hour; a lives notification keeps its time but is counted.
    void ValidateTimeIntervals();

    const std::vector<GameNotification>& PendingNotifications() const { return _pendingNotifications; }
    INotificationCenter& Center() const { return *_androidNotificationCenter; }

    // The picture suffix of an event's notification; null for other kinds.
    static const char* GetBackgroundViewEventType(GameEventsManager::EventType eventType);
    // The first start of a repeating event at or after now: the begin while it
    // lies ahead, else begin + k × period for the smallest whole k that
    // reaches now. None for a started event whose period is not positive.
    static std::optional<std::int64_t> NextEventStart(std::int64_t now, std::int64_t begin, std::int64_t period);

private:
    void SendAnalytics();
    void AddLivesNotification();
    void AddOfflineNotification(int days);
    void AddDailyBonusNotification();
    void AddEventNotification(GameEventsManager::EventType eventType);
    void CancelStoredNotifications();

    std::vector<GameNotification> _pendingNotifications;
    std::unique_ptr<INotificationCenter> _androidNotificationCenter;
    bool _initializeDirtyFlag = false;
    int _minHour = 0;
    int _maxHour = 0;
    int _maxCountPerDay = 0;
};

} // namespace Norvellan::Game
