/*
 * Runs one wave as a chain of scheduled steps, each of which schedules the next until a hit ends
 * the wave. Steps alternate between the edge ahead and the cell behind it: from cell 0, delay 20
 * hits the edge to cell 1, delay 40 hits cell 1 and delay 60 the edge to cell 2.
 */
#include "Engines/Match3/Models/Mechs/Hydrant/HydrantWaveProcess.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hydrant/HydrantMech.h"
#include "Engines/Match3/Models/Mechs/Hydrant/IHydrantMechListener.h"

namespace Norvellan::Match3 {

void HydrantWaveProcess::Load(HydrantMech& mech, BoardCell& epicenter, Match3Core::GridDir direction)
{
    _mech = &mech;
    _direction = direction;
    _hitWave = HitWave::GetInstance(*mech.api, HitStrength::Strong, 0, mech._hitMech->GenerateHitSourceId(), false,
                                    false);
    _currentCell = &epicenter;
    // Clear leaves this flag alone, and a wave that ended at the board's edge leaves it false, so
    // it must be set for each new run.
    _isNextHitDirectional = true;
    mech.api->ScheduleAction(WAVE_STEP_DELAY, [this] { PerformWaveStep(); });
}

void HydrantWaveProcess::Clear()
{
    _mech = nullptr;
    _currentCell = nullptr;
    _direction = Match3Core::GridDir::ZERO;
    _gotHitTiles.Clear();
    _hitWave.reset();
}

void HydrantWaveProcess::PerformWaveStep()
{
    // Dropped with its round.
    if (!_mech)
        return;
    const bool ended = _isNextHitDirectional ? PerformDirectionHit() : PerformCellHit();
    // Flipped before the done call, after which this process may already be cleared.
    _isNextHitDirectional = !_isNextHitDirectional;
    if (ended)
        _mech->OnWaveProcessDone(*this);
    else
        _mech->api->ScheduleAction(WAVE_STEP_DELAY, [this] { PerformWaveStep(); });
}

bool HydrantWaveProcess::PerformDirectionHit()
{
    BoardCell* next = _currentCell->GetAdjCell(_direction);
    if (!next)
        return true;
    _mech->_hitMech->HitCellEdge(*_currentCell, *next, *_hitWave, TILE_DETECTOR_SIZE_DELTA, &_gotHitTiles);
    // A stop at the edge leaves the current cell unchanged, so the wave ends at the cell it came
    // from.
    if (_hitWave->IsStopped())
        return true;
    _currentCell = next;
    return false;
}

bool HydrantWaveProcess::PerformCellHit()
{
    BoardCell& cell = *_currentCell;
    _mech->listeners.Notify(&IHydrantMechListener::OnHydrantWaveProcessHitCell, cell, _direction);
    _mech->api->AddTemporaryCellLock(cell, CELL_LOCK_DURATION);
    // Read before the event and the hit, since either may change what the cell holds.
    Tile* tile = cell.fixedTile;
    _mech->_cellHitMadeFromParquetCarryProcess.Raise(*this, cell);
    _mech->_hitMech->HitCell(cell, *_hitWave, &_gotHitTiles);
    if (_hitWave->IsStopped())
        return true;
    if (tile)
        _gotHitTiles.Add(tile);
    return false;
}

} // namespace Norvellan::Match3
