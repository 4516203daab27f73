/*
 * Supplies the base class with ten layouts for a line of five, one horizontal and one vertical for
 * each place of the origin. Pattern 1 reaches three cells left and one right, so its origin is
 * fourth.
 */
#include "Engines/Match3/Models/Mechs/Match/Types/Row5MatchType.h"

namespace Norvellan::Match3 {

namespace {

// Cells after the origin, in record order.
constexpr MatchType::Pattern ROW_5_PATTERNS[] = {
    {{{"R", "L", "LL", "LLL"}}}, // 1
    {{{"L", "R", "LL", "RR"}}}, // 2
    {{{"L", "R", "RR", "RRR"}}}, // 3
    {{{"L", "LL", "LLL", "LLLL"}}}, // 4
    {{{"R", "RR", "RRR", "RRRR"}}}, // 5
    {{{"D", "U", "UU", "UUU"}}}, // 6
    {{{"U", "D", "UU", "DD"}}}, // 7
    {{{"U", "D", "DD", "DDD"}}}, // 8
    {{{"U", "UU", "UUU", "UUUU"}}}, // 9
    {{{"D", "DD", "DDD", "DDDD"}}}, // 10
};

} // namespace

Row5MatchType::Row5MatchType() : MatchType("row5", ROW_5_PATTERNS)
{
}

} // namespace Norvellan::Match3
