#pragma once

#include "Engines/Match3Core/Grid/GridDir.h"

#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class RobotMech;
class Tile;
struct RobotState;

// A robot on its road: it stands on one road cell and walks one cell per
// charge, swapping places with the tile of the cell it enters. The walk
// itself is its mech's; the robot keeps the step's flags.
class Robot final {
public:
    static constexpr int SWAP_TIME = 500;
    static constexpr int ACTIVATION_TIME = 167;
    static constexpr int REACTIONS_TIME = 350;

    Robot(RobotMech& mech, int idx, std::vector<BoardCell*> roadCells);

    BoardCell& CurrentCell() const { return *roadCells[static_cast<std::size_t>(_currentRoadCellIndex)]; }
    // The current cell on the last road cell.
    BoardCell& NextCell() const;
    bool IsOnLastRoadCell() const { return _currentRoadCellIndex + 1 >= static_cast<int>(roadCells.size()); }
    int CurrentRoadCellIndex() const { return _currentRoadCellIndex; }
    int ChargeCount() const { return _chargeCount; }
    // The first horizontal step left on the road; ZERO without one.
    Match3Core::GridDir GetNearestHorStepDir() const;
    // The current cell and the cells around it; with passed cells, the same
    // for every road cell since the last activation, in road order.
    std::vector<BoardCell*> EnumerateCells(bool includePassedCells) const;
    // At least 2 cells, all enabled, each a side neighbour of the one before.
    bool HasValidRoad() const;
    bool AllowsSpawnTileAtCell(const BoardCell& cell) const;
    // Its own cell, or while active the next one.
    bool HoldsCell(const BoardCell& cell) const;

    void SaveState(RobotState& state) const;
    void LoadState(const RobotState& state);

    // Position of its road in the level; keys its saved state.
    const int idx;
    const std::vector<BoardCell*> roadCells;
    bool isActive = false;
    // The tile of the entered cell during a swap; null otherwise.
    Tile* swappingTile = nullptr;
    bool isWaitingForSwappingStart = false;
    bool isWaitingForReactorsReady = false;
    // The selection may move on at the next switching point.
    bool canBeSwitched = false;

private:
    friend class RobotMech;

    RobotMech& _mech;
    int _currentRoadCellIndex = 0;
    int _chargeCount = 0;
    int _activationStamp = 0;
    bool _activationDelayDone = false;
    bool _reactionsDelayDone = false;
    int _activationRoadCellIndex = 0;
};

} // namespace Norvellan::Match3
