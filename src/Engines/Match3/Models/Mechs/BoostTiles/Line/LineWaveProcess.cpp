/*
 * Moves a wave over the board as a chain of scheduled steps: each step makes one hit, switches
 * between edge and cell, then schedules the next step or reports the wave as done. Load has to
 * follow GetInstance, because the steps work on the mech, hit wave and cells it sets. Release
 * clears that data and returns the object to its pool.
 */
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineWaveProcess.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/ILineMechListener.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"

#include <memory>

namespace Norvellan::Match3 {

LineWaveProcess& LineWaveProcess::GetInstance(MechApi& api)
{
    Pool& pool = api.RoundShared<Pool>(POOL_SIZE);
    // Held by raw pointer from here until Release wraps it in a unique_ptr again.
    LineWaveProcess* wave = pool.GetItem().release();
    wave->_pool = &pool;
    return *wave;
}

void LineWaveProcess::Load(LineMech& mech, BoardCell& epicenter, Match3Core::GridDir waveDirection,
                           IParquetCarryProcess* parentParquetCarryProcess, bool includeEpicenterInProcess)
{
    _mech = &mech;
    direction = waveDirection;
    _parentParquetCarryProcess = parentParquetCarryProcess;
    HitMech& hitMech = mech.GetHitMech();
    _hitWave = HitWave::GetInstance(mech.Api(), HitStrength::Strong, 0, hitMech.GenerateHitSourceId(), true, false);
    _startCell = &epicenter;
    _currentCell = &epicenter;
    // With the epicentre the hits fall at 10 ms (cell), 30 ms (edge) and 50 ms (next cell);
    // without it at 20 ms (edge) and 40 ms (cell).
    _isNextHitDirectional = !includeEpicenterInProcess;
    const int firstStepDelay = includeEpicenterInProcess ? LineMech::WAVE_STEP_DELAY / 2 : LineMech::WAVE_STEP_DELAY;
    mech.Api().ScheduleAction(firstStepDelay, [this] { PerformWaveStep(); });
}

void LineWaveProcess::PerformWaveStep()
{
    LineMech& mech = *_mech;
    // Set only for the length of the step, so the throwing path has to clear it too.
    mech.SetActiveWaveProcess(this);
    bool ended = false;
    try {
        ended = _isNextHitDirectional ? PerformDirectionHit() : PerformCellHit();
    } catch (...) {
        mech.SetActiveWaveProcess(nullptr);
        throw;
    }
    mech.SetActiveWaveProcess(nullptr);
    _isNextHitDirectional = !_isNextHitDirectional;
    if (ended)
        mech.OnWaveProcessDone(*this);
    else
        mech.Api().ScheduleAction(LineMech::WAVE_STEP_DELAY, [this] { PerformWaveStep(); });
}

bool LineWaveProcess::PerformCellHit()
{
    BoardCell& cell = *_currentCell;
    _mech->listeners.Notify(&ILineMechListener::OnLineWaveProcessHitCell, cell, direction);
    _mech->Api().AddTemporaryCellLock(cell, LineMech::WAVE_STEP_DELAY * LineMech::WAVE_STEP_LOCK_FACTOR);
    // Read before the hit, since afterwards the cell may no longer hold this tile.
    Tile* tileBeforeHit = cell.fixedTile;
    _mech->CellHitEventInvokeFromProcess(*this, cell);
    _mech->GetHitMech().HitCell(cell, *_hitWave, &_gotHitTiles);
    if (_hitWave->IsStopped())
        return true;
    if (tileBeforeHit)
        _gotHitTiles.Add(tileBeforeHit);
    return false;
}

bool LineWaveProcess::PerformDirectionHit()
{
    BoardCell* toCell = _currentCell->GetAdjCell(direction);
    if (!toCell)
        return true;
    _mech->GetHitMech().HitCellEdge(*_currentCell, *toCell, *_hitWave, 0.25f, &_gotHitTiles);
    if (_hitWave->IsStopped())
        return true;
    _mech->DirectionHitMade.Raise(*_currentCell, *toCell);
    // The front moves only after an edge hit that did not stop the wave, so the next cell hit
    // lands on the far cell.
    _currentCell = toCell;
    return false;
}

void LineWaveProcess::Release()
{
    // Listeners are told while the front cell and direction are still set.
    if (_mech && !_mech->listeners.Empty())
        _mech->listeners.Notify(&ILineMechListener::OnLineWaveProcessDone, *this, _currentCell);
    _mech = nullptr;
    _parentParquetCarryProcess = nullptr;
    _currentCell = nullptr;
    _startCell = nullptr;
    direction = Match3Core::GridDir::ZERO;
    _gotHitTiles.Clear();
    _hitWave.reset();
    // Copied and cleared first, because after ReleaseItem the object belongs to the pool.
    Pool* pool = _pool;
    _pool = nullptr;
    if (pool)
        pool->ReleaseItem(std::unique_ptr<LineWaveProcess>(this));
}

} // namespace Norvellan::Match3
