#pragma once

#include <string>
#include <string_view>

namespace Norvellan::Core {

struct PerfStamp {
    float time = 0.0f; // seconds
    std::string tag;
};

// Performance stamps of the process composites. Switched off in every build:
// both operations do nothing and return an empty stamp, so callers pay only for
// the call.
class PerfDebugUtil {
public:
    static constexpr bool ENABLED = false;
    static constexpr bool HTML_ENABLED = false;

    // sinceStamp is the stamp to measure from; none for start messages.
    static PerfStamp LogStamp(std::string_view tag, std::string_view color, const PerfStamp* sinceStamp = nullptr);
    static PerfStamp LogStampSinceLast(std::string_view tag, std::string_view color);
};

} // namespace Norvellan::Core
