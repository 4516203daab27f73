/*
 * Supplies the base class with the twenty layouts of the corner shape, in groups of five that
 * share an orientation: arms up and right, up and left, down and left, down and right. The third
 * of each group (3, 8, 13, 18) has the origin on the corner; pattern 1 has its corner two cells
 * below the origin.
 */
#include "Engines/Match3/Models/Mechs/Match/Types/ShapeLMatchType.h"

namespace Norvellan::Match3 {

namespace {

// Cells after the origin, in record order.
constexpr MatchType::Pattern SHAPE_L_PATTERNS[] = {
    {{{"D", "DD", "DDR", "DDRR"}}}, // 1
    {{{"U", "D", "DR", "DRR"}}}, // 2
    {{{"U", "R", "UU", "RR"}}}, // 3
    {{{"R", "L", "LU", "LUU"}}}, // 4
    {{{"L", "LL", "LLU", "LLUU"}}}, // 5
    {{{"D", "DD", "DDL", "DDLL"}}}, // 6
    {{{"U", "D", "DL", "DLL"}}}, // 7
    {{{"U", "L", "UU", "LL"}}}, // 8
    {{{"L", "R", "RU", "RUU"}}}, // 9
    {{{"R", "RR", "RRU", "RRUU"}}}, // 10
    {{{"U", "UU", "UUL", "UULL"}}}, // 11
    {{{"D", "U", "UL", "ULL"}}}, // 12
    {{{"D", "L", "DD", "LL"}}}, // 13
    {{{"L", "R", "RD", "RDD"}}}, // 14
    {{{"R", "RR", "RRD", "RRDD"}}}, // 15
    {{{"U", "UU", "UUR", "UURR"}}}, // 16
    {{{"D", "U", "UR", "URR"}}}, // 17
    {{{"D", "R", "DD", "RR"}}}, // 18
    {{{"R", "L", "LD", "LDD"}}}, // 19
    {{{"L", "LL", "LLD", "LLDD"}}}, // 20
};

} // namespace

ShapeLMatchType::ShapeLMatchType() : MatchType("shape-L", SHAPE_L_PATTERNS)
{
}

} // namespace Norvellan::Match3
