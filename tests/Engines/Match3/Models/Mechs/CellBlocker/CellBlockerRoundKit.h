#pragma once

// Rounds with single-cell blockers (ice, chains, ...) on plain levels.

#include "Engines/Match3/Models/Mechs/Grass/FloorRoundKit.h"
#include "Engines/Match3/Models/Mechs/Hit/HitStrength.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Norvellan::Match3::Testing {

// One blocker of a block: its cell, level and (chains) orientation.
struct BlockerEntry {
    std::pair<int, int> cell;
    int level = 1;
    int f = 0;
};

// The "elems" list of a blocker block on the plain level's board.
nlohmann::json BlockerEntries(const PlainLevel& plain, const std::vector<BlockerEntry>& entries);

// One single-cell element's block: its id, version, list key and mech id.
struct BlockerKind {
    const char* id;
    int version;
    const char* listKey;
    int mechId;
};

// The kind's block with those entries; a camera's list holds bare cells.
FloorBlock BlockerBlock(const BlockerKind& kind, const PlainLevel& plain, const std::vector<BlockerEntry>& entries);

inline BoardCell& BlockerCell(PlainRound& round, int row, int col)
{
    return *ApiOf(round).GetBoardCell({row, col});
}

// One hit on the cell alone, with a new source.
void HitBlockerCell(PlainRound& round, int row, int col, HitStrength strength);

// How long from now the cell stays locked against tiles, stepping the round
// by 10 ms (at most 5000 ms).
int CellLockedFor(PlainRound& round, int row, int col);

// A conveyor step of the mech's element from one cell to another: taken
// out, then put down (last in the mech's list).
template <class TMech>
void ConveyorStep(TMech& mech, BoardCell& fromCell, BoardCell& toCell)
{
    void* element = mech.GetConveyorMovableElementAtCell(fromCell);
    mech.UnfixElementInCellForConveyor(fromCell);
    typename TMech::ElementsByCell byCell;
    byCell.Add(&toCell, element);
    mech.FixElementsInCellsForConveyor(byCell);
}

// A robot's step as the robot takes one: refused unless every
// IRobotAffectMech of the round allows it; else, once every IRobotReactMech
// is ready, each is told. What the step came to:
struct RobotStep {
    bool allowed = false;
    // Some reactor removed something at the target cell.
    bool reacted = false;
};
RobotStep StepRobot(PlainRound& round, BoardCell& fromCell, BoardCell& toCell);

// Per cell of the board: the level of the blocker that answers at(cell), or '.'.
template <class TAt>
std::vector<std::string> BlockerLayer(PlainRound& round, TAt at)
{
    MechApi& api = ApiOf(round);
    const Match3Core::GridRect& area = api.BoardArea();
    std::vector<std::string> rows;
    for (int row = area.TopRow(); row < area.BottomRow(); ++row) {
        std::string line;
        for (int col = area.LeftCol(); col < area.RightCol(); ++col) {
            const auto* element = at(*api.GetBoardCell({row, col}));
            line += element ? static_cast<char>('0' + element->Level()) : '.';
        }
        rows.push_back(line);
    }
    return rows;
}

} // namespace Norvellan::Match3::Testing
