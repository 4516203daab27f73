#include "Engines/Match3/Models/MechApi.h"

#include "Engines/Match3/Models/ILevelRoundListener.h"
#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/MechApiState.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Blanket/IBlanketMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/ILineMech.h"
#include "Engines/Match3/Models/Mechs/Finish/IFinishMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityMech.h"
#include "Engines/Match3/Models/Mechs/IActivityAffectMech.h"
#include "Engines/Match3/Models/Mechs/ICellTileSlotOccupyMech.h"
#include "Engines/Match3/Models/Mechs/ICellsHidingMech.h"
#include "Engines/Match3/Models/Mechs/IDestabilizationReactMech.h"
#include "Engines/Match3/Models/Mechs/IFixTilesInCellAffectMech.h"
#include "Engines/Match3/Models/Mechs/IFixTilesInCellPossibilityReactMech.h"
#include "Engines/Match3/Models/Mechs/IHidingMech.h"
#include "Engines/Match3/Models/Mechs/IHinderingMech.h"
#include "Engines/Match3/Models/Mechs/IMoveTilesAtCellPossibilityReactMech.h"
#include "Engines/Match3/Models/Mechs/IProgressionReactMech.h"
#include "Engines/Match3/Models/Mechs/IStabilizableMech.h"
#include "Engines/Match3/Models/Mechs/IStabilizationReactMech.h"
#include "Engines/Match3/Models/Mechs/IStateInCellUpdatableMech.h"
#include "Engines/Match3/Models/Mechs/ITileExchangeListenMech.h"
#include "Engines/Match3/Models/Mechs/ITileFixStateReactMech.h"
#include "Engines/Match3/Models/Mechs/ITileGeneratingMech.h"
#include "Engines/Match3/Models/Mechs/ITileKillListenMech.h"
#include "Engines/Match3/Models/Mechs/ITileMovingListenMech.h"
#include "Engines/Match3/Models/Mechs/ITileSpawnOrReplaceAffectMech.h"
#include "Engines/Match3/Models/Mechs/IWeakHitSenseMech.h"
#include "Engines/Match3/Models/Mechs/Match/IMatchMech.h"
#include "Engines/Match3/Models/Mechs/Painter/IPainterMech.h"
#include "Engines/Match3/Models/Mechs/Pipe/IPipeMech.h"
#include "Engines/Match3/Models/Mechs/Portal/PortalMech.h"
#include "Engines/Match3/Models/Mechs/Progression/IProgressionMech.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/ISimpleTileMech.h"
#include "Engines/Match3/Models/Mechs/Turns/ITurnMech.h"
#include "Engines/Match3/Models/Mechs/Wallpaper/IWallpaperMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"
#include "Engines/Match3Core/Models/Mechs/Input/IBaseInputMech.h"

#include <algorithm>

namespace Norvellan::Match3 {

using Match3Core::BaseMech;

MechApi::MechApi() = default;

MechApi::~MechApi()
{
    // The round's mechs are gone by now (the round drops them first); only
    // the timeline, which outlives the API, may still point here.
    if (_isTimeLineListener && TimeLine().listener == this)
        TimeLine().listener = nullptr;
}

void MechApi::Init(Match3Core::BaseLevelRound& levelRound)
{
    BaseTypedMechApi::Init(levelRound);
    // The round calls Init from its own constructor, when it is not yet the
    // game's round; Load looks again.
    _levelRound = dynamic_cast<Match3::LevelRound*>(&levelRound);
}

void MechApi::Load()
{
    _assistActionWasUsed = false;
    _freeAssistActionWasUsed = false;
    BaseTypedMechApi::Load();
    _levelRound = dynamic_cast<Match3::LevelRound*>(BaseTypedMechApi::LevelRound());
    _fixTilesInCellAffectMechs = GetMechsOfType<IFixTilesInCellAffectMech>();

    _inputMech = FindMech<Match3Core::IBaseInputMech>();
    _boostTileTriggerActionMech = FindMech<BaseMech>(MechId::BOOST_TILE_TRIGGER_ACTION);
    _nearbyPosActionMech = FindMech<BaseMech>(MechId::NEARBY_POS_ACTION);
    _gravityMech = FindMech<IGravityMech>();
    _swapMech = FindMech<BaseMech>(MechId::SWAP);
    _boostActionMech = FindMech<BaseMech>(MechId::BOOST_ACTION);
    _goalMech = FindMech<IGoalMech>();
    _turnMech = FindMech<ITurnMech>();
    _finishMech = FindMech<IFinishMech>();
    _failProlongMech = FindMech<BaseMech>(MechId::FAIL_PROLONG);
    _magicTimeMech = FindMech<BaseMech>(MechId::MAGIC_TIME);
    _hitMech = FindMech<BaseMech>(MechId::HIT);
    _generatorMech = FindMech<BaseMech>(MechId::GENERATOR);
    _spawnMech = FindMech<BaseMech>(MechId::SPAWN);
    _matchMech = FindMech<IMatchMech>();
    _shuffleMech = FindMech<BaseMech>(MechId::SHUFFLE);
    _progressionMech = FindMech<IProgressionMech>();
    _painterMech = FindMech<IPainterMech>();
    _portalMech = FindMech<Match3::PortalMech>();
    _simpleTileMech = FindMech<ISimpleTileMech>();
    _lineMech = FindMech<ILineMech>();
    _jetMech = FindMech<IBoostTileMech>(MechId::JET);
    _bombMech = FindMech<IBoostTileMech>(MechId::BOMB);
    _colorBombMech = FindMech<IBoostTileMech>(MechId::COLOR_BOMB);
    _blanketMech = FindMech<IBlanketMech>();
    _wallpaperMech = FindMech<IWallpaperMech>();
    _pipeMech = FindMech<IPipeMech>();

    _tileSpawnOrReplaceAffectMechs = GetMechsOfType<ITileSpawnOrReplaceAffectMech>();
    _cellTileSlotOccupyMechs = GetMechsOfType<ICellTileSlotOccupyMech>();
    _tileExchangeListenMechs = GetMechsOfType<ITileExchangeListenMech>();
    _tileGeneratingMechs = GetMechsOfType<ITileGeneratingMech>();
    _hidingMechs = GetMechsOfType<IHidingMech>();
    _hinderingMechs = GetMechsOfType<IHinderingMech>();
    _activityAffectMechs = GetMechsOfType<IActivityAffectMech>();
    _hasWeakSenseMechs = FindMech<IWeakHitSenseMech>() != nullptr;
}

void MechApi::PostLoad()
{
    BaseTypedMechApi::PostLoad();
    ComputeActivePageCells();
    _cellsHidingMechs = GetMechsOfType<ICellsHidingMech>();
    ComputeHiddenCells();
}

void MechApi::Start()
{
    BaseTypedMechApi::Start();
    _tileFixStateReactMechs = GetMechsOfType<ITileFixStateReactMech>();
    _tileKillListenMechs = GetMechsOfType<ITileKillListenMech>();
    _fixTilesInCellPossibilityReactMechs = GetMechsOfType<IFixTilesInCellPossibilityReactMech>();
    // Highest priority first; equal priorities stay in registry order.
    std::stable_sort(_fixTilesInCellPossibilityReactMechs.begin(), _fixTilesInCellPossibilityReactMechs.end(),
                     [](const IFixTilesInCellPossibilityReactMech* a, const IFixTilesInCellPossibilityReactMech* b) {
                         return a->ReactOnFixTilesInCellAffectedPriority() > b->ReactOnFixTilesInCellAffectedPriority();
                     });
    _moveTilesAtCellPossibilityReactMechs = GetMechsOfType<IMoveTilesAtCellPossibilityReactMech>();
    _stabilizableMechs = GetMechsOfType<IStabilizableMech>();
    _stabilizationReactMechs = GetMechsOfType<IStabilizationReactMech>();
    // Lowest order first; equal orders stay in registry order.
    std::stable_sort(_stabilizationReactMechs.begin(), _stabilizationReactMechs.end(),
                     [](const IStabilizationReactMech* a, const IStabilizationReactMech* b) {
                         return a->StabilizationReactOrder() < b->StabilizationReactOrder();
                     });
    _destabilizationReactMechs = GetMechsOfType<IDestabilizationReactMech>();
    _stateInCellUpdatableMechs = GetMechsOfType<IStateInCellUpdatableMech>();
    _progressionReactMechs = GetMechsOfType<IProgressionReactMech>();
    _tileMovingListenMechs = GetMechsOfType<ITileMovingListenMech>();

    TimeLine().listener = this;
    _isTimeLineListener = true;
    SubscribeToMechEvents();
    UnfixHiddenTiles();
}

void MechApi::Clear()
{
    ++_clearGeneration;
    if (_isTimeLineListener && TimeLine().listener == this)
        TimeLine().listener = nullptr;
    _isTimeLineListener = false;
    UnsubscribeFromMechEvents();

    _fixTilesInCellAffectMechs.clear();
    _tileSpawnOrReplaceAffectMechs.clear();
    _cellTileSlotOccupyMechs.clear();
    _tileExchangeListenMechs.clear();
    _tileGeneratingMechs.clear();
    _hidingMechs.clear();
    _hinderingMechs.clear();
    _activityAffectMechs.clear();
    _cellsHidingMechs.clear();
    _tileFixStateReactMechs.clear();
    _tileKillListenMechs.clear();
    _fixTilesInCellPossibilityReactMechs.clear();
    _moveTilesAtCellPossibilityReactMechs.clear();
    _stabilizableMechs.clear();
    _stabilizationReactMechs.clear();
    _destabilizationReactMechs.clear();
    _stateInCellUpdatableMechs.clear();
    _progressionReactMechs.clear();
    _tileMovingListenMechs.clear();
    _actionsAfterStabilisation.clear();

    _unfixedTiles.clear();
    _cellsHidingTiles.Clear();
    _hiddenUncoloredTiles.clear();
    // The two page cell sets stay: the next PostLoad refills them.
    _hiddenCells.Clear();
    _unhiddenCells.Clear();
    _onActivePageMovingTiles.Clear();
    _unknownPositionTiles.Clear();

    ClearCachedMechs();
    _hasWeakSenseMechs = false;
    _assistActionWasUsed = false;
    _freeAssistActionWasUsed = false;
    _tileRevealingInProgress = false;
    BaseTypedMechApi::Clear();
}

void MechApi::ClearCachedMechs()
{
    _inputMech = nullptr;
    _boostTileTriggerActionMech = nullptr;
    _nearbyPosActionMech = nullptr;
    _gravityMech = nullptr;
    _swapMech = nullptr;
    _boostActionMech = nullptr;
    _goalMech = nullptr;
    _turnMech = nullptr;
    _finishMech = nullptr;
    _failProlongMech = nullptr;
    _magicTimeMech = nullptr;
    _hitMech = nullptr;
    _generatorMech = nullptr;
    _spawnMech = nullptr;
    _matchMech = nullptr;
    _shuffleMech = nullptr;
    _progressionMech = nullptr;
    _painterMech = nullptr;
    _portalMech = nullptr;
    _simpleTileMech = nullptr;
    _lineMech = nullptr;
    _jetMech = nullptr;
    _bombMech = nullptr;
    _colorBombMech = nullptr;
    _blanketMech = nullptr;
    _wallpaperMech = nullptr;
    _pipeMech = nullptr;
}

void MechApi::SubscribeToMechEvents()
{
    for (IStabilizableMech* mech : _stabilizableMechs) {
        StabilizableSubscription subscription{mech, 0, 0};
        subscription.stableHandle = mech->HasBecomeStable().Add([this] { OnTimeLineTaskListBecomeEmpty(); });
        subscription.unstableHandle = mech->HasBecomeUnstable().Add([this] { OnTimeLineTaskListBecomeNotEmpty(); });
        _stabilizableSubscriptions.push_back(subscription);
    }
    for (ICellsHidingMech* mech : _cellsHidingMechs) {
        CellsHidingSubscription subscription{mech, 0, 0};
        subscription.hideHandle = mech->CellHideEvent().Add([this](BoardCell& cell) { OnCellHide(cell); });
        subscription.unhideHandle = mech->CellUnhideEvent().Add([this](BoardCell& cell) { OnCellUnhide(cell); });
        _cellsHidingSubscriptions.push_back(subscription);
    }
    if (_progressionMech) {
        _subscribedProgressionMech = _progressionMech;
        _pageChangeHandle = _progressionMech->CurrentPageChange().Add([this] { OnCurrentPageChange(); });
    }
}

void MechApi::UnsubscribeFromMechEvents()
{
    for (const StabilizableSubscription& subscription : _stabilizableSubscriptions) {
        subscription.mech->HasBecomeStable().Remove(subscription.stableHandle);
        subscription.mech->HasBecomeUnstable().Remove(subscription.unstableHandle);
    }
    _stabilizableSubscriptions.clear();
    for (const CellsHidingSubscription& subscription : _cellsHidingSubscriptions) {
        subscription.mech->CellHideEvent().Remove(subscription.hideHandle);
        subscription.mech->CellUnhideEvent().Remove(subscription.unhideHandle);
    }
    _cellsHidingSubscriptions.clear();
    // The progression mech is still alive here (the round drops its mechs
    // after the API's Clear), so the page-change handler goes too.
    if (_subscribedProgressionMech)
        _subscribedProgressionMech->CurrentPageChange().Remove(_pageChangeHandle);
    _subscribedProgressionMech = nullptr;
    _pageChangeHandle = 0;
}

bool MechApi::AreAllMechIsStable() const
{
    // The queued tasks first: asked after every step, and while a round
    // moves there nearly always are some (the mechs' answers are plain reads).
    if (TimeLine().HasTasks())
        return false;
    for (const IStabilizableMech* mech : _stabilizableMechs)
        if (!mech->IsStable())
            return false;
    return true;
}

void MechApi::SheduleUntilStabilisedAction(std::function<void()> action)
{
    _actionsAfterStabilisation.push_back(std::move(action));
}

void MechApi::OnTimeLineTaskListBecomeEmpty()
{
    const unsigned generation = _clearGeneration;
    while (AreAllMechIsStable()) {
        if (!_actionsAfterStabilisation.empty()) {
            std::function<void()> action = std::move(_actionsAfterStabilisation.front());
            _actionsAfterStabilisation.pop_front();
            action();
            if (generation != _clearGeneration)
                return;
            continue;
        }
        // By index: a reaction may clear the round, which empties the list.
        for (std::size_t i = 0; i < _stabilizationReactMechs.size(); ++i) {
            _stabilizationReactMechs[i]->ReactOnSystemStabilization();
            if (generation != _clearGeneration || !AreAllMechIsStable())
                return;
        }
        if (_levelRound && _levelRound->listener)
            _levelRound->listener->OnAllMechStabilized();
        return;
    }
}

void MechApi::OnTimeLineTaskListBecomeNotEmpty()
{
    const unsigned generation = _clearGeneration;
    if (_levelRound && _levelRound->listener)
        _levelRound->listener->OnMechDestabilised();
    for (std::size_t i = 0; i < _destabilizationReactMechs.size() && generation == _clearGeneration; ++i)
        _destabilizationReactMechs[i]->HandleAllMechDestabilized();
}

bool MechApi::ExitRound()
{
    if (_finishMech && !_finishMech->AllowsManualExit())
        return false;
    if (_levelRound && _levelRound->listener)
        _levelRound->listener->OnLevelRoundExit();
    if (_finishMech)
        _finishMech->HandleManualExit();
    return true;
}

void MechApi::ForceWinForDebug()
{
    if (_levelRound && _levelRound->listener)
        _levelRound->listener->OnForcedWinForDebug();
    if (_goalMech)
        _goalMech->ForceAllGoalsCompleteForDebug();
}

void MechApi::ForceLoseForDebug()
{
    if (_turnMech)
        _turnMech->ForceSpendAllTurnsForDebug();
}

bool MechApi::TrySpawnSimpleTileForDebug(const Match3Core::GridCell& targetPos, int colorId)
{
    BoardCell* cell = GetBoardCell(targetPos);
    if (!cell || !_simpleTileMech)
        return false;
    SpawnTileForDebug(*cell, [this, colorId]() -> Tile& { return _simpleTileMech->CreateTile(true, colorId); });
    return true;
}

bool MechApi::TrySpawnBoostTileForDebug(const Match3Core::GridCell& targetPos, int boostTileMechId,
                                        Match3Core::GridOrient boostTileOrient)
{
    BoardCell* cell = GetBoardCell(targetPos);
    if (!cell)
        return false;
    IBoostTileMech* boostTileMech = FindMech<IBoostTileMech>(boostTileMechId);
    if (!boostTileMech)
        return false;
    if (boostTileMechId == MechId::LINE) {
        auto* lineMech = dynamic_cast<ILineMech*>(boostTileMech);
        if (!lineMech)
            return false;
        SpawnTileForDebug(*cell, [lineMech, boostTileOrient]() -> Tile& { return lineMech->CreateTile(boostTileOrient); });
    } else {
        SpawnTileForDebug(*cell, [boostTileMech]() -> Tile& { return boostTileMech->CreateTile(); });
    }
    return true;
}

void MechApi::SpawnTileForDebug(BoardCell& cell, const std::function<Tile&()>& createTile)
{
    AddCellLock(cell);
    if (cell.fixedTile)
        KillTile(*cell.fixedTile, true);
    Tile& tile = createTile();
    AddTileOnBoard(tile);
    FixTileInCell(tile, cell, false);
    RemoveCellLock(cell);
}

std::unique_ptr<Match3Core::BaseMechApiState> MechApi::PerformCreateState()
{
    return std::make_unique<MechApiState>();
}

namespace {

void SaveCells(const MechApi::CellSet& cells, std::vector<BoardCell*>& list)
{
    list.assign(cells.begin(), cells.end());
}

void LoadCells(MechApi::CellSet& cells, const std::vector<BoardCell*>& list)
{
    cells.Clear();
    for (BoardCell* cell : list)
        cells.Add(cell);
}

} // namespace

void MechApi::PerformSaveState(Match3Core::BaseMechApiState& state)
{
    auto& apiState = dynamic_cast<MechApiState&>(state);
    apiState.unfixedTiles.clear();
    for (Tile* tile : _unfixedTiles)
        apiState.unfixedTiles.push_back(tile->tempState);
    SaveCells(_cellsHidingTiles, apiState.cellsHidingTiles);
    SaveCells(_hiddenCells, apiState.hiddenCells);
    SaveCells(_unhiddenCells, apiState.unhiddenCells);
    SaveCells(_activePageBoardCells, apiState.activePageBoardCells);
    SaveCells(_activePageEnabledBoardCells, apiState.activePageEnabledBoardCells);
}

void MechApi::PerformLoadState(Match3Core::BaseMechApiState& state)
{
    auto& apiState = dynamic_cast<MechApiState&>(state);
    _unfixedTiles.clear();
    for (Match3Core::BaseTileState* tileState : apiState.unfixedTiles) {
        auto* tile = tileState ? dynamic_cast<Tile*>(tileState->tempTile) : nullptr;
        if (!tile)
            throw Match3Core::M3Exception(*this, "unfixed tile state has no loaded tile!");
        _unfixedTiles.push_back(tile);
    }
    // Refilled in place: markers keep references to the page sets.
    LoadCells(_cellsHidingTiles, apiState.cellsHidingTiles);
    LoadCells(_hiddenCells, apiState.hiddenCells);
    LoadCells(_unhiddenCells, apiState.unhiddenCells);
    LoadCells(_activePageBoardCells, apiState.activePageBoardCells);
    LoadCells(_activePageEnabledBoardCells, apiState.activePageEnabledBoardCells);
}

} // namespace Norvellan::Match3
