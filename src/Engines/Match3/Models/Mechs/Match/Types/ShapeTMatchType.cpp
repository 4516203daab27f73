/*
 * Supplies the base class with the twenty layouts of the bar and stem, in groups of five by stem
 * direction: down, up, right, left. In each group the origin is first on the three bar cells, then
 * on the two stem cells; pattern 5 starts at the stem's far end, with the bar two cells up.
 */
#include "Engines/Match3/Models/Mechs/Match/Types/ShapeTMatchType.h"

namespace Norvellan::Match3 {

namespace {

// Cells after the origin, in record order.
constexpr MatchType::Pattern SHAPE_T_PATTERNS[] = {
    {{{"R", "RR", "RD", "RDD"}}}, // 1
    {{{"L", "R", "D", "DD"}}}, // 2
    {{{"L", "LL", "LD", "LDD"}}}, // 3
    {{{"D", "U", "UL", "UR"}}}, // 4
    {{{"U", "UU", "UUL", "UUR"}}}, // 5
    {{{"R", "RR", "RU", "RUU"}}}, // 6
    {{{"L", "R", "U", "UU"}}}, // 7
    {{{"L", "LL", "LU", "LUU"}}}, // 8
    {{{"U", "D", "DL", "DR"}}}, // 9
    {{{"D", "DD", "DDL", "DDR"}}}, // 10
    {{{"U", "UU", "UR", "URR"}}}, // 11
    {{{"D", "U", "R", "RR"}}}, // 12
    {{{"D", "DD", "DR", "DRR"}}}, // 13
    {{{"R", "L", "LD", "LU"}}}, // 14
    {{{"L", "LL", "LLD", "LLU"}}}, // 15
    {{{"U", "UU", "UL", "ULL"}}}, // 16
    {{{"D", "U", "L", "LL"}}}, // 17
    {{{"D", "DD", "DL", "DLL"}}}, // 18
    {{{"L", "R", "RD", "RU"}}}, // 19
    {{{"R", "RR", "RRD", "RRU"}}}, // 20
};

} // namespace

ShapeTMatchType::ShapeTMatchType() : MatchType("shape-T", SHAPE_T_PATTERNS)
{
}

} // namespace Norvellan::Match3
