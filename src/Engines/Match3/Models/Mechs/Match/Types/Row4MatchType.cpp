/*
 * Supplies the base class with eight layouts for a line of four: patterns 1 to 4 horizontal, 5 to
 * 8 vertical, one for each place the origin can take.
 */
#include "Engines/Match3/Models/Mechs/Match/Types/Row4MatchType.h"

namespace Norvellan::Match3 {

namespace {

// Cells after the origin, in record order.
constexpr MatchType::Pattern ROW_4_PATTERNS[] = {
    {{{"L", "R", "LL"}}}, // 1
    {{{"L", "R", "RR"}}}, // 2
    {{{"L", "LL", "LLL"}}}, // 3
    {{{"R", "RR", "RRR"}}}, // 4
    {{{"U", "D", "UU"}}}, // 5
    {{{"U", "D", "DD"}}}, // 6
    {{{"U", "UU", "UUU"}}}, // 7
    {{{"D", "DD", "DDD"}}}, // 8
};

} // namespace

Row4MatchType::Row4MatchType() : MatchType("row4", ROW_4_PATTERNS)
{
}

} // namespace Norvellan::Match3
