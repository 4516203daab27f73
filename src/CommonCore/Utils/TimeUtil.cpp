/*
 * Reads the clock and time zone through one replaceable source and turns them into date-times,
 * stamps and texts. A local date-time is the UTC one with the zone offset added and the Local mark
 * set, and that mark tells ToLocalTime whether the offset is already in. The stamp functions read
 * the milliseconds alone and ignore the mark. Calendar texts all go through FormatDateTime, while
 * the duration texts split a plain count of seconds by division. The source pointer is shared by
 * the whole class, so SetTimeSource changes what later calls see.
 */
#include "CommonCore/Utils/TimeUtil.h"

#include "CommonCore/Utils/ITimeSource.h"
#include "Core/CompositeFormat.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>

namespace Norvellan::Core {

namespace {

class SystemTimeSource final : public ITimeSource {
public:
    std::int64_t UtcNowMilliseconds() const override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }

    std::int32_t UtcOffsetSeconds(std::int64_t utcMilliseconds) const override
    {
        // Rounds down rather than toward zero, so a moment before 1970 gets the second it lies in:
        // -1500 ms divides to -1 with remainder -500 and becomes -2.
        std::int64_t seconds = utcMilliseconds / 1000;
        if (utcMilliseconds % 1000 < 0)
            --seconds;
        const auto time = static_cast<std::time_t>(seconds);
        std::tm local{};
        // A moment the C library cannot convert counts as UTC, with offset 0.
        if (!localtime_r(&time, &local))
            return 0;
        return static_cast<std::int32_t>(local.tm_gmtoff);
    }
};

const SystemTimeSource SYSTEM_TIME_SOURCE;
// Never null: it starts at the system source and SetTimeSource swaps null for that one, so
// TimeSource can dereference it unchecked.
const ITimeSource* g_timeSource = &SYSTEM_TIME_SOURCE;

// Like the platform's conversion of an out-of-range count to a 32-bit integer.
std::int32_t ToStamp32(std::int64_t seconds)
{
    // Tested before the cast, with both ends allowed: 2147483647 is kept, 2147483648 becomes
    // -2147483648.
    if (seconds < std::numeric_limits<std::int32_t>::min() || seconds > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(seconds);
}

// At least two digits; a minus sign stands before them.
std::string TwoDigits(std::int64_t value)
{
    // The sign is taken off before padding, so that -5 gives "-05"; counted as a digit, the minus
    // would leave it at "-5".
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    if (digits.size() < 2)
        digits.insert(0, 1, '0');
    return negative ? "-" + digits : digits;
}

} // namespace

void TimeUtil::SetTimeSource(const ITimeSource* source)
{
    g_timeSource = source ? source : &SYSTEM_TIME_SOURCE;
}

const ITimeSource& TimeUtil::TimeSource()
{
    return *g_timeSource;
}

DateTime TimeUtil::UtcNow()
{
    return DateTime::FromUnixMilliseconds(TimeSource().UtcNowMilliseconds(), EDateTimeKind::Utc);
}

DateTime TimeUtil::Local()
{
    return ToLocalTime(UtcNow());
}

DateTime TimeUtil::ToLocalTime(const DateTime& dateTime)
{
    // A local date-time already contains the offset; adding it again would shift it twice.
    if (dateTime.Kind() == EDateTimeKind::Local)
        return dateTime;
    const std::int64_t utc = dateTime.UnixMilliseconds();
    // Like the platform's conversion, a result past either end of the calendar
    // stays at that end: the zero date-time seen west of UTC must not throw.
    const std::int64_t local = std::clamp(utc + std::int64_t{TimeSource().UtcOffsetSeconds(utc)} * 1000,
                                          DateTime::MIN_UNIX_MILLISECONDS, DateTime::MAX_UNIX_MILLISECONDS);
    return DateTime::FromUnixMilliseconds(local, EDateTimeKind::Local);
}

std::int32_t TimeUtil::GetTimestamp()
{
    return GetTimestamp(UtcNow());
}

std::int32_t TimeUtil::GetTimestamp(const DateTime& dateTime)
{
    // Integer division truncates toward zero.
    return ToStamp32((dateTime.UnixMilliseconds() - UNIX_EPOCH.UnixMilliseconds()) / 1000);
}

std::int32_t TimeUtil::GetLocalTimestamp()
{
    // Works because GetTimestamp ignores the Local mark: two hours east of UTC the result is 7200
    // above GetTimestamp().
    return GetTimestamp(Local());
}

std::int64_t TimeUtil::GetTimestampInMilliseconds()
{
    return GetTimestampInMilliseconds(UtcNow());
}

std::int64_t TimeUtil::GetTimestampInMilliseconds(const DateTime& dateTime)
{
    return dateTime.UnixMilliseconds() - UNIX_EPOCH.UnixMilliseconds();
}

DateTime TimeUtil::GetUtcDateTime(double timestamp)
{
    return UNIX_EPOCH.AddSeconds(timestamp);
}

DateTime TimeUtil::TimestampToDateTime(double timestamp)
{
    return ToLocalTime(UNIX_EPOCH.AddSeconds(timestamp));
}

DateTime TimeUtil::FromSecondsTimeStamp(const DateTime& time, std::int32_t stamp)
{
    return ToLocalTime(time.AddSeconds(stamp));
}

bool TimeUtil::IsSameDay(double seconds1, double seconds2)
{
    // Both stamps are made local first, so the day changes at the device's midnight: at UTC+2,
    // stamps 79199 and 79200 are on different days.
    const DateTime a = TimestampToDateTime(seconds1);
    const DateTime b = TimestampToDateTime(seconds2);
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

void TimeUtil::MissNightTime(std::int32_t& seconds)
{
    const std::int64_t now = TimeSource().UtcNowMilliseconds();
    const std::int64_t offset = TimeSource().UtcOffsetSeconds(now);
    // The offset read for the present moment is applied to the target as well. It is held in 64
    // bits, so the sum and the product by 1000 do not overflow.
    const DateTime target = DateTime::FromUnixMilliseconds(now + (seconds + offset) * 1000, EDateTimeKind::Local);
    const int hour = target.Hour();
    if (hour >= 11 && hour <= 21)
        return;
    // 35 is 24 + 11, for a morning on the next day. A target of 23:20:15 gets 12 hours less 20
    // minutes and lands on 11:00:15; one of 03:40 gets 8 hours less 40 minutes.
    const int hoursToMorning = hour >= 22 ? 35 - hour : 11 - hour;
    // Always later: a morning past the longest delay is held to it.
    const std::int64_t moved
        = std::int64_t{seconds} + hoursToMorning * SECONDS_PER_HOUR - target.Minute() * SECONDS_PER_MINUTE;
    seconds = static_cast<std::int32_t>(std::min<std::int64_t>(moved, std::numeric_limits<std::int32_t>::max()));
}

std::string TimeUtil::SecondsToTime(std::int32_t seconds, bool showDays, bool showHours, bool showMinutes, bool showSeconds)
{
    // Components carry the sign of the whole duration.
    const std::int64_t total = seconds;
    // The days are the full quotient and the other parts are remainders, so hiding a part does not
    // add it to the next: 93784 is 1, 2, 3 and 4, and without days the text is still "02:03:04".
    const std::int64_t parts[] = {
        total / SECONDS_PER_DAY,
        total / SECONDS_PER_HOUR % HOURS_PER_DAY,
        total / SECONDS_PER_MINUTE % MINUTES_PER_HOUR,
        total % SECONDS_PER_MINUTE,
    };
    const bool shown[] = {showDays, showHours, showMinutes, showSeconds};
    std::string text;
    for (int i = 0; i < 4; ++i) {
        if (!shown[i])
            continue;
        text += TwoDigits(parts[i]);
        if (i < 3)
            text += ':';
    }
    // A colon follows each shown part but the seconds, so "01:02:" is cut to "01:02". With no part
    // chosen the text is empty, hence the first test.
    while (!text.empty() && text.back() == ':')
        text.pop_back();
    return text;
}

std::string TimeUtil::FormatDateTime(std::string_view format, const DateTime& dateTime)
{
    return Engine::CompositeFormat(format, {std::to_string(dateTime.Year()), TwoDigits(dateTime.Month()), TwoDigits(dateTime.Day()),
                                       TwoDigits(dateTime.Hour()), TwoDigits(dateTime.Minute()), TwoDigits(dateTime.Second())});
}

std::string TimeUtil::GetDateFormat()
{
    return FormatDateTime("{0}-{1}-{2}", UtcNow());
}

std::string TimeUtil::GetDateTimeFormat(std::string_view format)
{
    return FormatDateTime(format, UtcNow());
}

DateTime TimeUtil::StampBase(std::int64_t stamp, bool milliseconds, EDateTimeKind kind)
{
    const DateTime base = DateTime::FromUnixMilliseconds(0, kind);
    // The seconds pass through a double, which holds whole numbers exactly up to 2^53.
    return milliseconds ? base.AddMilliseconds(stamp) : base.AddSeconds(static_cast<double>(stamp));
}

std::string TimeUtil::GetDateFormat(std::int64_t stamp, bool milliseconds)
{
    return FormatDateTime("{0}-{1}-{2}", StampBase(stamp, milliseconds, EDateTimeKind::Unspecified));
}

std::string TimeUtil::GetDateTimeFormat(std::int64_t stamp, bool milliseconds, std::string_view format, EDateTimeKind dateTimeKind)
{
    return FormatDateTime(format, StampBase(stamp, milliseconds, dateTimeKind));
}

std::string TimeUtil::GetShortTimeInHoursAndMin(const Time& time, std::int32_t timeInSeconds, bool showZeros, std::int32_t maxPartToShow)
{
    std::int32_t s = timeInSeconds;
    std::string text;
    int count = 0;

    // Each part written is taken out of s before the next is worked out. A negative duration
    // without showZeros passes no test below and gives an empty text.
    const std::int32_t days = s / SECONDS_PER_DAY;
    if (days > 0 || showZeros) {
        text += std::to_string(days) + time.days;
        s %= SECONDS_PER_DAY;
        count = 1;
    }
    const std::int32_t hours = s / SECONDS_PER_HOUR;
    if (hours > 0 || showZeros) {
        // The limit counts parts written, not units passed over: 90061 with a limit of 2 stops
        // after 1 day and 1 hour, while 3605 gives 1 hour and 5 seconds because the zero minutes
        // take no place.
        if (count >= maxPartToShow)
            return text;
        text += std::to_string(hours) + time.hours;
        s %= SECONDS_PER_HOUR;
        ++count;
    }
    const std::int32_t minutes = s / SECONDS_PER_MINUTE;
    if (minutes > 0 || showZeros) {
        if (count >= maxPartToShow)
            return text;
        text += std::to_string(minutes) + time.minutes;
        s %= SECONDS_PER_MINUTE;
        ++count;
    }
    if (count < maxPartToShow && (s > 0 || showZeros))
        text += std::to_string(s) + time.seconds;
    return text;
}

} // namespace Norvellan::Core
