#pragma once

#include "CommonCore/Utils/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Norvellan::Core {

class ITimeSource;

// Device time in the game's units (Unix stamps in whole seconds or in
// milliseconds), conversions between stamps and date-times, and the texts of
// dates, clock times and durations. Texts use the invariant digits whatever the
// machine's locale; the fields of stamp texts are those of the stamp in UTC,
// whatever the device's time zone. Static members only; the game's time utility
// derives from it.
class TimeUtil {
public:
    // Labels appended directly after the numbers of a short duration text, so
    // any spacing is part of the label.
    struct Time {
        std::string seconds;
        std::string minutes;
        std::string hours;
        std::string days;
    };

    static constexpr DateTime UNIX_EPOCH = DateTime::FromUnixMilliseconds(0, EDateTimeKind::Utc);
    static constexpr int dayInSec = 86400;
    static constexpr int SECONDS_PER_MINUTE = 60;
    static constexpr int MINUTES_PER_HOUR = 60;
    static constexpr int HOURS_PER_DAY = 24;
    static constexpr int SECONDS_PER_HOUR = 3600;
    static constexpr int SECONDS_PER_DAY = 86400;
    static constexpr int MINUTES_PER_DAY = 1440;

    static DateTime UtcNow();
    static DateTime Local();

    // Whole seconds since the epoch, truncated toward zero. The mark of the
    // date-time is not looked at, so a local one yields its wall-clock seconds.
    // A result beyond 32 bits gives INT32_MIN.
    static std::int32_t GetTimestamp();
    static std::int32_t GetTimestamp(const DateTime& dateTime);
    // The Unix time shifted by the device's UTC offset.
    static std::int32_t GetLocalTimestamp();
    static std::int64_t GetTimestampInMilliseconds();
    static std::int64_t GetTimestampInMilliseconds(const DateTime& dateTime);

    // The epoch plus timestamp seconds, as UTC and as local time.
    static DateTime GetUtcDateTime(double timestamp);
    static DateTime TimestampToDateTime(double timestamp);
    // time plus stamp seconds, converted to local time (a time that is not
    // already local counts as UTC).
    static DateTime FromSecondsTimeStamp(const DateTime& time, std::int32_t stamp);
    // Whether both stamps fall on the same calendar day of the device.
    static bool IsSameDay(double seconds1, double seconds2);

    // Moves a delay out of the night: when now + seconds falls, on the device's
    // clock, outside 11:00 to 21:59, the delay is extended to 11:00 (plus the
    // seconds within its minute) of the same morning, or of the next morning
    // from 22:00 on.
    static void MissNightTime(std::int32_t& seconds);

    // Clock text of the chosen parts (days, hours within the day, minutes,
    // seconds), each at least two digits, joined by ':'.
    static std::string SecondsToTime(std::int32_t seconds, bool showDays, bool showHours, bool showMinutes, bool showSeconds);

    // "{0}-{1}-{2}": the current UTC year, two-digit month and day.
    static std::string GetDateFormat();
    // The composite format filled with the current UTC date and time: {0} year,
    // {1} month, {2} day, {3} hour (0 to 23), {4} minute, {5} second, all but
    // the year as two digits.
    static std::string GetDateTimeFormat(std::string_view format);
    // The same for 1970-01-01 00:00 plus stamp milliseconds or seconds. The
    // kind only marks the base date: no time-zone conversion takes place.
    static std::string GetDateFormat(std::int64_t stamp, bool milliseconds);
    static std::string GetDateTimeFormat(std::int64_t stamp, bool milliseconds, std::string_view format,
        EDateTimeKind dateTimeKind);

    // Duration text of at most maxPartToShow parts (days, hours, minutes,
    // seconds), each a plain number followed by its label; zero parts shown only
    // with showZeros. The days part is not limited.
    static std::string GetShortTimeInHoursAndMin(const Time& time, std::int32_t timeInSeconds, bool showZeros,
        std::int32_t maxPartToShow);

    // The clock and time zone read by the operations above; null puts back the
    // system's. The source is not owned and must outlive its use.
    static void SetTimeSource(const ITimeSource* source);
    static const ITimeSource& TimeSource();

protected:
    TimeUtil() = default;

private:
    static DateTime ToLocalTime(const DateTime& dateTime);
    static DateTime StampBase(std::int64_t stamp, bool milliseconds, EDateTimeKind kind);
    static std::string FormatDateTime(std::string_view format, const DateTime& dateTime);
};

} // namespace Norvellan::Core
