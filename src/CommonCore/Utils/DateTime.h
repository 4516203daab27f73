#pragma once

#include <compare>
#include <cstdint>

namespace Norvellan::Core {

// Which clock a date-time's fields are read on. It matters only when converting
// between UTC and local time.
enum class EDateTimeKind : std::int32_t {
    Unspecified = 0,
    Utc = 1,
    Local = 2,
};

// A calendar date (proleptic Gregorian, years 1 to 9999) with a time of day to
// the millisecond, and the mark of its clock. The default value is the zero
// date-time, 0001-01-01 00:00:00, unspecified. Comparisons look at the fields
// only, not at the mark.
class DateTime {
public:
    static constexpr std::int64_t MIN_UNIX_MILLISECONDS = -62135596800000;  // 0001-01-01 00:00:00
    static constexpr std::int64_t MAX_UNIX_MILLISECONDS = 253402300799999;  // 9999-12-31 23:59:59.999

    constexpr DateTime() = default;
    // Fields out of their ranges throw std::out_of_range.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
        EDateTimeKind kind = EDateTimeKind::Unspecified);

    // The date-time whose fields lie that many milliseconds after 1970-01-01
    // 00:00:00 on the same clock. Out of range throws std::out_of_range.
    static constexpr DateTime FromUnixMilliseconds(std::int64_t milliseconds, EDateTimeKind kind)
    {
        if (milliseconds < MIN_UNIX_MILLISECONDS || milliseconds > MAX_UNIX_MILLISECONDS)
            ThrowOutOfRange();
        return DateTime(milliseconds, kind);
    }

    // Milliseconds from 1970-01-01 00:00:00 to these fields, whatever the mark.
    constexpr std::int64_t UnixMilliseconds() const { return _unixMilliseconds; }
    constexpr EDateTimeKind Kind() const { return _kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;

    // Rounded to the nearest millisecond, halves away from zero; a result out
    // of range (or a value that is not finite) throws std::out_of_range.
    DateTime AddSeconds(double seconds) const;
    DateTime AddMilliseconds(std::int64_t milliseconds) const;
    DateTime WithKind(EDateTimeKind kind) const { return DateTime(_unixMilliseconds, kind); }

    friend constexpr bool operator==(const DateTime& a, const DateTime& b) { return a._unixMilliseconds == b._unixMilliseconds; }
    friend constexpr auto operator<=>(const DateTime& a, const DateTime& b) { return a._unixMilliseconds <=> b._unixMilliseconds; }

private:
    constexpr DateTime(std::int64_t unixMilliseconds, EDateTimeKind kind) : _unixMilliseconds(unixMilliseconds), _kind(kind) {}

    [[noreturn]] static void ThrowOutOfRange();

    struct Fields {
        int year, month, day, hour, minute, second, millisecond;
    };
    Fields Split() const;

    std::int64_t _unixMilliseconds = MIN_UNIX_MILLISECONDS;
    EDateTimeKind _kind = EDateTimeKind::Unspecified;
};

} // namespace Norvellan::Core
