/*
 * Converts between calendar fields and one signed count of milliseconds since 1970-01-01. The
 * constructor checks the fields and packs them through DaysFromCivil; the getters unpack them
 * through Split and CivilFromDays on each call, with nothing cached. The Add methods work on the
 * count alone and keep the clock mark, leaving the final range check to FromUnixMilliseconds.
 */
#include "CommonCore/Utils/DateTime.h"

#include <cmath>
#include <stdexcept>

namespace Norvellan::Core {

namespace {

constexpr std::int64_t MS_PER_DAY = 86400000;

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
constexpr std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day)
{
    // Years are counted from March, so that the leap day falls last: January 1970 becomes month 10
    // (March is 0) of 1969.
    year -= month <= 2;
    // An era is 400 years, or 146097 days. Negative years are shifted first because integer
    // division truncates toward zero.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    // (153 * m + 2) / 5 is the number of days before month m, March being 0: m = 1 gives 31 and m
    // = 2 gives 61.
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

struct CivilDate {
    int year;
    int month;
    int day;
};

// Inverse of DaysFromCivil. Day 0 becomes 719468, which is day 135080 of era 4, then day 306 of
// year 369, in month 10; moved back to a January start, that is 1970-01-01.
constexpr CivilDate CivilFromDays(std::int64_t days)
{
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned mp = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t year = static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2);
    return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

static_assert(DaysFromCivil(1970, 1, 1) == 0);
// Breaks the build if the header's lower bound and this day arithmetic disagree.
static_assert(DaysFromCivil(1, 1, 1) * MS_PER_DAY == DateTime::MIN_UNIX_MILLISECONDS);

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

// Floor division, so that times before 1970 split into the right day.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    // -1 / 86400000 truncates to 0 with a remainder, so it is lowered to -1; Split then reads
    // 23:59:59.999 on 1969-12-31.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, EDateTimeKind kind)
    : _kind(kind)
{
    // The month is tested before DaysInMonth runs, since that indexes its table with month - 1.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        throw std::out_of_range("The year, month and day do not name a date of years 1 to 9999");
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        throw std::out_of_range("The hour, minute, second and millisecond do not name a time of day");
    _unixMilliseconds = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * MS_PER_DAY
        + ((hour * 60 + minute) * 60 + second) * std::int64_t{1000} + millisecond;
}

void DateTime::ThrowOutOfRange()
{
    throw std::out_of_range("The date-time is outside years 1 to 9999");
}

DateTime::Fields DateTime::Split() const
{
    const std::int64_t days = FloorDiv(_unixMilliseconds, MS_PER_DAY);
    auto msOfDay = static_cast<int>(_unixMilliseconds - days * MS_PER_DAY);
    const CivilDate date = CivilFromDays(days);
    Fields fields{};
    fields.year = date.year;
    fields.month = date.month;
    fields.day = date.day;
    fields.millisecond = msOfDay % 1000;
    msOfDay /= 1000;
    fields.second = msOfDay % 60;
    msOfDay /= 60;
    fields.minute = msOfDay % 60;
    fields.hour = msOfDay / 60;
    return fields;
}

int DateTime::Year() const { return Split().year; }
int DateTime::Month() const { return Split().month; }
int DateTime::Day() const { return Split().day; }
int DateTime::Hour() const { return Split().hour; }
int DateTime::Minute() const { return Split().minute; }
int DateTime::Second() const { return Split().second; }
int DateTime::Millisecond() const { return Split().millisecond; }

DateTime DateTime::AddSeconds(double seconds) const
{
    // The half pushes the value away from zero before the cast truncates it: 1.7 ms becomes 2.2,
    // then 2; -1.7 ends as -2.
    const double milliseconds = seconds * 1000.0 + (seconds >= 0 ? 0.5 : -0.5);
    // Beyond this no result can be in range; it also keeps the cast defined.
    constexpr double LIMIT = 4.0e14;
    if (!std::isfinite(milliseconds) || milliseconds > LIMIT || milliseconds < -LIMIT)
        ThrowOutOfRange();
    return AddMilliseconds(static_cast<std::int64_t>(milliseconds));
}

DateTime DateTime::AddMilliseconds(std::int64_t milliseconds) const
{
    // No two valid dates lie further apart than this, and checking it first keeps the sum below
    // from overflowing.
    constexpr std::int64_t SPAN = MAX_UNIX_MILLISECONDS - MIN_UNIX_MILLISECONDS;
    if (milliseconds > SPAN || milliseconds < -SPAN)
        ThrowOutOfRange();
    return FromUnixMilliseconds(_unixMilliseconds + milliseconds, _kind);
}

} // namespace Norvellan::Core
