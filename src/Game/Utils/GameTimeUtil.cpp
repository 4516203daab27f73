/*
 * Supplies the game's current time, an estimate of the server's time and the texts of durations. A
 * successful ping stores the server's lead over game time, and later queries add that lead to
 * GetTimestamp instead of asking again, until ResetCachedServerTime drops it. Sums that may leave
 * 32 bits go through saturating helpers. The texts take their unit labels from the loaded locale,
 * except the countdown, which needs none.
 */
#include "Game/Utils/GameTimeUtil.h"

#include "CommonCore/Server/RequestController.h"
#include "CommonCore/Server/Requests/PingRequest.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "Game/Debugging/DebugTools.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Helpers/NVExtension.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace Norvellan::Game {

namespace {

struct ServerTimeCache {
    // Needed beside the difference, because a difference of 0 is a valid result.
    bool cached = false;
    // Server time minus game time when it was learned, in seconds.
    std::int32_t difference = 0;
};

ServerTimeCache& Cache()
{
    static ServerTimeCache cache;
    return cache;
}

std::int32_t TimeHack()
{
    const Player* player = Player::Instance();
    const PlayerData* data = player ? player->GetData() : nullptr;
    return DebugTools::TimeHack(data);
}

const Locale::Time* TimeLabels()
{
    const LocaleLibrary* library = LocaleLibrary::Instance();
    const LocaleLibData* locale = library ? library->Locale() : nullptr;
    return locale ? &locale->shared.time : nullptr;
}

std::string Part(std::int32_t value, const std::string& label) { return std::to_string(value) + label; }

} // namespace

// A tester's offset may carry the clock past what an int holds: it stays at the edge.
std::int32_t TimeUtil::GetTimestamp()
{
    return Helpers::NVExtension::SumToInt32(Core::TimeUtil::GetTimestamp(), TimeHack());
}

void TimeUtil::ResetCachedServerTime() { Cache().cached = false; }

std::optional<std::int32_t> TimeUtil::CachedServerTime()
{
    if (!Cache().cached)
        return std::nullopt;
    // With a difference of 10 learned at game time 990, a query at 1050 gives 1060.
    return Helpers::NVExtension::SumToInt32(GetTimestamp(), Cache().difference);
}

// onDone is called unchecked on each path, so it must hold a callable. It may run before this
// method returns.
void TimeUtil::GetCachedServerTime(std::function<void(std::int32_t)> onDone, std::function<void()> onServerError)
{
    if (const std::optional<std::int32_t> known = CachedServerTime()) {
        onDone(*known);
        return;
    }
    if (!Core::InternetChecker::IsConnectionAvailable()) {
        onDone(-1);
        return;
    }
    auto ping = Core::PingRequest::Send(std::move(onServerError));
    if (!ping) {
        onDone(-1);
        return;
    }
    ping->Handle([onDone = std::move(onDone)](Core::RequestResult<Core::Response> result) {
        if (!result.isSuccess) {
            onDone(-1);
            return;
        }
        // Milliseconds since 1970, cut to 32 bits of seconds. A reply without
        // a time (0) tells nothing: caching it would put every timer in 1970.
        const auto serverTime = static_cast<std::int32_t>(static_cast<std::int64_t>(result.system.time / 1000));
        // -1 is the answer for failure, so a time that comes out as -1 cannot be told apart from
        // it and is not cached.
        if (result.system.time == 0 || serverTime == -1) {
            onDone(-1);
            return;
        }
        // The tester's offset is in both terms and cancels out unless a sum saturates: server
        // 1000, device 990 and offset 3600 give 4600 - 4590 = 10. CachedServerTime gets the offset
        // back through GetTimestamp.
        const std::int32_t shifted = Helpers::NVExtension::SumToInt32(serverTime, TimeHack());
        Cache().difference = Helpers::NVExtension::ClampToInt32(std::int64_t{shifted} - GetTimestamp());
        Cache().cached = true;
        onDone(shifted);
    });
}

std::string TimeUtil::SecondsToTimeString(std::int32_t seconds)
{
    // Stands in while no locale is loaded; being static, it outlives the reference bound to it.
    static const Locale::Time none;
    const Locale::Time& labels = TimeLabels() ? *TimeLabels() : none;
    const std::int32_t days = seconds / SECONDS_PER_DAY;
    const std::int32_t hours = seconds / SECONDS_PER_HOUR % HOURS_PER_DAY;
    const std::int32_t minutes = seconds / SECONDS_PER_MINUTE % MINUTES_PER_HOUR;
    const std::int32_t secs = seconds % SECONDS_PER_MINUTE;
    // From a day on, minutes and seconds are dropped: 93784 is 1 day, 2 hours, 3 minutes and 4
    // seconds, and shows days 1 and hours 26 % 24 = 2. Zero parts stay, so 3600 shows 1, 0 and 0.
    if (days >= 1)
        return Part(days, labels.days) + " " + Part(hours, labels.hours);
    if (seconds < SECONDS_PER_MINUTE)
        return Part(secs, labels.seconds);
    if (seconds < SECONDS_PER_HOUR)
        return Part(minutes, labels.minutes) + " " + Part(secs, labels.seconds);
    return Part(hours, labels.hours) + " " + Part(minutes, labels.minutes) + " " + Part(secs, labels.seconds);
}

std::string TimeUtil::CountdownText(std::int32_t seconds)
{
    seconds = std::max(seconds, 0);
    // Room enough: the largest input, 2147483647, gives "596523:14:07", 12 characters and the
    // terminator.
    char text[32];
    if (seconds >= SECONDS_PER_HOUR)
        std::snprintf(text, sizeof text, "%d:%02d:%02d", seconds / SECONDS_PER_HOUR,
                      seconds / SECONDS_PER_MINUTE % MINUTES_PER_HOUR, seconds % SECONDS_PER_MINUTE);
    else
        std::snprintf(text, sizeof text, "%d:%02d", seconds / SECONDS_PER_MINUTE, seconds % SECONDS_PER_MINUTE);
    return text;
}

std::string TimeUtil::GetShortTimeInHoursAndMin(std::int32_t timeInSeconds, bool showZeros, std::int32_t maxPartToShow)
{
    const Locale::Time* labels = TimeLabels();
    if (!labels)
        return {};
    return Core::TimeUtil::GetShortTimeInHoursAndMin({labels->seconds, labels->minutes, labels->hours, labels->days},
                                                     timeInSeconds, showZeros, maxPartToShow);
}

} // namespace Norvellan::Game
