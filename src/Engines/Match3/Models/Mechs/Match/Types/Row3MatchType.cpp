#include "Engines/Match3/Models/Mechs/Match/Types/Row3MatchType.h"

namespace Norvellan::Match3 {

namespace {

// Cells after the origin, in record order.
constexpr MatchType::Pattern PATTERNS[] = {
    {{{"L", "R"}}}, // 1
    {{{"L", "LL"}}}, // 2
    {{{"R", "RR"}}}, // 3
    {{{"U", "D"}}}, // 4
    {{{"U", "UU"}}}, // 5
    {{{"D", "DD"}}}, // 6
};

} // namespace

void Row3MatchType::TryDetectAndAddMatchDatas(MatchDetectionData& data) const
{
    TryAddPatterns(data, PATTERNS);
}

} // namespace Norvellan::Match3
