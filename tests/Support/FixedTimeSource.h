#pragma once

#include "CommonCore/Utils/ITimeSource.h"
#include "CommonCore/Utils/TimeUtil.h"

namespace TestSupport {

// A clock that stands still and a time zone with one fixed offset, installed
// for the lifetime of the object.
class FixedTimeSource final : public Norvellan::Core::ITimeSource {
public:
    explicit FixedTimeSource(std::int64_t utcNowMilliseconds = 0, std::int32_t offsetSeconds = 0)
        : utcNow(utcNowMilliseconds), offset(offsetSeconds)
    {
        Norvellan::Core::TimeUtil::SetTimeSource(this);
    }
    ~FixedTimeSource() override { Norvellan::Core::TimeUtil::SetTimeSource(nullptr); }
    FixedTimeSource(const FixedTimeSource&) = delete;
    FixedTimeSource& operator=(const FixedTimeSource&) = delete;

    std::int64_t UtcNowMilliseconds() const override { return utcNow; }
    std::int32_t UtcOffsetSeconds(std::int64_t) const override { return offset; }

    std::int64_t utcNow;
    std::int32_t offset;
};

} // namespace TestSupport
