/*
 * Moves the water line through a round and keeps the tiles, generators, gravity and goal in step
 * with it. Load reads the starting row and tiles; TryPostLoad, which needs gravity and the
 * generators ready, works out the goal row and the creation totals. From then on a hit moves only
 * _targetWaterRow, and a chain of scheduled steps walks _currentWaterRow after it, updating goal,
 * totals, generators and out-directions row by row. Each tile is tracked twice, in _tiles and in
 * the helper of its direction, so creation and kill have to touch both lists.
 */
#include "Engines/Match3/Models/Mechs/Water/WaterMech.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetUtil.h"
#include "Engines/Match3/Models/Mechs/Generator/GeneratorMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/OwnTiles.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/ISimpleTileMech.h"
#include "Engines/Match3/Models/Mechs/Spawn/SpawnMech.h"
#include "Engines/Match3/Models/Mechs/Water/IWaterMechListener.h"
#include "Engines/Match3/Models/Mechs/Water/Levels/WaterLevelMech.h"
#include "Engines/Match3/Models/Mechs/Water/WaterMechState.h"
#include "Engines/Match3/Models/Mechs/Water/WaterTileGenerationSource.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/StateTool.h"
#include "Engines/Match3Core/Models/TypedState.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3Math.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>

namespace Norvellan::Match3 {

using Match3Core::GridDir;

bool WaterTileGenerationSource::IsEnabledForGeneratorMech(bool checkCreationAllowed)
{
    return _mech.TestGenerationSourceIsEnabled(_waterDir, checkCreationAllowed);
}

Tile& WaterTileGenerationSource::CreateTile()
{
    return _mech.GetTileForGenerationSource(_colorId, _waterDir);
}

WaterMech::WaterMech()
    : _canHelper(std::make_unique<WaterTileHelper>(*this, GridDir::UP)),
      _spongeHelper(std::make_unique<WaterTileHelper>(*this, GridDir::DOWN))
{
    // Cans go in before sponges because a source's place in this list is its sub id less one: with
    // 6 colours, index 0 is the first can and index 6, sub id 7, the first sponge.
    for (WaterTileHelper* helper : {_canHelper.get(), _spongeHelper.get()})
        for (auto& source : helper->CreateTileGenerationSources())
            _tileGenerationSources.push_back(std::move(source));
}

WaterMech::~WaterMech() = default;

void WaterMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    _generatorMech = api->FindMech<GeneratorMech>();
    _goalMech = api->FindMech<GoalMech>();
    _hitMech = api->FindMech<HitMech>();

    const std::vector<BoardCell*>& cells = api->EnabledBoardCells();
    // minmax_element gives the end iterator for an empty list, and reading through it below would
    // be undefined.
    if (cells.empty())
        throw Match3Core::M3Exception(*this, "water needs enabled board cells!", {}, 2);
    const auto [minCell, maxCell] = std::minmax_element(
        cells.begin(), cells.end(), [](const BoardCell* a, const BoardCell* b) { return a->Pos().row < b->Pos().row; });
    _minWaterRow = (*minCell)->Pos().row;
    // One past the last enabled row, so the line can stand below the whole board. With enabled
    // rows 0 to 8 the range is 0 to 9: at 9 no enabled cell is under water, at 0 all are.
    _maxWaterRow = (*maxCell)->Pos().row + 1;

    const auto& levelMech = level.GetMech<WaterLevelMech>(Id());
    // Off the enabled rows the water could never be reached nor moved in step.
    if (levelMech.WaterRow < _minWaterRow || levelMech.WaterRow > _maxWaterRow)
        throw Match3Core::M3Exception(*this,
                                      "water row " + std::to_string(levelMech.WaterRow) + " is outside rows "
                                          + std::to_string(_minWaterRow) + ".." + std::to_string(_maxWaterRow) + "!",
                                      {}, 2);
    _currentWaterRow = _targetWaterRow = levelMech.WaterRow;
    _canHelper->Load(*api, levelMech.MaxCansOnBoard);
    _spongeHelper->Load(*api, levelMech.MaxSpongesOnBoard);
    for (const WaterLevelMech::Tile& tile : levelMech.Tiles)
        api->LoadTileInCell(CreateTile(tile.ColorId.has_value(), tile.WaterDir, tile.ColorId.value_or(0)), tile.Pos);
}

// Can be called again after NOT_READY, as no field set here has changed by then. The wait matters
// because the last steps switch generators and set out-directions in those two mechs.
int WaterMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    BaseApiMech::TryPostLoad(level);
    if (const auto* gravity = api->FindMech<GravityMech>(); gravity && !gravity->isPostLoaded)
        return LevelLoadingResultCode::NOT_READY;
    if (_generatorMech && !_generatorMech->isPostLoaded)
        return LevelLoadingResultCode::NOT_READY;

    _mainGoal = nullptr;
    if (_goalMech) {
        _mainGoal = _goalMech->FindRoundGoal(*this, GridDir::UP.Id());
        if (!_mainGoal)
            _mainGoal = _goalMech->FindRoundGoal(*this, GridDir::DOWN.Id());
    }
    _mainGoalTileHelper = nullptr;
    if (_mainGoal) {
        _mainGoalWaterDir = GridDir::FromId(_mainGoal->SubId);
        // Worked out wide: a count from the file may sit at the int limit.
        const std::int64_t total = _mainGoal->Progress.TotalCount;
        // From row 8 in a range of 0 to 9, a rising goal of 3 gives row 5, while one of 20 stops
        // at row 0. A falling goal of 2147483647 sums to 2147483655 and is held at 9.
        _mainGoalWaterRow = Match3Core::M3Math::ClampToInt(
            _mainGoalWaterDir == GridDir::UP ? std::max<std::int64_t>(_minWaterRow, _currentWaterRow - total)
                                             : std::min<std::int64_t>(_maxWaterRow, _currentWaterRow + total));
        _mainGoalTileHelper = &GetTileHelper(_mainGoalWaterDir);
        WaterTileHelper& otherHelper = _mainGoalTileHelper == _canHelper.get() ? *_spongeHelper : *_canHelper;
        // The goal's kind gets a creation total of one tile per row to go, 3 for the way from row
        // 8 to 5; the other kind has no limit.
        _mainGoalTileHelper->LoadCreationProgress(std::abs(_currentWaterRow - _mainGoalWaterRow));
        otherHelper.LoadCreationProgress(UNLIMITED_CREATION);
    } else {
        _canHelper->LoadCreationProgress(UNLIMITED_CREATION);
        _spongeHelper->LoadCreationProgress(UNLIMITED_CREATION);
    }
    _canHelper->PostLoad();
    _spongeHelper->PostLoad();

    UpdateGeneratorsActivity();
    try {
        UpdateGravityOutDirs();
    } catch (const std::exception&) {
        return LevelLoadingResultCode::GRAVITY_ROUTES_ERROR;
    }
    return LevelLoadingResultCode::OK;
}

void WaterMech::Dispose()
{
    _canHelper->Dispose();
    _spongeHelper->Dispose();
    _mainGoalTileHelper = nullptr;
    _tiles.clear();
    _generatorMech = nullptr;
    _goalMech = nullptr;
    _hitMech = nullptr;
    _mainGoal = nullptr;
    _currentWaterRow = 0;
    _targetWaterRow = 0;
    _waterRowChangingInProgress = false;
    _replacementScheduled = false;
    _killedButNotAppliedYetMainGoalTileCount = 0;
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> WaterMech::CreateState()
{
    return std::make_unique<WaterMechState>();
}

void WaterMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& typed = Match3Core::TypedState<WaterMechState>(*this, state);
    Match3Core::StateTool::SaveTileCollection(_tiles, typed.tiles);
    _canHelper->SaveState(typed.canHelper);
    _spongeHelper->SaveState(typed.spongeHelper);
    typed.currentWaterRow = _currentWaterRow;
    typed.targetWaterRow = _targetWaterRow;
    typed.killedButNotAppliedYetMainGoalTileCount = _killedButNotAppliedYetMainGoalTileCount;
}

void WaterMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& typed = Match3Core::TypedState<WaterMechState>(*this, state);
    Match3Core::StateTool::LoadTileCollection<WaterTile>(_tiles, typed.tiles);
    _canHelper->LoadState(typed.canHelper);
    _spongeHelper->LoadState(typed.spongeHelper);
    _currentWaterRow = typed.currentWaterRow;
    _targetWaterRow = typed.targetWaterRow;
    _killedButNotAppliedYetMainGoalTileCount = typed.killedButNotAppliedYetMainGoalTileCount;
    // A flag left true would block the water: ReactOnOwnTileHit starts no step while one seems
    // under way, and ScheduleReplaceTilesBySimple returns at once.
    _waterRowChangingInProgress = false;
    _replacementScheduled = false;
}

WaterTile& WaterMech::CreateTile(bool hasColor, GridDir waterDir, int colorId)
{
    // Looked up first, so that a direction other than UP or DOWN throws before a tile is created.
    WaterTileHelper& helper = GetTileHelper(waterDir);
    auto& pool = api->RoundShared<WaterTilePool>(TILE_POOL_SIZE);
    WaterTile& tile = api->CreateTile<WaterTile>(this, pool, true, hasColor, colorId);
    // Must not change while the tile lives: OnBeforeTileKill finds the helper by it, and a changed
    // direction would leave the tile in the old helper's list.
    tile.waterDir = waterDir;
    _tiles.push_back(&tile);
    helper.AddTile(tile);
    return tile;
}

WaterTileHelper& WaterMech::GetTileHelper(GridDir waterDir) const
{
    if (waterDir == GridDir::UP)
        return *_canHelper;
    if (waterDir == GridDir::DOWN)
        return *_spongeHelper;
    throw Match3Core::M3Exception(*this, "invalid water dir", waterDir.ToString());
}

// With checkCreationAllowed false, the goal and the creation total are passed over and the limit
// on the active page alone decides. With it true, a finished goal stops both kinds.
bool WaterMech::TestGenerationSourceIsEnabled(GridDir waterDir, bool checkCreationAllowed) const
{
    const WaterTileHelper& helper = GetTileHelper(waterDir);
    if (checkCreationAllowed && (MainGoalIsComplete() || helper.CreationProgressIsComplete()))
        return false;
    return !helper.ActivePageTileCountBalanceIsComplete();
}

bool WaterMech::MainGoalIsComplete() const
{
    return _mainGoal && _mainGoal->IsComplete();
}

// The first sub id of a kind, whose colours follow one another. It has to agree with
// GetOwnTileSubId and with the order of the sources: with 6 colours, a sponge of colour 2 is 2 + 6
// = 8, the second from 7.
int WaterMech::InitialSubIdOf(GridDir dir) const
{
    return dir == GridDir::UP ? 1 : Match3Core::BaseM3::Get().ColorCount() + 1;
}

// ---- ITileOwnMech ----

TileGenerationSource* WaterMech::GetOwnTileGenerationSource(int ownTileVariantSubId)
{
    if (ownTileVariantSubId < 1 || ownTileVariantSubId > static_cast<int>(_tileGenerationSources.size()))
        return nullptr;
    return _tileGenerationSources[static_cast<std::size_t>(ownTileVariantSubId - 1)].get();
}

int WaterMech::GetOwnTileSubId(const Tile& ownTile)
{
    const auto& tile = static_cast<const WaterTile&>(ownTile);
    return tile.ColorId() + (tile.waterDir == GridDir::DOWN ? Match3Core::BaseM3::Get().ColorCount() : 0);
}

void WaterMech::MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker& marker, Tile& ownTile)
{
    if (ownTile.fixedCell && _hitMech)
        _hitMech->MarkJetHitCellsForOwnTileHitReactionInCell(marker, *ownTile.fixedCell, 1, 0, 0);
}

// A weak or hypo hit must leave the round as it was. An accepted hit kills the tile even where the
// line can move no further.
void WaterMech::ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit)
{
    auto* tile = dynamic_cast<WaterTile*>(&targetOwnTile);
    if (!tile || tile->ParentMech() != this || hit.IsHypo() || hit.Strength() == HitStrength::Weak)
        return;
    const GridDir dir = tile->waterDir;
    // Once the target stands on the goal row it is frozen, so a late sponge cannot take back a
    // rising goal about to be reached. Otherwise it moves a row within the limits: a can at target
    // 0 with minimum 0 leaves it at 0.
    if (!(_mainGoal && _targetWaterRow == _mainGoalWaterRow))
        _targetWaterRow = std::clamp(_targetWaterRow + dir.Vector().deltaRow, _minWaterRow, _maxWaterRow);
    // Counts goal tiles whose row has not been walked yet; a step towards the goal takes one off,
    // and FinishWaterRowChanging gives back what is left.
    if (_mainGoal && !_mainGoal->IsComplete() && dir == _mainGoalWaterDir)
        ++_killedButNotAppliedYetMainGoalTileCount;
    KillTile(*tile);
    // One chain of steps at a time: a running one reads the new target itself, and a second would
    // move the line two rows per delay.
    if (!_waterRowChangingInProgress && _currentWaterRow != _targetWaterRow) {
        _waterRowChangingInProgress = true;
        api->ScheduleAction(RISE_DELAY, [this] { ProcessWaterRowChangingStep(); });
    }
}

void WaterMech::KillTile(WaterTile& tile)
{
    if (!listeners.Empty() && _mainGoal && !_mainGoal->IsComplete())
        listeners.Notify(&IWaterMechListener::KillTile, tile);
    api->KillTile(tile, false);
}

// Takes the tile off both lists whichever way it is killed, so neither keeps a pointer to a dead
// tile. The parent check has to come before the static_cast, which is valid for this mech's tiles
// alone.
void WaterMech::OnBeforeTileKill(Tile& tileToKill, bool /*isSilent*/)
{
    if (tileToKill.ParentMech() != this)
        return;
    auto& tile = static_cast<WaterTile&>(tileToKill);
    OwnTiles::Forget(_tiles, tileToKill);
    GetTileHelper(tile.waterDir).RemoveTile(tile);
}

void WaterMech::ReactOnProgressionPageChanged()
{
    _canHelper->ReactOnProgressionPageChanged();
    _spongeHelper->ReactOnProgressionPageChanged();
}

void WaterMech::OnTileEnteredActivePage(Tile& enteredTile)
{
    if (enteredTile.ParentMech() == this)
        GetTileHelper(static_cast<WaterTile&>(enteredTile).waterDir).OnTileEnteredActivePage(static_cast<WaterTile&>(enteredTile));
}

void WaterMech::OnTileLeftActivePage(Tile& leftTile)
{
    if (leftTile.ParentMech() == this)
        GetTileHelper(static_cast<WaterTile&>(leftTile).waterDir).OnTileLeftActivePage(static_cast<WaterTile&>(leftTile));
}

// ---- The water line ----

void WaterMech::ProcessWaterRowChangingStep()
{
    // The target may have come back during the delay: a can moves it from 8 to 7, a sponge back to
    // 8. No row is walked then, but the counted goal tile still has to be settled.
    if (_currentWaterRow == _targetWaterRow) {
        FinishWaterRowChanging();
        return;
    }
    // Rows grow downwards: +1 is the water falling.
    const int delta = _currentWaterRow < _targetWaterRow ? 1 : -1;
    _currentWaterRow += delta;
    listeners.Notify(&IWaterMechListener::WaterLevelChange);
    if (_goalMech) {
        // A rise has delta -1, so the upward goal is given 1 and the downward one -1; a fall swaps
        // the signs. This comes before the completion test below, which would otherwise miss the
        // step that finishes the goal.
        _goalMech->TryIncrementGoalCount(*this, -delta, GridDir::UP.Id());
        _goalMech->TryIncrementGoalCount(*this, delta, GridDir::DOWN.Id());
    }
    // For a rising goal the direction's deltaRow is -1: a rise gives the product 1 and settles one
    // collected can, while a fall gives -1 and raises the creation total.
    if (_mainGoal) {
        // A step against the goal lets one more tile of the goal's kind come.
        if (delta * _mainGoalWaterDir.Vector().deltaRow < 1)
            _mainGoalTileHelper->ShiftCreationProgressTotalCount(1);
        else
            --_killedButNotAppliedYetMainGoalTileCount;
        if (_mainGoal->IsComplete())
            ScheduleReplaceTilesBySimple();
    }
    UpdateGeneratorsActivity();
    UpdateGravityOutDirs();
    if (_currentWaterRow != _targetWaterRow) {
        api->ScheduleAction(RISE_DELAY, [this] { ProcessWaterRowChangingStep(); });
        return;
    }
    FinishWaterRowChanging();
}

// Two cans hit one row short of the goal set the count to 2 but walk a single row; the 1 left over
// is added to the creation total and the count returns to 0.
void WaterMech::FinishWaterRowChanging()
{
    _waterRowChangingInProgress = false;
    // Collected goal tiles that moved nothing give their creations back.
    if (_killedButNotAppliedYetMainGoalTileCount > 0 && _mainGoalTileHelper) {
        _mainGoalTileHelper->ShiftCreationProgressTotalCount(_killedButNotAppliedYetMainGoalTileCount);
        _killedButNotAppliedYetMainGoalTileCount = 0;
    }
}

// The line's own row counts as under water: with the line at 5, downward generators run in rows up
// to 4 and upward ones from row 5 on.
void WaterMech::UpdateGeneratorsActivity()
{
    if (!_generatorMech)
        return;
    // Down before up: each switch draws its delay, so the order is part of the round.
    for (BoardCell* cell : _generatorMech->cellsWithDownGenerator)
        _generatorMech->SetGeneratorActive(cell->Pos(), GridDir::DOWN, cell->Pos().row < _currentWaterRow);
    for (BoardCell* cell : _generatorMech->cellsWithUpGenerator)
        _generatorMech->SetGeneratorActive(cell->Pos(), GridDir::UP, cell->Pos().row >= _currentWaterRow);
}

void WaterMech::UpdateGravityOutDirs()
{
    auto* gravity = api->FindMech<GravityMech>();
    if (!gravity)
        return;
    Match3::OutDirApi& outDirs = gravity->OutDirApi();
    for (BoardCell* cell : api->BoardCells())
        outDirs.ChangeOutDirForCell(*cell, cell->Pos().row >= _currentWaterRow ? GridDir::UP : GridDir::DOWN);
    outDirs.CommitChangedOutDirs();
}

void WaterMech::ScheduleReplaceTilesBySimple()
{
    if (_replacementScheduled)
        return;
    _replacementScheduled = true;
    api->SheduleUntilStabilisedAction([this] { ReplaceTilesBySimple(); });
}

void WaterMech::ReplaceTilesBySimple()
{
    // Cleared before the work, so that a hidden tile coming back later can ask for another pass.
    _replacementScheduled = false;
    ISimpleTileMech* simpleTiles = api->SimpleTileMech();
    auto* spawnMech = api->FindMech<SpawnMech>();
    // A copy, because each kill erases from _tiles through OnBeforeTileKill and would upset a loop
    // over the list itself.
    const std::vector<WaterTile*> tiles = _tiles;
    for (WaterTile* tile : tiles) {
        // A tile a blocker hides stays tracked: it is replaced once it is back.
        if (!tile->isOnBoard)
            continue;
        // Colour and cell are read before the kill. A tile in no fixed cell is killed with nothing
        // put in its place.
        if (BoardCell* cell = tile->fixedCell; cell && simpleTiles && spawnMech)
            spawnMech->StartSpawnProcess(simpleTiles->CreateTile(true, tile->ColorId()), *cell);
        // The kill takes the tile off the lists.
        api->KillTile(*tile, false);
    }
}

void WaterMech::OnTileFixedInCell(Tile& fixedTile, BoardCell& /*fixedCell*/)
{
    if (fixedTile.ParentMech() == this && MainGoalIsComplete())
        ScheduleReplaceTilesBySimple();
}

// ---- IGoalProvideMech ----

bool WaterMech::AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                           const Match3Core::GridRect& currentPageArea,
                                                           const Match3Core::GridRect& nextPageArea)
{
    if (!_mainGoal)
        return true;
    if (_mainGoalTileHelper->HasActivePageTiles())
        return false;
    // The first sub id and the number of colours name the goal's kind: 7 and 6 ask about the
    // sponges, 7 to 12.
    return api->AllowsProgressionPageSwitchByTileGenerators(Id(), currentPageArea, nextPageArea,
                                                            InitialSubIdOf(_mainGoalWaterDir),
                                                            Match3Core::BaseM3::Get().ColorCount(), 1);
}

std::optional<Match3Core::M3CountRelation> WaterMech::GetAccurateRoundGoalProgress(int /*goalSubId*/)
{
    if (!_mainGoal)
        return std::nullopt;
    return _mainGoal->Progress;
}

void WaterMech::MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& goal)
{
    // A sub id from the level file that names no direction asks for no tiles.
    if (goal.SubId < 0 || goal.SubId >= GridDir::COUNT)
        return;
    MarkJetHitCellsForVisibleTileHarvesting(marker, GridDir::FromId(goal.SubId));
}

BoardCell* WaterMech::TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/)
{
    if (!_mainGoal)
        return nullptr;
    return OwnTiles::FirstStrongHitTargetCell(_tiles, _hitMech, *this,
                                              [this](const WaterTile& tile) { return tile.waterDir == _mainGoalWaterDir; });
}

// Tiles already there are marked first, then the places where generators may bring more of the
// same kind. Any direction but UP is taken as the sponges' here, without the exception
// GetTileHelper would throw.
void WaterMech::MarkJetHitCellsForVisibleTileHarvesting(IJetHitCellMarker& marker, GridDir targetDir)
{
    const WaterTileHelper* helper = targetDir == GridDir::UP ? _canHelper.get() : _spongeHelper.get();
    for (WaterTile* tile : helper->Tiles)
        JetUtil::TryMarkHitCellsForVisibleTileHitReaction(marker, *api, *tile, 1);
    api->MarkJetHitCellsForVisibleTileGenerationOrProbableSearch(marker, marker.MarkerForSearch(), Id(),
                                                                 InitialSubIdOf(targetDir),
                                                                 Match3Core::BaseM3::Get().ColorCount(), 1, false);
}

void WaterMech::MarkJetHitCellsForGravityOutDirChange(IJetHitCellMarker& marker, BoardCell& /*targetCell*/,
                                                      GridDir targetDir)
{
    MarkJetHitCellsForVisibleTileHarvesting(marker, targetDir);
}

// ---- ICellLayerReportMech ----

void WaterMech::AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const
{
    if (cell.Pos().row >= _currentWaterRow)
        layers.push_back(CellLayer{Name(), 0, 0});
}

} // namespace Norvellan::Match3
