/*
 * Checks a date and time value held as milliseconds since 1970 together with a kind. A table
 * converts fields to milliseconds and back, including both ends of the range, and the other tests
 * cover the default value, rejected input and rounding. Fields or sums outside years 1 to 9999
 * throw instead of wrapping.
 */
#include "CommonCore/Utils/DateTime.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace DateTimeTests {

namespace {

using Norvellan::Core::DateTime;
using Norvellan::Core::EDateTimeKind;

TEST(DateTime, FieldsRoundTripThroughUnixMilliseconds)
{
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
        std::int64_t unixMilliseconds;
    };
    // The row with -1 needs division that rounds down: one millisecond before 1970 is the last one
    // of 1969, not a negative field. The row for 2038 lies one second past what a signed 32-bit
    // count of seconds can hold.
    const Case cases[] = {
        {1970, 1, 1, 0, 0, 0, 0, 0},
        {1970, 1, 1, 0, 0, 1, 0, 1000},
        {1969, 12, 31, 23, 59, 59, 999, -1},
        {2000, 2, 29, 12, 30, 0, 0, 951827400000},
        {2024, 3, 5, 0, 0, 0, 0, 1709596800000},
        {2038, 1, 19, 3, 14, 8, 0, 2147483648000},
        {1, 1, 1, 0, 0, 0, 0, DateTime::MIN_UNIX_MILLISECONDS},
        {9999, 12, 31, 23, 59, 59, 999, DateTime::MAX_UNIX_MILLISECONDS},
    };
    for (const Case& c : cases) {
        const DateTime built(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond, EDateTimeKind::Utc);
        EXPECT_EQ(built.UnixMilliseconds(), c.unixMilliseconds) << c.year << "-" << c.month << "-" << c.day;
        // Built as Utc but split as Local, and the fields still match: the kind is a label and
        // shifts no hours.
        const DateTime split = DateTime::FromUnixMilliseconds(c.unixMilliseconds, EDateTimeKind::Local);
        EXPECT_EQ(split.Year(), c.year);
        EXPECT_EQ(split.Month(), c.month);
        EXPECT_EQ(split.Day(), c.day);
        EXPECT_EQ(split.Hour(), c.hour);
        EXPECT_EQ(split.Minute(), c.minute);
        EXPECT_EQ(split.Second(), c.second);
        EXPECT_EQ(split.Millisecond(), c.millisecond);
        EXPECT_EQ(split.Kind(), EDateTimeKind::Local);
    }
}

TEST(DateTime, DefaultIsTheZeroDateTime)
{
    const DateTime zero;
    EXPECT_EQ(zero.Year(), 1);
    EXPECT_EQ(zero.Month(), 1);
    EXPECT_EQ(zero.Day(), 1);
    EXPECT_EQ(zero.Kind(), EDateTimeKind::Unspecified);
}

TEST(DateTime, InvalidFieldsAndResultsOutOfRangeThrow)
{
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    // A year divisible by 100 is a leap year only if 400 divides it too, so 1900 has no 29
    // February and 2000 has one.
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
    EXPECT_NO_THROW(DateTime(2000, 2, 29));
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24), std::out_of_range);
    // The default value is already the lowest one, so a single second less leaves the range.
    EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime(9999, 12, 31, 23, 59, 59, 999).AddMilliseconds(1), std::out_of_range);
    // This sum does not fit a 64-bit integer, so the range has to be checked before the conversion
    // from floating point.
    EXPECT_THROW(DateTime().AddSeconds(1e300), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixMilliseconds(DateTime::MAX_UNIX_MILLISECONDS + 1, EDateTimeKind::Utc), std::out_of_range);
}

TEST(DateTime, AddSecondsRoundsToTheNearestMillisecondAndKeepsTheKind)
{
    const DateTime epoch = DateTime::FromUnixMilliseconds(0, EDateTimeKind::Utc);
    EXPECT_EQ(epoch.AddSeconds(1.0004).UnixMilliseconds(), 1000);
    // Halves round away from zero on both sides: 1000.5 becomes 1001 and -1000.5 becomes -1001,
    // while 1000.4 drops to 1000.
    EXPECT_EQ(epoch.AddSeconds(1.0005).UnixMilliseconds(), 1001);
    EXPECT_EQ(epoch.AddSeconds(-1.0005).UnixMilliseconds(), -1001);
    EXPECT_EQ(epoch.AddSeconds(86400).Day(), 2);
    EXPECT_EQ(epoch.AddSeconds(5).Kind(), EDateTimeKind::Utc);
}

} // namespace

} // namespace DateTimeTests
