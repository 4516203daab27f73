#pragma once

#include <cstdint>

namespace TestSupport {

// Parts taken from and changes added to a count near the ends of an int: each
// must stop at the end it passes instead of wrapping round.
struct IntLimitChange {
    const char* name;
    std::int32_t start;
    std::int32_t part; // taken as a part, else added as a change when change is set
    bool change;
    std::int32_t left;
};

inline constexpr IntLimitChange INT_LIMIT_CHANGES[] = {
    {"the smallest part taken from nothing", 0, INT32_MIN, false, INT32_MAX},
    {"the smallest part taken from a price", 5, INT32_MIN, false, INT32_MAX},
    {"the largest part taken from a debt", -5, INT32_MAX, false, INT32_MIN},
    {"a change past the largest", INT32_MAX - 1, 10, true, INT32_MAX},
    {"a change past the smallest", INT32_MIN + 1, -10, true, INT32_MIN},
};

} // namespace TestSupport
