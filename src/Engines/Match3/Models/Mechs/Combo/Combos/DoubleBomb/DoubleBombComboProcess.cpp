/*
 * Spreads an explosion outward from the to-cell, one ring per scheduled step. Start seeds the
 * frontier with the centre and kills both bombs; PerformFirstStep hits the centre, and each
 * PerformAnotherStep builds the next ring from the last one, hits it and makes it the new
 * frontier. One hit wave serves all the hits. Start clears none of the position lists, so it
 * relies on Release having emptied them.
 */
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleBomb/DoubleBombComboProcess.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleBomb/DoubleBombCombo.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleBomb/IDoubleBombComboListener.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"

#include <algorithm>
#include <cstdlib>

namespace Norvellan::Match3 {

using Match3Core::GridCell;

namespace {

int ManhattanDistance(const GridCell& a, const GridCell& b)
{
    return std::abs(a.row - b.row) + std::abs(a.col - b.col);
}

int ChessboardDistance(const GridCell& a, const GridCell& b)
{
    // Equals the Manhattan distance only on a straight line: offset (3, 0) gives 3 in both, while
    // (2, 1) gives 2 here and 3 there. That is how the tips are found.
    return std::max(std::abs(a.row - b.row), std::abs(a.col - b.col));
}

} // namespace

DoubleBombComboProcess::DoubleBombComboProcess()
{
    _alreadyVisitedPositions.reserve(37);
    _lastStepFrontierPositions.reserve(16);
    _currentStepFrontierPositions.reserve(16);
}

void DoubleBombComboProcess::Start(BoardCell& fromCell, BoardCell& toCell)
{
    StoreCells(fromCell, toCell);
    Tile* fromTile = fromCell.fixedTile;
    Tile* toTile = toCell.fixedTile;
    if (auto& listeners = TypedParentCombo()->listeners; !listeners.Empty())
        listeners.Notify(&IDoubleBombComboListener::OnDoubleBombComboProcessStarted, fromTile, toTile);
    _hitWave = HitWave::GetInstance(*Api(), HitStrength::Strong, 0, Hits().GenerateHitSourceId(), false, false);
    _alreadyVisitedPositions.push_back(toCell.Pos());
    _lastStepFrontierPositions.push_back(toCell.Pos());
    // Both cells are locked before their tiles are killed, so they are not left open the moment
    // they empty.
    LockCell(toCell, BEFORE_EXPLOSION_DELAY);
    LockCell(fromCell, BEFORE_EXPLOSION_DELAY);
    KillBoostTile(fromTile);
    KillBoostTile(toTile);
    _doneStepCount = 0;
    Schedule(FIRST_STEP_DELAY, [this] { PerformFirstStep(); });
}

void DoubleBombComboProcess::Release()
{
    _alreadyVisitedPositions.clear();
    _lastStepFrontierPositions.clear();
    _currentStepFrontierPositions.clear();
    _hitWave.reset();
    _doneStepCount = 0;
    ComboProcessOf::Release();
}

void DoubleBombComboProcess::PerformFirstStep()
{
    PerformCellHit(ToCell());
    _doneStepCount = 1;
    Schedule(STEP_DELAY, [this] { PerformAnotherStep(); });
}

void DoubleBombComboProcess::PerformAnotherStep()
{
    for (const GridCell& pos : _lastStepFrontierPositions) {
        TryAddPosToFrontier(pos.DownCell());
        TryAddPosToFrontier(pos.UpCell());
        TryAddPosToFrontier(pos.LeftCell());
        TryAddPosToFrontier(pos.RightCell());
    }
    MechApi& api = *Api();
    for (const GridCell& outer : _currentStepFrontierPositions) {
        BoardCell* outerCell = api.GetBoardCell(outer);
        if (!outerCell)
            continue;
        // Edges shared with the last ring are hit before the cell itself. An outer cell at offset
        // (1, 1) borders (0, 1) and (1, 0), so with both on the board it takes two edge hits but
        // one cell hit.
        for (const GridCell& inner : _lastStepFrontierPositions) {
            if (ManhattanDistance(inner, outer) != 1)
                continue;
            if (BoardCell* innerCell = api.GetBoardCell(inner))
                PerformDirectionHit(*innerCell, *outerCell);
        }
        PerformCellHit(outerCell);
    }
    std::swap(_lastStepFrontierPositions, _currentStepFrontierPositions);
    _currentStepFrontierPositions.clear();
    ++_doneStepCount;
    // The count at entry is the number of the ring being built: with a size of 3, rings 1, 2 and 3
    // are done before the count reaches 4 and the last step is booked.
    if (_doneStepCount > EXPLOSION_SIZE)
        Schedule(STEP_DELAY, [this] { PerformLastStep(); });
    else
        Schedule(STEP_DELAY, [this] { PerformAnotherStep(); });
}

void DoubleBombComboProcess::PerformLastStep()
{
    SetIsDone();
}

void DoubleBombComboProcess::TryAddPosToFrontier(const GridCell& pos)
{
    if (!Api()->IsPosOnBoard(pos))
        return;
    // A position reached from two sides is kept once, and the spread never turns back to the
    // centre.
    if (std::find(_alreadyVisitedPositions.begin(), _alreadyVisitedPositions.end(), pos) != _alreadyVisitedPositions.end())
        return;
    // The last ring loses its four straight tips.
    if (_doneStepCount == EXPLOSION_SIZE && ChessboardDistance(pos, ToCell()->Pos()) == EXPLOSION_SIZE)
        return;
    _alreadyVisitedPositions.push_back(pos);
    _currentStepFrontierPositions.push_back(pos);
}

void DoubleBombComboProcess::PerformCellHit(BoardCell* cell)
{
    // A disabled cell is not hit, yet its position stays in the frontier, so the explosion passes
    // over it.
    if (!cell || !cell->IsEnabled())
        return;
    RaiseCellHit(*cell);
    LockCell(*cell, CELL_LOCK_TIME);
    Hits().HitCell(*cell, *_hitWave, nullptr);
    // A stop made in this cell does not end the explosion.
    _hitWave->UnStop();
    if (auto& listeners = TypedParentCombo()->listeners; !listeners.Empty())
        listeners.Notify(&IDoubleBombComboListener::OnDoubleBombWaveProcessHitCell, *cell);
}

void DoubleBombComboProcess::PerformDirectionHit(BoardCell& fromCell, BoardCell& toCell)
{
    Hits().HitCellEdge(fromCell, toCell, *_hitWave, 0, nullptr);
    _hitWave->UnStop();
}

} // namespace Norvellan::Match3
