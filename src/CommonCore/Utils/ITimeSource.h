#pragma once

#include <cstdint>

namespace Norvellan::Core {

// The device's clock and time zone as TimeUtil sees them. The system one reads
// the wall clock and the process's time zone; tests put in a fixed one.
class ITimeSource {
public:
    virtual ~ITimeSource() = default;

    // Milliseconds since 1970-01-01 00:00:00 UTC.
    virtual std::int64_t UtcNowMilliseconds() const = 0;
    // The device time zone's offset from UTC, in seconds, at that UTC moment.
    virtual std::int32_t UtcOffsetSeconds(std::int64_t utcMilliseconds) const = 0;
};

} // namespace Norvellan::Core
