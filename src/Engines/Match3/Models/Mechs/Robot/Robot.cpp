/*
 * Answers where a robot stands on its road, where it goes next and which cells it holds, and
 * copies its state into and out of a snapshot. The answers rest on one index into the road's
 * cells, which the mech moves forward as each step ends.
 */
#include "Engines/Match3/Models/Mechs/Robot/Robot.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Robot/RobotMechState.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace Norvellan::Match3 {

Robot::Robot(RobotMech& mech, int idx, std::vector<BoardCell*> roadCells)
    : idx(idx), roadCells(std::move(roadCells)), _mech(mech)
{
}

BoardCell& Robot::NextCell() const
{
    // The last cell has no successor, so the current one is returned and callers need no range
    // test.
    if (IsOnLastRoadCell())
        return CurrentCell();
    return *roadCells[static_cast<std::size_t>(_currentRoadCellIndex + 1)];
}

Match3Core::GridDir Robot::GetNearestHorStepDir() const
{
    for (std::size_t i = static_cast<std::size_t>(_currentRoadCellIndex); i + 1 < roadCells.size(); ++i) {
        const Match3Core::GridDir dir = Match3Core::GridDir::FromTo(roadCells[i]->Pos(), roadCells[i + 1]->Pos());
        if (dir.Orient() == Match3Core::GridOrient::HOR)
            return dir;
    }
    return Match3Core::GridDir::ZERO;
}

std::vector<BoardCell*> Robot::EnumerateCells(bool includePassedCells) const
{
    // Activated on index 2 and now on 4, the robot yields the surroundings of cells 2, 3 and 4.
    // Repeats are not filtered out.
    const int from = includePassedCells ? _activationRoadCellIndex : _currentRoadCellIndex;
    std::vector<BoardCell*> cells;
    for (int i = from; i <= _currentRoadCellIndex; ++i)
        for (BoardCell* cell : roadCells[static_cast<std::size_t>(i)]->EnumerateAroundCells(true, false))
            cells.push_back(cell);
    return cells;
}

bool Robot::HasValidRoad() const
{
    if (roadCells.size() < 2)
        return false;
    // Row and column distance must add up to 1: a diagonal step gives 2 and a repeated cell 0, and
    // both are refused.
    for (std::size_t i = 0; i < roadCells.size(); ++i) {
        if (!roadCells[i]->IsEnabled())
            return false;
        // A step to a cell that is no side neighbour would carry the tile
        // across the board.
        if (i > 0 && std::abs(roadCells[i - 1]->Pos().row - roadCells[i]->Pos().row)
                             + std::abs(roadCells[i - 1]->Pos().col - roadCells[i]->Pos().col)
                         != 1)
            return false;
    }
    return true;
}

bool Robot::AllowsSpawnTileAtCell(const BoardCell& cell) const
{
    return !HoldsCell(cell);
}

bool Robot::HoldsCell(const BoardCell& cell) const
{
    return &cell == &CurrentCell() || (isActive && &cell == &NextCell());
}

void Robot::SaveState(RobotState& state) const
{
    state.currentRoadCellIndex = _currentRoadCellIndex;
    state.isActive = isActive;
    state.canBeSwitched = canBeSwitched;
}

void Robot::LoadState(const RobotState& state)
{
    _currentRoadCellIndex = std::clamp(state.currentRoadCellIndex, 0, static_cast<int>(roadCells.size()) - 1);
    isActive = state.isActive;
    canBeSwitched = state.canBeSwitched;
    // Charges, the swapped tile and the waits are not saved. They are cleared so that nothing of a
    // step under way before the load lingers.
    _chargeCount = 0;
    swappingTile = nullptr;
    isWaitingForSwappingStart = false;
    isWaitingForReactorsReady = false;
}

} // namespace Norvellan::Match3
