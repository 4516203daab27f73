/*
 * Checks TimeUtil's static conversions and texts, mostly through tables of inputs and expected
 * results. Tests that depend on the clock or the zone create a FixedTimeSource from the present in
 * Unix milliseconds and the offset from UTC in seconds. It is not passed to TimeUtil: the static
 * calls follow it while it is alive, so it has to be created before them and kept in a named
 * local. The last test creates none and so reads the system source.
 */
#include "CommonCore/Utils/TimeUtil.h"

#include "Support/FixedTimeSource.h"
#include "Support/TimeZone.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace TimeUtilTests {

namespace {

using Norvellan::Core::DateTime;
using Norvellan::Core::EDateTimeKind;
using Norvellan::Core::TimeUtil;
using TestSupport::FixedTimeSource;

constexpr std::int64_t MARCH_5_2024 = 1709596800000; // 2024-03-05 00:00:00 UTC, in ms
constexpr std::int32_t HOUR = 3600;

TEST(TimeUtil, TimestampsCountSecondsSinceTheEpochTruncatedTowardZero)
{
    EXPECT_EQ(TimeUtil::GetTimestamp(DateTime(1970, 1, 1, 0, 0, 1, 0, EDateTimeKind::Utc)), 1);
    EXPECT_EQ(TimeUtil::GetTimestamp(DateTime::FromUnixMilliseconds(1999, EDateTimeKind::Utc)), 1);
    // -1.5 seconds gives -1; rounding down would give -2.
    EXPECT_EQ(TimeUtil::GetTimestamp(DateTime::FromUnixMilliseconds(-1500, EDateTimeKind::Utc)), -1);
    // The mark is not looked at: a local date-time gives its wall-clock seconds.
    EXPECT_EQ(TimeUtil::GetTimestamp(DateTime(1970, 1, 1, 2, 0, 0, 0, EDateTimeKind::Local)), 7200);
    // 2100-01-01 is 4102444800 seconds after the epoch, more than 32 bits can hold. The result is
    // then the smallest int32, not a wrapped value.
    EXPECT_EQ(TimeUtil::GetTimestamp(DateTime(2100, 1, 1)), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(TimeUtil::GetTimestampInMilliseconds(DateTime(2024, 3, 5, 0, 0, 0, 7)), MARCH_5_2024 + 7);
}

TEST(TimeUtil, NowComesFromTheTimeSource)
{
    // The extra 1234 ms show which calls keep milliseconds: the stamp in seconds drops the 234,
    // the one in milliseconds keeps it.
    FixedTimeSource source(MARCH_5_2024 + 1234, 3 * HOUR);
    EXPECT_EQ(TimeUtil::UtcNow().Kind(), EDateTimeKind::Utc);
    EXPECT_EQ(TimeUtil::GetTimestamp(), 1709596801);
    EXPECT_EQ(TimeUtil::GetTimestampInMilliseconds(), MARCH_5_2024 + 1234);
    // The local stamp is the UTC stamp plus the offset, here 10800 seconds more, so it does not
    // name the same instant when read as UTC.
    EXPECT_EQ(TimeUtil::GetLocalTimestamp(), 1709596801 + 3 * HOUR);
    EXPECT_EQ(TimeUtil::Local().Hour(), 3);
    EXPECT_EQ(TimeUtil::Local().Kind(), EDateTimeKind::Local);
}

TEST(TimeUtil, StampConversions)
{
    FixedTimeSource source(0, -5 * HOUR);
    // The stamp is a double, and its half second has to survive as 500 ms.
    const DateTime utc = TimeUtil::GetUtcDateTime(1709596800.5);
    EXPECT_EQ(utc.Kind(), EDateTimeKind::Utc);
    EXPECT_EQ(utc.UnixMilliseconds(), MARCH_5_2024 + 500);

    const DateTime local = TimeUtil::TimestampToDateTime(1709596800);
    EXPECT_EQ(local.Kind(), EDateTimeKind::Local);
    // Midnight UTC on the 5th is 19:00 on the 4th, five hours to the west.
    EXPECT_EQ(local.Day(), 4);
    EXPECT_EQ(local.Hour(), 19);

    // From the zero date-time, as its callers use it: an unmarked time counts as UTC.
    const DateTime shifted = TimeUtil::FromSecondsTimeStamp(DateTime(), 86400 * 3 + 2 * HOUR);
    EXPECT_EQ(shifted.Kind(), EDateTimeKind::Local);
    // Three days and two hours after 0001-01-01 is 0001-01-04 02:00 UTC; five hours less gives
    // 21:00 on the 3rd.
    EXPECT_EQ(shifted.Year(), 1);
    EXPECT_EQ(shifted.Day(), 3);
    EXPECT_EQ(shifted.Hour(), 21);
    // A local time is not converted twice.
    EXPECT_EQ(TimeUtil::FromSecondsTimeStamp(local, 60).Hour(), 19);
}

// Near either end of the calendar the zone offset can push a time out of DateTime's range. The
// result must then stop at the limit instead of throwing.
TEST(TimeUtil, LocalConversionStopsAtTheEndsOfTheCalendar)
{
    struct Case {
        std::int32_t offsetSeconds;
        DateTime time;
        std::int32_t stamp;
        std::int64_t expected;
    };
    const DateTime last = DateTime::FromUnixMilliseconds(DateTime::MAX_UNIX_MILLISECONDS, EDateTimeKind::Utc);
    // With an offset of -5 hours, stamps of 0 and 2 hours would land 5 and 3 hours before the
    // first moment, so both stop there. A stamp of 6 hours leaves one hour and is converted as
    // usual. The last case runs past the other end.
    const Case cases[] = {
        // A save that never set its stamp (0) from the zero date-time, west of UTC.
        {-5 * HOUR, DateTime(), 0, DateTime::MIN_UNIX_MILLISECONDS},
        {-5 * HOUR, DateTime(), 2 * HOUR, DateTime::MIN_UNIX_MILLISECONDS},
        {-5 * HOUR, DateTime(), 6 * HOUR, DateTime::MIN_UNIX_MILLISECONDS + HOUR * 1000},
        {3 * HOUR, last, 0, DateTime::MAX_UNIX_MILLISECONDS},
    };
    for (const Case& c : cases) {
        FixedTimeSource source(0, c.offsetSeconds);
        SCOPED_TRACE(c.stamp);
        // Declared outside the assertion so that the checks after it can read the result.
        DateTime local;
        ASSERT_NO_THROW(local = TimeUtil::FromSecondsTimeStamp(c.time, c.stamp));
        EXPECT_EQ(local.UnixMilliseconds(), c.expected);
        EXPECT_EQ(local.Kind(), EDateTimeKind::Local);
    }
}

TEST(TimeUtil, IsSameDayComparesTheDevicesCalendarDays)
{
    FixedTimeSource source(0, 5 * HOUR);
    // Local midnight is 19:00 UTC on the 4th at this offset. The first two cases therefore give
    // the opposite answer if days are compared in UTC.
    const double localMidnight = 1709596800.0 - 5 * HOUR; // 2024-03-05 00:00 local
    struct Case {
        double a, b;
        bool same;
    };
    const Case cases[] = {
        {localMidnight - 1, localMidnight, false},
        {localMidnight, localMidnight + 86399, true},
        {localMidnight + 86399, localMidnight + 86400, false},
        // One UTC day (2024-03-04 18:00 and 20:00 UTC), two local days.
        {1709575200.0, 1709582400.0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeUtil::IsSameDay(c.a, c.b), c.same) << c.a << " " << c.b;
}

TEST(TimeUtil, SecondsToTimeShowsTheChosenParts)
{
    struct Case {
        std::int32_t seconds;
        bool days, hours, minutes, secs;
        const char* expected;
    };
    // The flags run from days down to seconds. A hidden part is dropped, not carried into the next
    // one: 90000 seconds is 25 hours, which shows as 01:00:00 without days and 01:01:00:00 with
    // them. For -61 each part carries its own sign, since both quotient and remainder are -1.
    const Case cases[] = {
        {3661, false, true, true, true, "01:01:01"},
        {59, false, false, true, false, "00"},
        {90000, false, true, true, true, "01:00:00"},
        {90000, true, true, true, true, "01:01:00:00"},
        {1000000, true, false, false, false, "11"},
        {5, false, false, false, true, "05"},
        {0, false, false, false, false, ""},
        {-61, false, false, true, true, "-01:-01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeUtil::SecondsToTime(c.seconds, c.days, c.hours, c.minutes, c.secs), c.expected) << c.seconds;
}

TEST(TimeUtil, ShortDurationText)
{
    // The labels are given from seconds up to days, the reverse of the order in the text. The
    // spaces around the day label are part of it, hence "1 d " with a space at the end.
    const TimeUtil::Time labels{"s", "m", "h", " d "};
    struct Case {
        std::int32_t seconds;
        bool showZeros;
        std::int32_t maxParts;
        const char* expected;
    };
    // maxParts counts the parts shown, from the largest down, and the rest is cut off: 3725
    // seconds with two parts loses its 5 seconds. A zero uses up a part only when zeros are shown.
    // So 59 seconds with two parts becomes "0 d 0h" with zeros, but "59s" without.
    const Case cases[] = {
        {3725, false, 2, "1h2m"},
        {3725, false, 3, "1h2m5s"},
        {59, true, 2, "0 d 0h"},
        {59, false, 2, "59s"},
        {90061, false, 1, "1 d "},
        {90061, false, 4, "1 d 1h1m1s"},
        {0, false, 3, ""},
        {0, true, 4, "0 d 0h0m0s"},
        {120, false, 1, "2m"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeUtil::GetShortTimeInHoursAndMin(labels, c.seconds, c.showZeros, c.maxParts), c.expected) << c.seconds;
}

TEST(TimeUtil, DateTextsOfStampsAreUtcFieldsWhateverTheTimeZone)
{
    // At nine hours east a converted epoch would read 09:00, so the 00:00 below shows that even
    // the Local kind shifts nothing.
    FixedTimeSource source(0, 9 * HOUR);
    EXPECT_EQ(TimeUtil::GetDateTimeFormat(0, false, "{3}:{4}", EDateTimeKind::Local), "00:00");
    // The flag tells the unit of the stamp: true for milliseconds, false for seconds.
    EXPECT_EQ(TimeUtil::GetDateFormat(MARCH_5_2024, true), "2024-03-05");
    EXPECT_EQ(TimeUtil::GetDateFormat(MARCH_5_2024 / 1000 - 1, false), "2024-03-04");
    // The placeholders are year, month, day, hour, minute and second, numbered from 0. 3723
    // seconds is 1 hour, 2 minutes and 3 seconds.
    EXPECT_EQ(TimeUtil::GetDateTimeFormat(MARCH_5_2024 / 1000 + 3723, false, "{2}.{1}.{0} {3}:{4}:{5}", EDateTimeKind::Utc),
        "05.03.2024 01:02:03");
}

TEST(TimeUtil, CurrentDateTextsAreInUtc)
{
    FixedTimeSource source(MARCH_5_2024 + 23 * 3600000LL + 59 * 60000, 2 * HOUR); // 01:59 the next day locally
    EXPECT_EQ(TimeUtil::GetDateFormat(), "2024-03-05");
    EXPECT_EQ(TimeUtil::GetDateTimeFormat("{0}{1}{2}T{3}{4}{5}"), "20240305T235900");
}

// The delay is judged by the local time at which it would end. From 22:00 until 11:00 counts as
// night, and a delay ending there is lengthened to reach the 11 o'clock hour.
TEST(TimeUtil, MissNightTimeMovesDelaysToTheMorning)
{
    struct Case {
        std::int32_t offset;
        std::int32_t delay;
        std::int32_t expected;
    };
    // Moving this delay from 03:14:07 to the morning would need almost eight hours more, which
    // does not fit in 32 bits, so it is expected back unchanged.
    constexpr std::int32_t LONGEST = std::numeric_limits<std::int32_t>::max();
    // Now is 2024-03-05 00:00 UTC.
    const Case cases[] = {
        {0, 15 * HOUR, 15 * HOUR}, // 15:00: daytime
        {0, 11 * HOUR, 11 * HOUR}, // 11:00
        {0, 21 * HOUR + 3599, 21 * HOUR + 3599}, // 21:59:59
        {0, 10 * HOUR + 30 * 60 + 7, 11 * HOUR + 7}, // 10:30:07 -> 11:00:07
        {0, 22 * HOUR + 15 * 60, 35 * HOUR}, // 22:15 -> 11:00 next morning
        {0, 23 * HOUR + 59 * 60, 35 * HOUR}, // 23:59 -> 11:00 next morning
        {3 * HOUR, 0, 8 * HOUR}, // 03:00 locally -> 11:00
        {-2 * HOUR, 0, 13 * HOUR}, // 22:00 locally the day before
        {0, LONGEST, LONGEST}, // 03:14:07, 24855 days on: the longest delay
    };
    for (const Case& c : cases) {
        FixedTimeSource source(MARCH_5_2024, c.offset);
        // MissNightTime changes its argument in place, so it gets a copy and the case stays intact
        // for the failure message.
        std::int32_t seconds = c.delay;
        TimeUtil::MissNightTime(seconds);
        EXPECT_EQ(seconds, c.expected) << c.offset << " " << c.delay;
    }
}

// The system source honours the process's time zone, and stamp texts ignore it.
TEST(TimeUtil, SystemTimeSourceReadsTheProcessTimeZone)
{
    // POSIX zone strings give what is added to local time to reach UTC, so a minus sign means
    // east.
    const TestSupport::TimeZone east("XYZ-9"); // nine hours east of UTC

    EXPECT_EQ(TimeUtil::TimeSource().UtcOffsetSeconds(MARCH_5_2024), 9 * HOUR);
    EXPECT_EQ(TimeUtil::TimestampToDateTime(0).Hour(), 9);
    EXPECT_EQ(TimeUtil::GetDateTimeFormat(0, false, "{3}:{4}", EDateTimeKind::Local), "00:00");
}

} // namespace

} // namespace TimeUtilTests
