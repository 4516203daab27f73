/*
 * Runs one blow as a chain of scheduled steps: Load picks the targets, Start locks them, and the
 * launch waits for two gates, all targets at rest and the minimum delay over. The strikes then
 * follow at fixed intervals and Finish reports to the mech. _targetTiles and _targetTileIds are
 * parallel lists, joined by _lockedCells at launch, so one index means the same target in all of
 * them and every erase must keep them in step. The scheduled steps capture this, so the object
 * must not go back to the pool while one is pending.
 */
#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/ColorBombBlowProcess.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/ColorBombMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/IColorBombMechListener.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"

#include <algorithm>
#include <memory>

namespace Norvellan::Match3 {

ColorBombBlowProcess& ColorBombBlowProcess::GetInstance(MechApi& api)
{
    Pool& pool = api.RoundShared<Pool>(POOL_SIZE);
    // Ownership leaves the smart pointer here; the process is a bare object until Release wraps it
    // again and hands it to the pool remembered in _pool.
    ColorBombBlowProcess* process = pool.GetItem().release();
    process->_pool = &pool;
    return *process;
}

void ColorBombBlowProcess::Init(MechApi& api)
{
    api.RoundShared<Pool>(POOL_SIZE);
}

void ColorBombBlowProcess::Load(ColorBombMech& mech, BoardCell& fromCell, int targetColorId)
{
    _mech = &mech;
    _api = mech.api;
    _startCell = &fromCell;
    _targetColorId = targetColorId;
    _hitWave = HitWave::GetInstance(*_api, HitStrength::Strong, 0, 0, false, false);

    _targetTiles.clear();
    _targetTileIds.clear();
    _lockedCells.clear();
    // Tiles held by another blow are left out: if one blow holds 5 of 7 tiles of the colour, this
    // one takes the other 2. IsTarget cannot reject this blow's own picks, because the mech adds
    // them to its list only after Load. The find keeps a tile from entering twice.
    for (Tile* tile : _api->GetUnhiddenTilesOfColor(targetColorId))
        if (!mech.IsTarget(*tile) && std::find(_targetTiles.begin(), _targetTiles.end(), tile) == _targetTiles.end())
            _targetTiles.push_back(tile);
    _api->Random().ShuffleList(_targetTiles);
    // Ids are collected after the shuffle, so both lists share the strike order.
    for (const Tile* tile : _targetTiles)
        _targetTileIds.push_back(tile->Id());

    _isWaitingForAllTargetTilesFixed = false;
    _minDelayBeforeProjectilesLaunchDone = false;
}

void ColorBombBlowProcess::Start()
{
    _mech->listeners.Notify(&IColorBombMechListener::OnColorBombBlowProcessStart, *this);
    HitMech& hits = _mech->Hits();
    for (Tile* tile : _targetTiles) {
        _api->AddTileMovingLock(*tile);
        hits.AddTileHitLock(*tile);
    }
    // The flag must be set before the check, which returns at once when nothing is awaited. Even
    // if all targets already rest, or there are none, nothing launches here: the minimum delay has
    // not passed yet.
    _isWaitingForAllTargetTilesFixed = true;
    CheckAllTargetTilesFixed();
    _api->ScheduleAction(MIN_DELAY_BEFORE_PROJECTILES_LAUNCH, [this] { OnMinDelayBeforeProjectilesLaunchDone(); });
}

void ColorBombBlowProcess::CheckAllTargetTilesFixed()
{
    if (!_isWaitingForAllTargetTilesFixed)
        return;
    for (const Tile* tile : _targetTiles)
        if (!tile->fixedCell)
            return;
    _isWaitingForAllTargetTilesFixed = false;
    TryLaunchProjectiles();
}

void ColorBombBlowProcess::ForgetTarget(Tile& tile)
{
    const auto found = std::find(_targetTiles.begin(), _targetTiles.end(), &tile);
    if (found == _targetTiles.end())
        return;
    const auto index = static_cast<std::size_t>(found - _targetTiles.begin());
    _targetTiles.erase(found);
    _targetTileIds.erase(_targetTileIds.begin() + static_cast<std::ptrdiff_t>(index));
    // Cells are locked only at launch; before it _lockedCells is empty and this step is skipped.
    // Afterwards the cell lock must go with the target: if the second of three is killed, index 1
    // leaves all three lists and its cell is unlocked, since HitTarget will no longer find the id
    // to do so.
    if (index < _lockedCells.size()) {
        BoardCell* cell = _lockedCells[index];
        _lockedCells.erase(_lockedCells.begin() + static_cast<std::ptrdiff_t>(index));
        _api->RemoveCellLock(*cell);
    }
    _mech->RemoveFromAllTargetTiles(tile);
}

void ColorBombBlowProcess::Release()
{
    _mech = nullptr;
    _api = nullptr;
    _startCell = nullptr;
    _targetColorId = 0;
    _hitWave.reset();
    _targetTiles.clear();
    _targetTileIds.clear();
    _lockedCells.clear();
    _isWaitingForAllTargetTilesFixed = false;
    _minDelayBeforeProjectilesLaunchDone = false;
    // The pool pointer is saved before the field is cleared, and the hand-over comes last because
    // the pool owns the object from then on.
    Pool* pool = _pool;
    _pool = nullptr;
    if (pool)
        pool->ReleaseItem(std::unique_ptr<ColorBombBlowProcess>(this));
}

void ColorBombBlowProcess::OnMinDelayBeforeProjectilesLaunchDone()
{
    _minDelayBeforeProjectilesLaunchDone = true;
    TryLaunchProjectiles();
}

void ColorBombBlowProcess::TryLaunchProjectiles()
{
    // Both gates call this, so whichever opens last launches. If LaunchProjectiles goes back to
    // waiting for a moving target, the delay flag stays set and the next successful rest check
    // launches straight away.
    if (_isWaitingForAllTargetTilesFixed || !_minDelayBeforeProjectilesLaunchDone)
        return;
    LaunchProjectiles();
}

void ColorBombBlowProcess::LaunchProjectiles()
{
    // Walks backwards because DropTarget erases at i, which leaves the smaller indexes valid.
    // Targets in hidden cells are let go before anything is launched.
    for (std::size_t i = _targetTiles.size(); i-- > 0;) {
        BoardCell* cell = _targetTiles[i]->fixedCell;
        if (cell && _api->IsCellHidden(*cell))
            DropTarget(i);
    }
    // A glove swap asked for before the blow started moves its tiles whatever
    // their locks: the projectiles wait for such a target to come to rest.
    if (std::any_of(_targetTiles.begin(), _targetTiles.end(), [](const Tile* tile) { return !tile->fixedCell; })) {
        _isWaitingForAllTargetTilesFixed = true;
        return;
    }
    _mech->listeners.Notify(&IColorBombMechListener::OnColorBombBlowProcessProjectilesStart, *this);
    for (const Tile* tile : _targetTiles) {
        _lockedCells.push_back(tile->fixedCell);
        _api->AddCellLock(*tile->fixedCell);
    }
    const int count = static_cast<int>(_targetTiles.size());
    // For 3 targets this is 2 * 40 + 500 + 150 = 730, so the last projectile has landed before the
    // first strike; with no targets it is just 150.
    const int delay = count > 0 ? (count - 1) * DELAY_BETWEEN_PROJECTILES_LAUNCH + PROJECTILE_FLY_TIME
                                      + DELAY_BEFORE_TARGETS_HIT
                                : DELAY_BEFORE_TARGETS_HIT;
    _api->ScheduleAction(delay, [this] { StartTargetsHit(); });
}

void ColorBombBlowProcess::DropTarget(std::size_t index)
{
    // Undoes what Start and the mech's list hold for the tile. _lockedCells needs no erase, as
    // this runs before the launch fills it.
    Tile& tile = *_targetTiles[index];
    _targetTiles.erase(_targetTiles.begin() + static_cast<std::ptrdiff_t>(index));
    _targetTileIds.erase(_targetTileIds.begin() + static_cast<std::ptrdiff_t>(index));
    _mech->RemoveFromAllTargetTiles(tile);
    _mech->Hits().RemoveTileHitLock(tile);
    _api->RemoveTileMovingLock(tile, false);
}

void ColorBombBlowProcess::StartTargetsHit()
{
    _mech->listeners.Notify(&IColorBombMechListener::OnColorBombBlowProcessHitsStart, *this);
    // Strikes go by id: a target killed meanwhile by another rule has left
    // the list, and its pooled object may already serve another tile.
    const std::vector<int> tileIds = _targetTileIds;
    for (std::size_t i = 0; i < tileIds.size(); ++i) {
        const int tileId = tileIds[i];
        _api->ScheduleAction(static_cast<int>(i) * DELAY_BETWEEN_TARGETS_HIT, [this, tileId] { HitTarget(tileId); });
    }
    // With 3 targets the strikes are due at 0, 40 and 80, and Finish at 80, scheduled after them.
    // The empty test also keeps size() - 1 from wrapping round in its unsigned type.
    const int finishDelay = tileIds.empty() ? 0 : static_cast<int>(tileIds.size() - 1) * DELAY_BETWEEN_TARGETS_HIT;
    _api->ScheduleAction(finishDelay, [this] { Finish(); });
}

void ColorBombBlowProcess::HitTarget(int tileId)
{
    // The index is looked up at strike time because ForgetTarget may have shifted the lists since
    // the strike was scheduled. A missing id means the target is gone and nothing is struck.
    const auto found = std::find(_targetTileIds.begin(), _targetTileIds.end(), tileId);
    if (found == _targetTileIds.end())
        return;
    const auto index = static_cast<std::size_t>(found - _targetTileIds.begin());
    Tile& tile = *_targetTiles[index];
    BoardCell& cell = *_lockedCells[index];
    HitMech& hits = _mech->Hits();

    _mech->listeners.Notify(&IColorBombMechListener::OnColorBombBlowProcessTileHitStart, tile);
    hits.RemoveTileHitLock(tile);
    _api->RemoveTileMovingLock(tile, true);
    // The tile leaves the mech's list before the hit. If the hit kills it, OnBeforeTileKill no
    // longer sees a target and does not call ForgetTarget, which would remove the cell lock that
    // is also removed below.
    _mech->RemoveFromAllTargetTiles(tile);

    hits.HitCell(cell, *_hitWave, nullptr);
    _hitWave->UnStop();
    // Told by id, since the hit may have destroyed the tile.
    _mech->listeners.Notify(&IColorBombMechListener::OnColorBombBlowProcessTileHitDone, tileId);

    // As after a match, the neighbours of a destroyed target feel it.
    if (_api->HasWeakSenseMechs() && (cell.fixedTile != &tile || tile.Id() != tileId))
        for (BoardCell* neighbour : {cell.RightCell, cell.LeftCell, cell.UpCell, cell.DownCell})
            if (neighbour)
                hits.MakeShortNearbyWeakHit(cell, *neighbour, _targetColorId, 0, false);

    // The lock taken at launch is held until the strike and the hits on the neighbours are over.
    _api->RemoveCellLock(cell);
    _mech->CellHitEventInvokeFromProcess(*this, cell);
}

void ColorBombBlowProcess::Finish()
{
    _mech->OnWaveProcessDone(*this);
}

} // namespace Norvellan::Match3
