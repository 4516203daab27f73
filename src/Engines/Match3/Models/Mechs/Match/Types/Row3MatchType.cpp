#include "Engines/Match3/Models/Mechs/Match/Types/Row3MatchType.h"

namespace Norvellan::Match3 {

namespace {

// Cells after the origin, in record order.
constexpr MatchType::Pattern ROW_3_PATTERNS[] = {
    {{{"L", "R"}}}, // 1
    {{{"L", "LL"}}}, // 2
    {{{"R", "RR"}}}, // 3
    {{{"U", "D"}}}, // 4
    {{{"U", "UU"}}}, // 5
    {{{"D", "DD"}}}, // 6
};

} // namespace

Row3MatchType::Row3MatchType() : MatchType("row3", ROW_3_PATTERNS)
{
}

} // namespace Norvellan::Match3
