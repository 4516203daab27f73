/*
 * Implements the notification centre for a platform that shows nothing. Channels and pending
 * notifications live in two vectors where an id occurs at most once, because registering or
 * scheduling first erases the entry with the same id. Each call that changes state also writes one
 * log line, built from the small text helpers at the top.
 */
#include "Game/Notifications/NotificationCenter.h"

#include "Core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace Norvellan::Game {

namespace {

constexpr const char* NOTIFICATION_CENTER_LOG_PREFIX = "NotificationCenter: ";

std::uint32_t NotificationCenterColorByte(float component)
{
    // Without the clamp a component above 1 would exceed 255 and spill into the neighbouring byte
    // of the packed colour.
    const float clamped = std::clamp(component, 0.0f, 1.0f);
    // Rounds to the nearest step: 0.5 gives 127.5 and so 128.
    return static_cast<std::uint32_t>(std::lround(clamped * 255.0f));
}

const char* NotificationCenterBool(bool value) { return value ? "true" : "false"; }

const char* NotificationCenterImportanceName(EImportance importance)
{
    switch (importance) {
    case EImportance::None:
        return "None";
    case EImportance::Low:
        return "Low";
    case EImportance::Default:
        return "Default";
    case EImportance::High:
        return "High";
    }
    // Reached only by a value outside the enumerators; RegisterChannel replaces such values before
    // it logs.
    return "Default";
}

void NotificationCenterLog(const std::string& line) { Engine::Log::Info(NOTIFICATION_CENTER_LOG_PREFIX + line); }

} // namespace

std::uint32_t AndroidNotification::PackedColor() const
{
    // Alpha takes the top byte, then red, green and blue: opaque red, with a and r at 1 and the
    // rest at 0, packs to 0xFFFF0000.
    return NotificationCenterColorByte(color.a) << 24 | NotificationCenterColorByte(color.r) << 16
        | NotificationCenterColorByte(color.g) << 8 | NotificationCenterColorByte(color.b);
}

std::unique_ptr<INotificationCenter> CreateNotificationCenter() { return std::make_unique<StubNotificationCenter>(); }

void StubNotificationCenter::Initialize()
{
    _initialized = true;
    NotificationCenterLog("initialized");
}

void StubNotificationCenter::RegisterChannel(const AndroidNotificationChannel& channel)
{
    // Both checks come before any change, so a rejected channel leaves the list as it was.
    if (channel.id.empty())
        throw std::invalid_argument("notification channel: the id is empty");
    if (channel.name.empty())
        throw std::invalid_argument("notification channel: the name is empty");
    AndroidNotificationChannel registered = channel;
    // The enum has a fixed underlying type and can hold any 32-bit number: an importance of 1, for
    // instance, matches no case and is registered as Default.
    switch (channel.importance) {
    case EImportance::None:
    case EImportance::Low:
    case EImportance::Default:
    case EImportance::High:
        break;
    default:
        registered.importance = EImportance::Default;
    }
    // Registering a known id again replaces its name and importance and moves it to the end of the
    // list.
    std::erase_if(_channels, [&](const AndroidNotificationChannel& known) { return known.id == registered.id; });
    _channels.push_back(registered);
    NotificationCenterLog("channel " + registered.id + " \"" + registered.name
                          + "\" importance=" + NotificationCenterImportanceName(registered.importance));
}

void StubNotificationCenter::ScheduleNotification(const AndroidNotification& notification)
{
    // The replaced entry loses its place: the new one goes to the back, which keeps the list in
    // scheduling order.
    std::erase_if(_pending, [&](const AndroidNotification& known) { return known.id == notification.id; });
    _pending.push_back(notification);
    NotificationCenterLog("schedule " + Describe(notification));
}

void StubNotificationCenter::CancelPendingNotification(std::int32_t id)
{
    // An id that is not pending removes nothing, yet the call is still logged.
    std::erase_if(_pending, [id](const AndroidNotification& known) { return known.id == id; });
    NotificationCenterLog("cancel id=" + std::to_string(id));
}

void StubNotificationCenter::CancelDisplayedNotifications()
{
    // No list of shown notifications exists here, so the call is only counted.
    ++_cancelDisplayedCount;
    NotificationCenterLog("cancel displayed");
}

std::string StubNotificationCenter::Describe(const AndroidNotification& n)
{
    char color[16];
    // The text is a hash sign and eight hex digits, ten characters with the terminator, which fits
    // the buffer.
    std::snprintf(color, sizeof color, "#%08X", static_cast<unsigned>(n.PackedColor()));
    auto text = [](const std::string& value) { return "\"" + value + "\""; };
    return "id=" + std::to_string(n.id) + " channelId=" + n.channelId + " title=" + text(n.title)
        + " textContent=" + text(n.textContent) + " smallIcon=" + n.smallIcon + " largeIcon=" + n.largeIcon
        + " timeToWait=" + std::to_string(n.timeToWait) + " showInterval=" + std::to_string(n.showInterval)
        + " enableLog=" + NotificationCenterBool(n.enableLog) + " noClearFlag=" + NotificationCenterBool(n.noClearFlag)
        + " color=" + color + " useCustomSmallView=" + NotificationCenterBool(n.useCustomSmallView)
        + " useTextWithCustomSmallView=" + NotificationCenterBool(n.useTextWithCustomSmallView)
        + " useLargeIconWithCustomSmallView=" + NotificationCenterBool(n.useLargeIconWithCustomSmallView)
        + " smallView=" + n.smallView + " smallViewBackground=" + n.smallViewBackground
        + " smallViewBackgroundElement=" + n.smallViewBackgroundElement
        + " smallViewIconElement=" + n.smallViewIconElement + " smallViewTitleElement=" + n.smallViewTitleElement
        + " smallViewDescriptionElement=" + n.smallViewDescriptionElement;
}

} // namespace Norvellan::Game
