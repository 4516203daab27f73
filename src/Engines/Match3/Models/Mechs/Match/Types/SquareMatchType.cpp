#include "Engines/Match3/Models/Mechs/Match/Types/SquareMatchType.h"

namespace Norvellan::Match3 {

namespace {

// Cells after the origin, in record order.
constexpr MatchType::Pattern SQUARE_PATTERNS[] = {
    {{{"R", "D", "RD"}}}, // 1
    {{{"L", "D", "LD"}}}, // 2
    {{{"R", "U", "RU"}}}, // 3
    {{{"L", "U", "LU"}}}, // 4
};

} // namespace

SquareMatchType::SquareMatchType() : MatchType("square", SQUARE_PATTERNS)
{
}

} // namespace Norvellan::Match3
