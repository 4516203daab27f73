#pragma once

#include <cstdint>

namespace Engine {

// The 64-bit binary form of a date-time: ticks of 100 ns since 1 January of
// year 1 in the low 62 bits, the kind in the top 2. A local time has the top
// bit set, so its binary form is a negative number.
namespace DateTimeBinary {

enum class Kind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

inline constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
// Ticks from year 1 to 1970-01-01.
inline constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;
inline constexpr std::uint64_t TICKS_MASK = (std::uint64_t{1} << 62) - 1;

constexpr std::int64_t Make(std::int64_t ticks, Kind kind)
{
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(ticks) & TICKS_MASK)
                                     | (static_cast<std::uint64_t>(kind) << 62));
}

constexpr std::int64_t Ticks(std::int64_t binary)
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(binary) & TICKS_MASK);
}

constexpr Kind KindOf(std::int64_t binary)
{
    return static_cast<Kind>(static_cast<std::uint64_t>(binary) >> 62);
}

constexpr std::int64_t TicksFromUnixMilliseconds(std::int64_t milliseconds)
{
    return UNIX_EPOCH_TICKS + milliseconds * TICKS_PER_MILLISECOND;
}

} // namespace DateTimeBinary

} // namespace Engine
