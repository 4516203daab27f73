/*
 * Runs a bomb's explosion as a chain of scheduled steps. Load resolves the whole area once, and
 * the steps then work on the stored cell pointers, where null means that the board has no cell
 * there. Each step hits one ring through PerformRing and schedules the next; the last unlocks the
 * area and reports to the mech. The hits share one wave and one set of hit tiles, and Release
 * clears this state before the object returns to its pool.
 */
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/BombWaveProcess.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/BombMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/IBombMechListener.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"

#include <memory>

namespace Norvellan::Match3 {

namespace {

// These four helpers pass null on, so chained lookups need no checks. At the top edge _uCell is
// null, and Left, Right and Up of it give null for _ulCell, _urCell and _uuCell too.
BoardCell* Left(BoardCell* cell)
{
    return cell ? cell->LeftCell : nullptr;
}
BoardCell* Right(BoardCell* cell)
{
    return cell ? cell->RightCell : nullptr;
}
BoardCell* Up(BoardCell* cell)
{
    return cell ? cell->UpCell : nullptr;
}
BoardCell* Down(BoardCell* cell)
{
    return cell ? cell->DownCell : nullptr;
}

} // namespace

BombWaveProcess& BombWaveProcess::GetInstance(MechApi& api)
{
    Pool& pool = api.RoundShared<Pool>(POOL_SIZE);
    // Ownership leaves the smart pointer here; Release wraps the object again to hand it back to
    // the pool noted below.
    BombWaveProcess* wave = pool.GetItem().release();
    wave->_pool = &pool;
    return *wave;
}

void BombWaveProcess::Load(BombMech& mech, BoardCell& epicenter, IParquetCarryProcess* parentParquetCarryProcess,
                           bool includeEpicenterInProcess)
{
    _mech = &mech;
    _parentParquetCarryProcess = parentParquetCarryProcess;
    _startCell = &epicenter;
    _hitWave = HitWave::GetInstance(mech.Api(), HitStrength::Strong, 0, mech.GetHitMech().GenerateHitSourceId(), false,
                                    false);

    // The order matters: each lookup starts from a cell found earlier. _uulCell, for example,
    // needs _uuCell, which needs _uCell.
    _uCell = Up(_startCell);
    _dCell = Down(_startCell);
    _lCell = Left(_startCell);
    _rCell = Right(_startCell);
    _ulCell = Left(_uCell);
    _urCell = Right(_uCell);
    _uuCell = Up(_uCell);
    _dlCell = Left(_dCell);
    _drCell = Right(_dCell);
    _ddCell = Down(_dCell);
    _llCell = Left(_lCell);
    _rrCell = Right(_rCell);
    _uulCell = Left(_uuCell);
    _uurCell = Right(_uuCell);
    _lluCell = Up(_llCell);
    _lldCell = Down(_llCell);
    _ddlCell = Left(_ddCell);
    _ddrCell = Right(_ddCell);
    _rruCell = Up(_rrCell);
    _rrdCell = Down(_rrCell);

    LockCell(_startCell);
    // With the epicentre the hits fall 10, 50, 90, 130 and 170 ms after Load and the unlocking at
    // 210; without it the rings fall at 40, 80, 120 and 160 and the unlocking at 200.
    if (includeEpicenterInProcess)
        ScheduleStep(10, &BombWaveProcess::PerformStepM1);
    else
        ScheduleStep(WAVE_STEP_DELAY, &BombWaveProcess::PerformStep0);
}

void BombWaveProcess::ScheduleStep(int delay, void (BombWaveProcess::*step)())
{
    // The action holds a bare pointer to this object, so the wave must not be released while a
    // step is pending. A step schedules at most one successor, and PerformStep4 none.
    _mech->Api().ScheduleAction(delay, [this, step] { (this->*step)(); });
}

void BombWaveProcess::PerformStepM1()
{
    PerformCellHit(_startCell);
    ScheduleStep(WAVE_STEP_DELAY, &BombWaveProcess::PerformStep0);
}

void BombWaveProcess::PerformStep0()
{
    PerformRing({_uCell, _dCell, _lCell, _rCell},
                {{_startCell, _uCell}, {_startCell, _dCell}, {_startCell, _lCell}, {_startCell, _rCell}});
    ScheduleStep(WAVE_STEP_DELAY, &BombWaveProcess::PerformStep1);
}

void BombWaveProcess::PerformStep1()
{
    // Each diagonal cell is entered over two edges, one from either neighbour in the first ring:
    // _ulCell from _uCell and from _lCell.
    PerformRing({_ulCell, _urCell, _dlCell, _drCell}, {{_uCell, _ulCell},
                                                       {_uCell, _urCell},
                                                       {_dCell, _dlCell},
                                                       {_dCell, _drCell},
                                                       {_lCell, _ulCell},
                                                       {_lCell, _dlCell},
                                                       {_rCell, _urCell},
                                                       {_rCell, _drCell}});
    ScheduleStep(WAVE_STEP_DELAY, &BombWaveProcess::PerformStep2);
}

void BombWaveProcess::PerformStep2()
{
    PerformRing({_uuCell, _ddCell, _llCell, _rrCell},
                {{_uCell, _uuCell}, {_dCell, _ddCell}, {_lCell, _llCell}, {_rCell, _rrCell}});
    ScheduleStep(WAVE_STEP_DELAY, &BombWaveProcess::PerformStep3);
}

void BombWaveProcess::PerformStep3()
{
    // Eight cells with two edges each: _uulCell is entered from the tip _uuCell and from the
    // diagonal _ulCell. With this ring the area is 1 + 4 + 4 + 4 + 8 = 21 cells.
    PerformRing({_uulCell, _uurCell, _lluCell, _lldCell, _ddlCell, _ddrCell, _rruCell, _rrdCell},
                {{_uuCell, _uulCell},
                 {_ddCell, _ddlCell},
                 {_llCell, _lluCell},
                 {_rrCell, _rruCell},
                 {_uuCell, _uurCell},
                 {_ddCell, _ddrCell},
                 {_llCell, _lldCell},
                 {_rrCell, _rrdCell},
                 {_ulCell, _uulCell},
                 {_urCell, _uurCell},
                 {_ulCell, _lluCell},
                 {_dlCell, _lldCell},
                 {_dlCell, _ddlCell},
                 {_drCell, _ddrCell},
                 {_urCell, _rruCell},
                 {_drCell, _rrdCell}});
    ScheduleStep(WAVE_STEP_DELAY, &BombWaveProcess::PerformStep4);
}

void BombWaveProcess::PerformStep4()
{
    // The same 21 cells that Load and the rings locked, each once, so every lock taken is given
    // back.
    for (BoardCell* cell : {_startCell, _uCell, _dCell, _lCell, _rCell, _ulCell, _urCell, _dlCell, _drCell, _uuCell,
                            _ddCell, _llCell, _rrCell, _uulCell, _uurCell, _lluCell, _lldCell, _ddlCell, _ddrCell,
                            _rruCell, _rrdCell})
        UnlockCell(cell);
    // Comes last because nothing of this object is touched afterwards, which leaves the mech free
    // to release it.
    _mech->OnWaveProcessDone(*this);
}

void BombWaveProcess::PerformRing(std::initializer_list<BoardCell*> cells, std::initializer_list<Edge> edges)
{
    // The whole ring is locked before its first hit, so no hit runs while a cell of the ring is
    // still unlocked by this wave.
    for (BoardCell* cell : cells)
        LockCell(cell);
    for (const Edge& edge : edges)
        PerformDirectionHit(edge.first, edge.second);
    for (BoardCell* cell : cells)
        PerformCellHit(cell);
}

void BombWaveProcess::LockCell(BoardCell* cell)
{
    // Missing cells are skipped here and in UnlockCell alike, which keeps the two in balance.
    // Disabled cells are locked as well.
    if (cell)
        _mech->Api().AddCellLock(*cell);
}

void BombWaveProcess::UnlockCell(BoardCell* cell)
{
    if (cell)
        _mech->Api().RemoveCellLock(*cell);
}

void BombWaveProcess::PerformCellHit(BoardCell* cell)
{
    if (!cell || !cell->IsEnabled())
        return;
    _mech->listeners.Notify(&IBombMechListener::OnBombWaveProcessHitCell, *cell);
    _mech->CellHitEventInvokeFromProcess(*this, *cell);
    // The hit set goes into every cell and edge hit of the explosion, so a tile reached over an
    // edge is known when its cell is hit.
    _mech->GetHitMech().HitCell(*cell, *_hitWave, &_gotHitTiles);
    _hitWave->UnStop();
}

void BombWaveProcess::PerformDirectionHit(BoardCell* fromCell, BoardCell* toCell)
{
    // Only the target has to be enabled. A disabled cell therefore does not shield the one behind
    // it: with _uCell disabled, the edge from it to _uuCell is still hit.
    if (!fromCell || !toCell || !toCell->IsEnabled())
        return;
    _mech->GetHitMech().HitCellEdge(*fromCell, *toCell, *_hitWave, 0.0f, &_gotHitTiles);
    _hitWave->UnStop();
    _mech->DirectionHitMade.Raise(*fromCell, *toCell);
}

void BombWaveProcess::OnTileExchanged(Tile& srcTile, Tile& destTile)
{
    // The old tile stays in the set; the new one is added beside it. Tiles not hit so far pass
    // their replacement on as hittable.
    if (_gotHitTiles.Contains(&srcTile))
        _gotHitTiles.Add(&destTile);
}

void BombWaveProcess::Release()
{
    _mech = nullptr;
    _parentParquetCarryProcess = nullptr;
    _startCell = nullptr;
    for (BoardCell** cell : {&_uCell, &_dCell, &_lCell, &_rCell, &_ulCell, &_urCell, &_dlCell, &_drCell, &_uuCell,
                             &_ddCell, &_llCell, &_rrCell, &_uulCell, &_uurCell, &_lluCell, &_lldCell, &_ddlCell,
                             &_ddrCell, &_rruCell, &_rrdCell})
        *cell = nullptr;
    _gotHitTiles.Clear();
    _hitWave.reset();
    // The pool pointer is copied and cleared first, since the object belongs to the pool after
    // ReleaseItem and its fields must not be touched then.
    Pool* pool = _pool;
    _pool = nullptr;
    if (pool)
        pool->ReleaseItem(std::unique_ptr<BombWaveProcess>(this));
}

} // namespace Norvellan::Match3
