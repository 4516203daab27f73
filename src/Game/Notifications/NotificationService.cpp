/*
 * Turns the player's state and the libraries into local reminders. Initialize reads the allowed
 * hours and the daily cap and must run first. RunNotificationsLines then withdraws the stored ids,
 * lets each Add method queue at most one reminder per call in _pendingNotifications, fits the
 * queue into the hours and the cap, hands it to the notification centre and saves the new ids.
 * CancelNotificationsLines uses that saved list to withdraw them again. Waits are seconds from
 * now; days and hours are worked out on the device's clock.
 */
#include "Game/Notifications/NotificationService.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Utils/ITimeSource.h"
#include "CommonCore/Utils/TimeUtil.h"
#include "Core/CompositeFormat.h"
#include "Core/Log.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Analytics/NotificationData.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Catalogues/EventLibrary.h"
#include "Game/Library/Catalogues/NotificationLibrary.h"
#include "Game/Player/Controllers/DailyBonusController.h"
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Player/Player.h"
#include "Game/Settings/SettingsController.h"
#include "Game/Storages/GamePrefsStorage.h"
#include "Game/Storages/GameStorageController.h"
#include "Game/Utils/GameTimeUtil.h"
#include "Helpers/NVExtension.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <limits>
#include <sstream>
#include <string>
#include <utility>

namespace Norvellan::Game {

namespace {

constexpr std::int64_t NOTIFICATION_MS_PER_HOUR = 3'600'000;
constexpr std::int64_t NOTIFICATION_MS_PER_DAY = 86'400'000;
constexpr const char* NOTIFICATION_SMALL_VIEW = "notification_small_view";
constexpr const char* NOTIFICATION_SMALL_VIEW_ELEMENT = "notification_background";

// The event types RunNotificationsLines announces. A type added here also needs a name in
// GetBackgroundViewEventType.
constexpr std::array<GameEventsManager::EventType, 6> NOTIFICATION_EVENT_TYPES{
    GameEventsManager::EventType::ThreeBoxes, GameEventsManager::EventType::Bonsay,
    GameEventsManager::EventType::Hardcore,   GameEventsManager::EventType::Paint,
    GameEventsManager::EventType::MysteryCase, GameEventsManager::EventType::Jackpot,
};

// Rounds towards minus infinity where plain division rounds towards zero: -1 divided by a day
// gives -1, not 0, so a local time before the epoch still falls in the day that contains it.
std::int64_t NotificationFloorDiv(std::int64_t value, std::int64_t divisor)
{
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// A moment already past becomes a wait of 0, and one too far off for 32 bits becomes the largest
// wait instead of wrapping to a negative one.
std::int32_t NotificationClampSeconds(std::int64_t seconds)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<std::int32_t>::max()));
}

// "dd/MM/yyyy HH:mm:ss" of a local wall-clock time.
std::string NotificationShowTimeText(std::int64_t localMs)
{
    const Core::DateTime time = Core::DateTime::FromUnixMilliseconds(localMs, Core::EDateTimeKind::Local);
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", time.Day(), time.Month(), time.Year(),
                  time.Hour(), time.Minute(), time.Second());
    return text;
}

std::int64_t NotificationUtcNowMs()
{
    return Core::TimeUtil::TimeSource().UtcNowMilliseconds();
}

// The device's wall clock at a UTC moment, by the offset of that moment: a
// daylight-saving change between now and then moves the clock.
std::int64_t NotificationLocalMs(std::int64_t utcMs)
{
    return utcMs + std::int64_t{Core::TimeUtil::TimeSource().UtcOffsetSeconds(utcMs)} * 1000;
}

// The UTC moment of a wall-clock time; one the clock skips over counts by the
// offset before the change, one it shows twice is its first showing.
std::int64_t NotificationUtcMs(std::int64_t localMs)
{
    // The offsets a day either side are those before and after a change near
    // it; a reading holds when its moment has that offset. (Read as UTC, the
    // time itself would fall after a change west of UTC, before it east.)
    const Core::ITimeSource& zone = Core::TimeUtil::TimeSource();
    // Reads the wall-clock time with the offset in force at aroundMs and reports whether that
    // offset also applies at the resulting moment.
    const auto reading = [&](std::int64_t aroundMs) {
        const std::int32_t offset = zone.UtcOffsetSeconds(aroundMs);
        const std::int64_t utcMs = localMs - std::int64_t{offset} * 1000;
        return std::pair{utcMs, zone.UtcOffsetSeconds(utcMs) == offset};
    };
    const auto [beforeMs, beforeHolds] = reading(localMs - NOTIFICATION_MS_PER_DAY);
    const auto [afterMs, afterHolds] = reading(localMs + NOTIFICATION_MS_PER_DAY);
    // Say the clock jumps from UTC+1 to UTC+2 at 02:00. For 12:00 that day only the later reading
    // holds, giving 10:00 UTC. For the skipped 02:30 neither holds, and the earlier offset gives
    // 01:30 UTC, shown as 03:30. When both hold, the earlier reading is the first showing or
    // simply the same moment.
    return afterHolds && !beforeHolds ? afterMs : beforeMs;
}

// The shared look, one text picked at random, and the item's priority and
// clear flag. None when the item is missing or has no text.
std::optional<GameNotification> NotificationFromItem(const std::string& name)
{
    const NotificationLibrary* library = NotificationLibrary::Instance();
    const NotificationLibItem* item = library ? library->GetItemByIdentifier(name) : nullptr;
    if (!item || item->text.empty())
        return std::nullopt;
    const NotificationLibItem::Text text = Helpers::NVExtension::GetRandomElement(item->text);
    GameNotification notification;
    // The id belongs to the chosen text, not to the item, so two runs can schedule the same
    // reminder under different ids. Withdrawing it therefore relies on the saved id list and not
    // on the item's name.
    notification.Id = text.uniqId;
    notification.Title = text.title;
    notification.TextContent = text.message;
    notification.Priority = item->priority;
    notification.ClearFlag = item->clearFlag;
    notification.ChannelId = NotificationService::CHANNEL_ID;
    notification.EnableLog = true;
    notification.Color = NotificationService::COLOR;
    return notification;
}

// The background picture varies by reminder, while the view and the element it is drawn into are
// the same for each caller.
void NotificationUseSmallView(GameNotification& notification, std::string background)
{
    notification.UseCustomSmallView = true;
    notification.SmallView = NOTIFICATION_SMALL_VIEW;
    notification.SmallViewBackground = std::move(background);
    notification.SmallViewBackgroundElement = NOTIFICATION_SMALL_VIEW_ELEMENT;
}

// Copies field by field, so a field added to both structs must be added here too. Type and
// Priority have no counterpart on the device; they matter only to ValidateTimeIntervals, which has
// run by then.
AndroidNotification NotificationToPlatform(const GameNotification& n)
{
    AndroidNotification platform;
    platform.id = n.Id;
    platform.channelId = n.ChannelId;
    platform.title = n.Title;
    platform.textContent = n.TextContent;
    platform.smallIcon = n.SmallIcon;
    platform.largeIcon = n.LargeIcon;
    platform.timeToWait = n.TimeToWait;
    platform.showInterval = n.ShowInterval;
    platform.enableLog = n.EnableLog;
    platform.noClearFlag = n.ClearFlag;
    platform.color = n.Color;
    platform.useCustomSmallView = n.UseCustomSmallView;
    platform.useTextWithCustomSmallView = n.UseTextWithCustomSmallView;
    platform.useLargeIconWithCustomSmallView = n.UseLargeIconWithCustomSmallView;
    platform.smallView = n.SmallView;
    platform.smallViewBackground = n.SmallViewBackground;
    platform.smallViewBackgroundElement = n.SmallViewBackgroundElement;
    platform.smallViewIconElement = n.SmallViewIconElement;
    platform.smallViewTitleElement = n.SmallViewTitleElement;
    platform.smallViewDescriptionElement = n.SmallViewDescriptionElement;
    return platform;
}

// The ids under the key; entries that are not whole numbers are skipped.
std::vector<std::int32_t> NotificationStoredIds(Core::IStorage& storage)
{
    std::vector<std::int32_t> ids;
    // The callback fills a local vector by reference, so this relies on Load calling it before it
    // returns. A failed or empty read gives no ids.
    storage.Load(NotificationService::SAVE_KEY, [&ids](const Core::ReadResult& result) {
        if (!result.IsSuccess() || !result.Data())
            return;
        std::istringstream text(*result.Data());
        std::string entry;
        while (std::getline(text, entry, ',')) {
            std::int32_t id = 0;
            const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), id);
            // The number must take up the whole entry: "12,x,7a,9" gives 12 and 9.
            if (error == std::errc() && end == entry.data() + entry.size() && !entry.empty())
                ids.push_back(id);
        }
    });
    return ids;
}

} // namespace

// A null centre is replaced by the platform's own, so the other methods use the pointer without a
// check.
NotificationService::NotificationService(std::unique_ptr<INotificationCenter> center)
    : _androidNotificationCenter(center ? std::move(center) : CreateNotificationCenter())
{
}

void NotificationService::Initialize()
{
    SendAnalytics();
    _androidNotificationCenter->Initialize();
    _androidNotificationCenter->RegisterChannel(AndroidNotificationChannel(CHANNEL_ID, CHANNEL_NAME, CHANNEL_IMPORTANCE));
    // Cleared first so that a repeated call without settings does not keep the old limits. A cap
    // of 0 makes RunNotificationsLines return at once.
    _minHour = 0;
    _maxHour = 0;
    _maxCountPerDay = 0;
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    if (client && client->notification) {
        const ControlClient::NotificationControls& settings = *client->notification;
        // Without both hours there is no range to fit into: nothing is scheduled.
        if (settings.scheduleRange.size() >= 2) {
            // Hours of the device's day, the first the earliest and the second the latest time to
            // show a reminder; entries after these two are ignored.
            _minHour = settings.scheduleRange[0];
            _maxHour = settings.scheduleRange[1];
            // A negative count is no count: scheduling stays off.
            _maxCountPerDay = std::max(settings.maxCountPerDay, 0);
        } else if (settings.maxCountPerDay != 0) {
            // Warns only when a cap was configured, since a cap of 0 schedules nothing anyway.
            Core::Debug::LogWarning("[NotificationService]: notification.scheduleRange needs two hours; none scheduled");
        }
    }
    // Set last: running the lines and cancelling do nothing until the centre is initialised and
    // the channel registered.
    _initializeDirtyFlag = true;
}

void NotificationService::SendAnalytics()
{
    for (const std::string& entry : _androidNotificationCenter->GetDeliveryLog()) {
        Core::Debug::Log("[NotificationService]: Recieved notification - " + entry);
        // "send.12" splits into the kind "send" and the id text "12"; an entry without a dot is
        // logged but not reported.
        const std::size_t dot = entry.find('.');
        if (dot == std::string::npos)
            continue;
        const std::string kind = entry.substr(0, dot);
        const std::string idText = entry.substr(dot + 1);
        std::int32_t id = 0;
        const auto [end, error] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
        // A partly numeric id such as "4x" stops before the end of the text and is skipped, as is
        // an empty one.
        if (error != std::errc() || end != idText.data() + idText.size() || idText.empty())
            continue;
        if (kind == SendNotificationData::TYPE) {
            SendNotificationData data(id, SEND_NOTIFICATION);
            GameAnalyticsController::LogEvent(data);
        } else if (kind == ClickNotificationData::TYPE) {
            ClickNotificationData data(id, CLICK_NOTIFICATION);
            GameAnalyticsController::LogEvent(data);
        }
    }
}

void NotificationService::RunNotificationsLines()
{
    Player* player = Player::Instance();
    // With notifications switched off this returns before the cancelling below, so it withdraws
    // nothing; that is left to CancelNotificationsLines.
    if (!player || !player->Settings() || !player->Settings()->IsNotificationsEnabled() || _maxCountPerDay == 0
        || !_initializeDirtyFlag)
        return;
    // Must come before the new list is saved. The saved ids are the record of the last run, and
    // texts picked anew may carry other ids, so scheduling alone would not replace the old
    // reminders.
    CancelStoredNotifications();

    AddLivesNotification();
    for (const int days : {7, 14, 21})
        AddOfflineNotification(days);
    AddDailyBonusNotification();
    for (const GameEventsManager::EventType eventType : NOTIFICATION_EVENT_TYPES)
        AddEventNotification(eventType);

    // Runs once the queue is complete, because the cap and the spacing depend on which reminders
    // share a day. It changes waits and drops entries, so nothing may be scheduled before it.
    ValidateTimeIntervals();

    // Serves the logged show time only; the centre receives the relative wait.
    const std::int64_t nowMs = NotificationUtcNowMs();
    std::string ids;
    for (const GameNotification& notification : _pendingNotifications) {
        Core::Debug::LogFormat(
            "Try to schedule notification id {0}, show time = {1}", notification.Id,
            NotificationShowTimeText(NotificationLocalMs(nowMs + std::int64_t{notification.TimeToWait} * 1000)));
        _androidNotificationCenter->ScheduleNotification(NotificationToPlatform(notification));
        // Ids 5 and 8 become "5,8", the form NotificationStoredIds reads back.
        ids += (ids.empty() ? "" : ",") + std::to_string(notification.Id);
    }
    // With nothing scheduled no list is written; the old key was already removed by
    // CancelStoredNotifications.
    if (Core::IStorage* storage = GameStorageController::LocalStorage(); storage && !ids.empty())
        storage->Save(SAVE_KEY, ids);
    // The queue lasts for one run; left filled, its entries would be scheduled again with waits
    // counted from an earlier moment.
    _pendingNotifications.clear();
}

void NotificationService::CancelNotificationsLines()
{
    if (!_initializeDirtyFlag)
        return;
    // Takes down what is already shown; the stored ids then cover what is still waiting.
    _androidNotificationCenter->CancelDisplayedNotifications();
    CancelStoredNotifications();
}

void NotificationService::CancelStoredNotifications()
{
    Core::IStorage* storage = GameStorageController::LocalStorage();
    // The ids are known only from storage, so without it there is nothing to cancel by.
    if (!storage)
        return;
    for (const std::int32_t id : NotificationStoredIds(*storage))
        _androidNotificationCenter->CancelPendingNotification(id);
    // Removed after the ids are read, so a second call finds an empty list and cancels nothing.
    storage->Remove(SAVE_KEY);
}

void NotificationService::CancelNotification(std::int32_t id)
{
    if (_initializeDirtyFlag)
        _androidNotificationCenter->CancelPendingNotification(id);
}

// Only queues. The reminder reaches the centre in RunNotificationsLines, and may be moved or
// dropped there first.
void NotificationService::ScheduleNotification(GameNotification notification)
{
    _pendingNotifications.push_back(std::move(notification));
}

void NotificationService::AddLivesNotification()
{
    const Player* player = Player::Instance();
    const LiveController* lives = player ? player->Lives.get() : nullptr;
    // Full lives need no reminder.
    if (!lives || lives->IsFull())
        return;
    std::optional<GameNotification> notification = NotificationFromItem("lives.respawn");
    if (!notification)
        return;
    std::int64_t wait = lives->GetTimeToAutoIncrement(false);
    // The first missing life uses the time left on the running timer, each further one a whole
    // period. With 3 missing, 600 seconds left and a period of 1800, the wait is 600 + 2 * 1800 =
    // 4200 seconds. Without library settings the period counts as 0.
    if (const std::int32_t missing = lives->CountToFull(); missing > 1) {
        const ControlLibrary* control = ControlLibrary::Instance();
        const ControlClient* client = control ? control->Client() : nullptr;
        const std::int64_t period = client && client->lives ? client->lives->autoIncrementTime : 0;
        wait += (missing - 1) * period;
    }
    // Exempts the reminder from the spacing in ValidateTimeIntervals, though not from the allowed
    // hours or the daily cap.
    notification->Type = NotificationType::Lives;
    notification->TimeToWait = NotificationClampSeconds(wait);
    notification->SmallIcon = "heart_w";
    NotificationUseSmallView(*notification, "full_lives");
    ScheduleNotification(std::move(*notification));
}

void NotificationService::AddOfflineNotification(int days)
{
    // For 7 days the library item is "offline.7d" and the wait 604800 seconds.
    std::optional<GameNotification> notification = NotificationFromItem(Engine::CompositeFormat("offline.{0}d", {days}));
    if (!notification)
        return;
    notification->TimeToWait = days * Core::TimeUtil::SECONDS_PER_DAY;
    notification->SmallIcon = "key_w";
    notification->LargeIcon = "key";
    ScheduleNotification(std::move(*notification));
}

void NotificationService::AddDailyBonusNotification()
{
    const Player* player = Player::Instance();
    // No reminder unless the controller exists and its current item is above 0.
    if (!player || !player->DailyBonus || player->DailyBonus->CurrentLibItem() <= 0)
        return;
    std::optional<GameNotification> notification = NotificationFromItem("dailyBonus.nextDay");
    if (!notification)
        return;
    // One second before the next local midnight.
    const std::int64_t nowMs = NotificationUtcNowMs();
    // Counted in local days: at 15:00:00 on the device's clock the target is 23:59:59, a wait of
    // 32399 seconds unless the clock changes in between.
    const std::int64_t lastSecondMs
        = NotificationFloorDiv(NotificationLocalMs(nowMs), NOTIFICATION_MS_PER_DAY) * NOTIFICATION_MS_PER_DAY
          + NOTIFICATION_MS_PER_DAY - 1000;
    std::int64_t wait = (NotificationUtcMs(lastSecondMs) - nowMs) / 1000;
    // The bonus comes back on the server's next UTC day after its pickup: far
    // from UTC the device's midnight, and the morning after it, come first.
    const DailyBonusController& daily = *player->DailyBonus;
    // A server time of 0 or a missing slice leaves the wait at the local estimate.
    if (const std::uint64_t serverMs = daily.ServerTimeMs(); serverMs != 0 && daily.Slice()) {
        // A negative pickup time is raised to 0 first, as the cast to unsigned would turn it into
        // a huge day number.
        const auto pickupDay = static_cast<std::uint64_t>(std::max<std::int64_t>(0, daily.Slice()->lastPickupTime))
                               / NOTIFICATION_MS_PER_DAY;
        // A pickup at any hour of UTC day 100 brings the bonus back at the start of day 101.
        const std::uint64_t backMs = (pickupDay + 1) * NOTIFICATION_MS_PER_DAY;
        // The comparison keeps the unsigned subtraction from wrapping. Adding 999 rounds up, so
        // 1500 ms left gives 2 seconds and the reminder does not come before the bonus. The later
        // of the two waits wins.
        if (backMs > serverMs)
            wait = std::max(wait, static_cast<std::int64_t>((backMs - serverMs + 999) / 1000));
    }
    notification->TimeToWait = NotificationClampSeconds(wait);
    notification->SmallIcon = "key_w";
    NotificationUseSmallView(*notification, "daily_chest");
    ScheduleNotification(std::move(*notification));
}

void NotificationService::AddEventNotification(GameEventsManager::EventType eventType)
{
    const char* type = GameEventsManager::GetEventType(eventType);
    const EventLibrary* events = EventLibrary::Instance();
    Player* player = Player::Instance();
    const EventLibItem* item = type && events ? events->GetItemByType(type) : nullptr;
    // Events missing from the library, and those whose targeting leaves the player out, get no
    // reminder.
    if (!item || !player || !player->CheckTargeting(item->targeting))
        return;
    std::optional<GameNotification> notification = NotificationFromItem(std::string("event.") + type + ".start");
    if (!notification)
        return;
    const std::int64_t now = Core::TimeUtil::GetTimestamp();
    // The library holds milliseconds; the timestamp it is compared with is in seconds.
    const std::int64_t begin = static_cast<std::int64_t>(item->event.begin / 1000);
    // An item without an iteration runs once: once begun it starts no more
    // runs, and its begin is announced once.
    const std::int64_t period
        = item->event.iteration < 0 ? 0 : std::int64_t{item->event.duration} + item->event.iteration;
    // Empty when a one-off event has already begun.
    const std::optional<std::int64_t> start = NextEventStart(now, begin, period);
    if (!start)
        return;
    notification->TimeToWait = NotificationClampSeconds(*start - now);
    // A one-off event has period 0, which means the reminder is shown once; otherwise it repeats
    // with each run.
    notification->ShowInterval = NotificationClampSeconds(period);
    notification->SmallIcon = "key_w";
    // GetBackgroundViewEventType must have a name for the type: it returns null for others, and
    // null cannot be appended to a string. The types in NOTIFICATION_EVENT_TYPES are all covered.
    NotificationUseSmallView(*notification, std::string("event_") + GetBackgroundViewEventType(eventType));
    ScheduleNotification(std::move(*notification));
}

std::optional<std::int64_t> NotificationService::NextEventStart(std::int64_t now, std::int64_t begin,
                                                               std::int64_t period)
{
    // The first start still counts when it is exactly now, giving a wait of 0.
    if (now <= begin)
        return begin;
    if (period <= 0)
        return std::nullopt;
    // Whole numbers throughout: a float's 24 bits would round the elapsed
    // seconds of a long-running event and miss the start by up to a period.
    const std::int64_t runs = (now - begin + period - 1) / period;
    // The division rounds up to the next start. With begin 1000, period 300 and now 1650, runs is
    // 949 / 300 = 3 and the start is 1900. With now 1600 it is 2, and the start is now itself.
    return begin + runs * period;
}

// Works in three passes: move each reminder into the allowed hours and group by day, then cap and
// space each day, then rebuild the queue without the dropped ones.
void NotificationService::ValidateTimeIntervals()
{
    // Also keeps the gap computation below from dividing by 0.
    if (_maxCountPerDay <= 0)
        return;
    // Show moments in UTC; days and hours on the device's clock at each of them.
    const std::int64_t nowMs = NotificationUtcNowMs();
    const std::int64_t minMs = _minHour * NOTIFICATION_MS_PER_HOUR;
    const std::int64_t maxMs = _maxHour * NOTIFICATION_MS_PER_HOUR;

    // The groups point into _pendingNotifications, so that vector must not grow, shrink or be
    // reordered until the kept list is built.
    struct DayGroup {
        std::int64_t dayStartMs;
        std::vector<GameNotification*> notifications;
    };
    std::vector<DayGroup> groups;
    for (GameNotification& notification : _pendingNotifications) {
        const std::int64_t showMs = NotificationLocalMs(nowMs + std::int64_t{notification.TimeToWait} * 1000);
        std::int64_t dayStartMs = NotificationFloorDiv(showMs, NOTIFICATION_MS_PER_DAY) * NOTIFICATION_MS_PER_DAY;
        const std::int64_t timeOfDayMs = showMs - dayStartMs;
        bool moved = false;
        // With hours 9 to 21, a reminder at 23:30 moves to 09:00 the next day and one at 07:00 to
        // 09:00 the same day. One at exactly 21:00 stays.
        if (timeOfDayMs > maxMs) {
            dayStartMs += NOTIFICATION_MS_PER_DAY;
            moved = true;
        } else if (timeOfDayMs < minMs) {
            moved = true;
        }
        // The target hour is turned back into a UTC moment by its own offset, so a clock change
        // before it does not shift the shown hour.
        if (moved)
            notification.TimeToWait = NotificationClampSeconds((NotificationUtcMs(dayStartMs + minMs) - nowMs) / 1000);
        // Looked up after the move, so a late reminder counts towards the cap of the day it will
        // be shown.
        auto group = std::ranges::find(groups, dayStartMs, &DayGroup::dayStartMs);
        if (group == groups.end())
            group = groups.insert(groups.end(), DayGroup{dayStartMs, {}});
        group->notifications.push_back(&notification);
    }

    // Dropped reminders are only flagged here, since erasing them at once would shift the elements
    // the groups point to.
    std::vector<bool> removed(_pendingNotifications.size(), false);
    auto remove = [&](const GameNotification* notification) {
        // The distance from the start of the vector is the reminder's index.
        removed[static_cast<std::size_t>(notification - _pendingNotifications.data())] = true;
    };
    // Wide: a library range from the int bottom to its top spans more hours than an int holds.
    const std::int64_t gapSeconds
        = (std::int64_t{_maxHour} - _minHour) / _maxCountPerDay * Core::TimeUtil::SECONDS_PER_HOUR;
    // The gap shares the range out by the cap in whole hours: 9 to 21 with a cap of 3 gives 4
    // hours, or 14400 seconds, while 9 to 19 gives 3 hours, the remainder being lost.
    for (DayGroup& group : groups) {
        std::vector<GameNotification*>& day = group.notifications;
        // Highest priority first, so the cut below takes the least important. Equal priorities
        // keep the order they were queued in, which favours the one added earlier.
        std::ranges::stable_sort(day, std::ranges::greater{}, &GameNotification::Priority);
        if (day.size() > static_cast<std::size_t>(_maxCountPerDay)) {
            std::for_each(day.begin() + _maxCountPerDay, day.end(), remove);
            day.resize(static_cast<std::size_t>(_maxCountPerDay));
        }
        // Back to time order, because the spacing below works from each reminder to the one after
        // it.
        std::ranges::stable_sort(day, std::ranges::less{}, &GameNotification::TimeToWait);
        const GameNotification* previous = nullptr;
        for (GameNotification* notification : day) {
            // The day's first reminder and the lives reminder keep their time.
            if (previous && notification->Type != NotificationType::Lives) {
                // Replaces the reminder's own time, whether that was earlier or later: after one
                // at 1000 seconds and with a gap of 14400, the next is set to 15400.
                notification->TimeToWait = NotificationClampSeconds(std::int64_t{previous->TimeToWait} + gapSeconds);
                if (NotificationLocalMs(nowMs + std::int64_t{notification->TimeToWait} * 1000)
                    > group.dayStartMs + maxMs)
                    remove(notification);
            }
            // Set even when the reminder was just dropped or is a lives one, so the next is spaced
            // from that time.
            previous = notification;
        }
    }
    // Keeps the queue order, not the day or time order of the groups.
    std::vector<GameNotification> kept;
    kept.reserve(_pendingNotifications.size());
    for (std::size_t i = 0; i < _pendingNotifications.size(); ++i)
        if (!removed[i])
            kept.push_back(std::move(_pendingNotifications[i]));
    _pendingNotifications = std::move(kept);
}

// Gives the last part of the background's name, which AddEventNotification puts after "event_".
const char* NotificationService::GetBackgroundViewEventType(GameEventsManager::EventType eventType)
{
    switch (eventType) {
    case GameEventsManager::EventType::ThreeBoxes:
        return "three_precious_boxes";
    case GameEventsManager::EventType::Bonsay:
        return "bonsay";
    case GameEventsManager::EventType::Hardcore:
        return "hardcore";
    case GameEventsManager::EventType::Paint:
        return "winstreak";
    case GameEventsManager::EventType::MysteryCase:
        return "mystery_case";
    case GameEventsManager::EventType::Jackpot:
        return "jackpot";
    case GameEventsManager::EventType::WinstreakGarden:
        return "garden";
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Game
