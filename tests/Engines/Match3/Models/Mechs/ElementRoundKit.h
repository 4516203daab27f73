#pragma once

// Plain rounds with element blocks: the plain level's file with blocks
// added and its goal block replaced.

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Hit/HitStrength.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/PlainRoundKit.h"
#include "Engines/Match3Core/Models/BaseLevelRoundState.h"

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Norvellan::Match3::Testing {

// One element block: its id, version and data text.
struct ElementBlock {
    std::string id;
    int version = 0;
    std::string data;
};

// A goal record of the goal block: provider mech id, sub id, count, mode
// (0 count, 1 all, 2 collect) and the destination, the goal mech (20) for a
// round goal or an element and its object for a special goal.
struct GoalEntry {
    int mechId;
    int subId;
    int count;
    int mode = 0;
    int destMechId = 20;
    int destSubId = 0;
};

// The plain level's text with the blocks added and, when goals is not
// empty, the goal block holding exactly those goals.
std::string ElementLevelText(const PlainLevel& plain, const std::vector<ElementBlock>& blocks,
                             const std::vector<GoalEntry>& goals);

// A board of colours 1-5 on which no swap of two neighbours in a column and
// no column falling by a row lines up three: row r, column c holds colour
// (2r + c) mod 5 + 1. Cells given as free are left to the start fill ('.').
// Past a disabled column, three columns are left to the start fill too, so
// the painter finds the move a start board must offer away from the stripes.
std::vector<std::string> StripedBoard(int rows, int cols, const std::vector<std::pair<int, int>>& freeCells = {});

// The row-major index of (row, col) on the plain level's board.
int CellIndex(const PlainLevel& plain, int row, int col);

// Two elements' levels from a level file and the level-exact total a goal
// over both reports: their sum while it fits an int, else the goal's own 2.
struct TwoLevelsTotal {
    int first;
    int second;
    int total;
};
inline constexpr TwoLevelsTotal TWO_LEVELS_TOTALS[]
    = {{2, 3, 5},
       {std::numeric_limits<int>::max() - 1, 1, std::numeric_limits<int>::max()},
       {std::numeric_limits<int>::max(), 1, 2},
       {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 2}};

inline MechApi& ApiOf(PlainRound& round)
{
    return dynamic_cast<MechApi&>(round.Round().GetBaseMechApi());
}

inline BoardCell& CellAt(PlainRound& round, Match3Core::GridCell pos)
{
    BoardCell* cell = ApiOf(round).GetBoardCell(pos);
    if (!cell)
        throw std::runtime_error("no board cell at " + pos.ToString());
    return *cell;
}

// One hit on the cell alone, from a new source.
void HitCellOnce(PlainRound& round, Match3Core::GridCell pos, HitStrength strength, int colorId = 0);

// What loading a level came to: the round's load code, or the code of the
// fault its import raised with the fault's text.
struct LoadOutcome {
    int code = 0;
    std::string fault;
};
LoadOutcome LoadLevel(const std::string& levelText);

// The round's state saved now (it must allow saving), and that state loaded
// back (it must allow loading).
std::unique_ptr<Match3Core::BaseLevelRoundState> SaveRoundState(PlainRound& round);
void LoadRoundState(PlainRound& round, Match3Core::BaseLevelRoundState& state);

// Steps the round by ms in steps of 10 ms (the last one shorter).
void Advance(PlainRound& round, int ms);

// A glove chosen on two cells, and something started in one of them during
// the glove's delay, hitAt ms after it.
struct GloveDelayCase {
    const char* what;
    Match3Core::GridCell from;
    Match3Core::GridCell to;
    int hitAt;
};
// Board tiles fixed in a cell that holds another tile ("ghosts"), by name:
// none on a sound board.
std::vector<std::string> TilesFixedOverOthers(PlainRound& round);

} // namespace Norvellan::Match3::Testing
