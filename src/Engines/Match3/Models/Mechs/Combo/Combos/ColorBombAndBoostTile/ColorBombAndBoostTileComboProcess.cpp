/*
 * Runs the combo as a chain of scheduled steps, each booking the next. Start picks the tiles and
 * the colour, and Prepare locks the targets and fixes their order. The transform step then handles
 * one target at a time and records in _transformTargets each cell where a booster began to spawn;
 * the trigger step walks that list. If it stays empty, PerformNothingToTriggerStep takes over.
 * Both routes kill the swiped tiles and meet in PerformLastStep, which frees the cell locks before
 * the process is released.
 */
#include "Engines/Match3/Models/Mechs/Combo/Combos/ColorBombAndBoostTile/ColorBombAndBoostTileComboProcess.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMech.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/ColorBombAndBoostTile/ColorBombAndBoostTileCombo.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/ColorBombAndBoostTile/IColorBombAndBoostTileComboListener.h"
#include "Engines/Match3/Models/Mechs/Combo/IColorBombAndBoostTileProtectMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Spawn/SpawnMech.h"

#include <algorithm>

namespace Norvellan::Match3 {

namespace {

// Step times after the fly start, and the pauses the steps add.
constexpr int FLY_START_TO_FIRST_TRANSFORM = 340;
// Equals 340 + 190, the first transform's delay plus the closing pause of a run that made no
// booster.
constexpr int FLY_START_TO_NOTHING_TO_TRIGGER = 530;
constexpr int LAST_TRANSFORM_TO_FIRST_TRIGGER_EXTRA = 200;
constexpr int LAST_TRANSFORM_TO_NOTHING_TO_TRIGGER_EXTRA = 190;
constexpr int COMPLETE_TO_LAST_STEP = 60;
// More targets than this make the transforms (and more boosters the triggers) quicker.
constexpr int MANY_TILES_COUNT = 5;
constexpr int QUICK_FLY_GENERATION_TIME = 40;
constexpr int QUICK_BOOST_GENERATION_TIME = 20;

} // namespace

void ColorBombAndBoostTileComboProcess::Start(BoardCell& fromCell, BoardCell& toCell)
{
    StoreCells(fromCell, toCell);
    MechApi& api = *Api();
    _colorBombTile = SelectTileFromStartCells(MechId::COLOR_BOMB);
    _boostTile = SelectAnotherTileFromStartCells(_colorBombTile);
    if (_boostTile)
        Hits().AddTileHitLock(*_boostTile);
    // Prepare reads both this mech and the colour id, so they must be set before it.
    _boostTileMech = BoostMechOf(_boostTile);
    _colorId = api.GetMostCommonTileColorIdOnBoard();
    _hitWave = HitWave::GetInstance(api, HitStrength::Strong, 0, 0, false, false);
    _protectMechs = api.GetMechsOfType<IColorBombAndBoostTileProtectMech>();
    Prepare();
    if (auto& listeners = TypedParentCombo()->listeners; !listeners.Empty())
        listeners.Notify(&IColorBombAndBoostTileComboListener::OnBombAndBoostTileProcessStarted, *this);
    Schedule(FIRST_BLOW_DELAY, [this] { PerformFlyStartStep(); });
}

void ColorBombAndBoostTileComboProcess::Prepare()
{
    MechApi& api = *Api();
    _targetsList.clear();
    // Colour 0 is no colour: the combo has nothing to turn.
    if (_colorId != 0 && _boostTileMech)
        _targetsList = api.GetUnhiddenTilesOfColor(_colorId);
    for (Tile* target : _targetsList) {
        // Taken on all targets here, but dropped one target at a time, just before its transform.
        api.AddTileMovingLock(*target);
        api.AddTileColorLock(*target);
        Hits().AddTileHitLock(*target);
    }
    api.Random().ShuffleList(_targetsList);
    _currentFlyIndex = 0;
    _currentTurnedIntoIndex = 0;
    for (Tile* target : _targetsList) {
        // One entry per lock taken: two targets nearest to the same cell list it twice, and
        // PerformLastStep gives the whole list back.
        if (BoardCell* cell = api.GetNearestToTileCell(*target)) {
            api.AddCellLock(*cell);
            _lockedCells.push_back(cell);
        }
    }
    SetFlyGenerationTime();
}

void ColorBombAndBoostTileComboProcess::SetFlyGenerationTime()
{
    // Five targets still use 60 ms; a sixth brings the gap down to 40 for all of them.
    _flyGenerationTime = static_cast<int>(_targetsList.size()) > MANY_TILES_COUNT ? QUICK_FLY_GENERATION_TIME : TILE_FLY_DELAY;
}

int ColorBombAndBoostTileComboProcess::GetBoostGenerationTime() const
{
    return static_cast<int>(_transformTargets.size()) > MANY_TILES_COUNT ? QUICK_BOOST_GENERATION_TIME
                                                                         : BOOST_TILE_ACTIVATE_DELAY;
}

bool ColorBombAndBoostTileComboProcess::TestPostComboHitAllowed(BoardCell& cell) const
{
    // One refusing mech is enough; with no protect mechs the hit is allowed.
    return std::all_of(_protectMechs.begin(), _protectMechs.end(), [&cell](IColorBombAndBoostTileProtectMech* mech) {
        return mech->TestAllowPostComboHitToBoostCell(cell);
    });
}

void ColorBombAndBoostTileComboProcess::PerformFlyStartStep()
{
    if (auto& listeners = TypedParentCombo()->listeners; !listeners.Empty())
        listeners.Notify(&IColorBombAndBoostTileComboListener::OnFlyStarted, *this);
    if (_targetsList.empty())
        Schedule(FLY_START_TO_NOTHING_TO_TRIGGER, [this] { PerformNothingToTriggerStep(); });
    else
        Schedule(FLY_START_TO_FIRST_TRANSFORM, [this] { PerformAnotherTransformStep(); });
}

Tile* ColorBombAndBoostTileComboProcess::SpawnBoostTile(BoardCell& cell)
{
    auto* spawnMech = dynamic_cast<SpawnMech*>(Api()->SpawnMech());
    if (!spawnMech)
        return nullptr;
    // The mech is set here, because Prepare leaves the target list empty without one and no
    // transform step then runs.
    Tile& newTile = _boostTileMech->CreateTile();
    if (!spawnMech->StartSpawnProcess(newTile, cell))
        return nullptr;
    // Only accepted spawns are recorded. From now on the combo's TestAllowsTileHit refuses hits on
    // a booster at this cell, which matters for the hit the transform step may make next.
    _transformTargets.push_back(&cell);
    return &newTile;
}

void ColorBombAndBoostTileComboProcess::PerformAnotherTransformStep()
{
    MechApi& api = *Api();
    Tile& target = *_targetsList[static_cast<std::size_t>(_currentFlyIndex)];
    // The hit lock must go before HitCell below, or the old tile would stay protected from this
    // step's own hit.
    Hits().RemoveTileHitLock(target);
    api.RemoveTileMovingLock(target, true);
    api.RemoveTileColorLock(target, true);
    Tile* newTile = nullptr;
    if (BoardCell* cell = target.fixedCell) {
        if (api.IsTileSpawnOrReplaceAllowedAtCell(cell))
            newTile = SpawnBoostTile(*cell);
        RaiseCellHit(*cell);
        // The hit is skipped only when a booster was spawned in a guarded cell: the old tile is
        // then killed directly, leaving the cell itself unhit. Without a new booster the cell is
        // hit even if guarded.
        if (!newTile || TestPostComboHitAllowed(*cell)) {
            Hits().HitCell(*cell, *_hitWave, nullptr);
            // A stop made in this cell must not spoil the next targets' hits.
            _hitWave->UnStop();
        } else {
            api.KillTile(target, true);
        }
    } else {
        // The target is not fixed in a cell, so its position is refreshed before its nearest cell
        // is read. A booster is made only if that cell has no fixed tile; the target is killed in
        // either case, and no cell is hit.
        api.RefreshTilePos(target);
        BoardCell* nearestCell = api.GetBoardCell(target.NearestGridCell());
        if (nearestCell && !nearestCell->fixedTile && api.IsTileSpawnOrReplaceAllowedAtCell(nearestCell))
            newTile = SpawnBoostTile(*nearestCell);
        api.KillTile(target, true);
    }
    if (newTile) {
        if (auto& listeners = TypedParentCombo()->listeners; !listeners.Empty())
            listeners.Notify(&IColorBombAndBoostTileComboListener::OnGeneratedBoostTile, *newTile);
    }
    ++_currentFlyIndex;
    // With six targets the transforms run from 1140 to 1340 ms after Start, 40 apart; the first
    // trigger follows 40 + 200 later, at 1580. Six boosters then fire 20 apart, the last at 1680.
    if (_currentFlyIndex < static_cast<int>(_targetsList.size()))
        Schedule(_flyGenerationTime, [this] { PerformAnotherTransformStep(); });
    else if (!_transformTargets.empty())
        Schedule(_flyGenerationTime + LAST_TRANSFORM_TO_FIRST_TRIGGER_EXTRA, [this] { PerformAnotherTriggerStep(); });
    else
        Schedule(_flyGenerationTime + LAST_TRANSFORM_TO_NOTHING_TO_TRIGGER_EXTRA,
                 [this] { PerformNothingToTriggerStep(); });
}

void ColorBombAndBoostTileComboProcess::PerformAnotherTriggerStep()
{
    auto& listeners = TypedParentCombo()->listeners;
    if (_currentTurnedIntoIndex == 0 && !listeners.Empty())
        listeners.Notify(&IColorBombAndBoostTileComboListener::ColorBombBlow, *this);
    BoardCell& cell = *_transformTargets[static_cast<std::size_t>(_currentTurnedIntoIndex)];
    if (TestPostComboHitAllowed(cell)) {
        RaiseCellHit(cell);
        // Read now, not remembered from the spawn: the cell may be empty or hold another tile, and
        // without a booster there nothing fires.
        Tile* tile = cell.fixedTile;
        if (IBoostTileMech* mech = BoostMechOf(tile)) {
            mech->TryTriggerTile(*tile);
            listeners.Notify(&IColorBombAndBoostTileComboListener::OnBoostTileActivated, *tile);
        }
    }
    ++_currentTurnedIntoIndex;
    if (_currentTurnedIntoIndex < static_cast<int>(_transformTargets.size())) {
        Schedule(GetBoostGenerationTime(), [this] { PerformAnotherTriggerStep(); });
        return;
    }
    KillSwipedTiles();
    listeners.Notify(&IColorBombAndBoostTileComboListener::OnCompleteAnim, *this);
    Schedule(GetBoostGenerationTime() + COMPLETE_TO_LAST_STEP, [this] { PerformLastStep(); });
}

void ColorBombAndBoostTileComboProcess::PerformNothingToTriggerStep()
{
    KillSwipedTiles();
    if (auto& listeners = TypedParentCombo()->listeners; !listeners.Empty()) {
        // No trigger step ran on this route, so both notices are sent here, in the same order.
        listeners.Notify(&IColorBombAndBoostTileComboListener::ColorBombBlow, *this);
        listeners.Notify(&IColorBombAndBoostTileComboListener::OnCompleteAnim, *this);
    }
    Schedule(COMPLETE_TO_LAST_STEP, [this] { PerformLastStep(); });
}

void ColorBombAndBoostTileComboProcess::KillSwipedTiles()
{
    KillBoostTile(_colorBombTile);
    // Only a tile still on the board holds the lock taken at the start.
    if (_boostTile && _boostTile->isOnBoard && _boostTile->hitLockCount > 0)
        Hits().RemoveTileHitLock(*_boostTile);
    if (_boostTileMech && _boostTile)
        _boostTileMech->TryKillTile(*_boostTile);
}

void ColorBombAndBoostTileComboProcess::PerformLastStep()
{
    // Must precede SetIsDone: Release only empties the list and would leave the cells locked.
    Api()->RemoveCellsLock(_lockedCells);
    _lockedCells.clear();
    SetIsDone();
}

std::vector<BoardCell*> ColorBombAndBoostTileComboProcess::InvolvedCells() const
{
    std::vector<BoardCell*> cells = ComboProcessOf::InvolvedCells();
    cells.insert(cells.end(), _transformTargets.begin(), _transformTargets.end());
    return cells;
}

bool ColorBombAndBoostTileComboProcess::HasInvolvedCell(const BoardCell& cell) const
{
    return ComboProcessOf::HasInvolvedCell(cell)
        || std::find(_transformTargets.begin(), _transformTargets.end(), &cell) != _transformTargets.end();
}

void ColorBombAndBoostTileComboProcess::Release()
{
    // Own state is cleared before the base call, which hands the instance back to the pool. The
    // two indexes are zeroed in Prepare instead.
    _boostTileMech = nullptr;
    _colorBombTile = nullptr;
    _boostTile = nullptr;
    _colorId = 0;
    _targetsList.clear();
    _transformTargets.clear();
    _lockedCells.clear();
    _protectMechs.clear();
    _hitWave.reset();
    ComboProcessOf::Release();
}

} // namespace Norvellan::Match3
