/*
 * Runs the life cycle, state saving and debug actions of the mech API and passes stability
 * questions on to its monitor. The stages run in the order Init, Load, PostLoad, Start, Clear;
 * Load, PostLoad and Start each collect the hook lists due at that moment, which later steps read.
 * From Start on the object listens to the timeline and to mech events, and Clear takes both links
 * down while the mechs still live. Saved states refer to tiles through temporary pointers between
 * a tile and its state.
 */
#include "Engines/Match3/Models/MechApi.h"

#include "Engines/Match3/Models/ILevelRoundListener.h"
#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/MechApiState.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/ILineMech.h"
#include "Engines/Match3/Models/Mechs/Finish/IFinishMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellsHidingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IWeakHitSenseMech.h"
#include "Engines/Match3/Models/Mechs/Progression/IProgressionMech.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/ISimpleTileMech.h"
#include "Engines/Match3/Models/Mechs/Turns/ITurnMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"
#include "Engines/Match3Core/Models/Mechs/Input/IBaseInputMech.h"
#include "Engines/Match3Core/Models/StateTool.h"
#include "Engines/Match3Core/Models/TypedState.h"

#include <algorithm>

namespace Norvellan::Match3 {

using Match3Core::BaseMech;

MechApi::MechApi() = default;

MechApi::~MechApi()
{
    // The round's mechs are gone by now (the round drops them first, after
    // clearing the API), their events releasing our subscriptions; only the
    // timeline, which outlives the API, may still point here.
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
    // The round is fully constructed by now, so the cast can find the game's type. For another
    // kind of round the result is null, and the users below test for that.
    _levelRound = dynamic_cast<Match3::LevelRound*>(BaseTypedMechApi::LevelRound());
    _hooks.Collect(HookMoment::LOAD, *this);
    _core = MechApiCoreMechs::Find(*this);
    _hasWeakSenseMechs = FindMech<IWeakHitSenseMech>() != nullptr;
    MarkAllForTurnSearch();
}

void MechApi::PostLoad()
{
    BaseTypedMechApi::PostLoad();
    // The page's cells come first: the unhidden cells are the page's enabled cells less the hidden
    // ones, so the last step needs them in place.
    ComputeActivePageCells();
    _hooks.Collect(HookMoment::POST_LOAD, *this);
    _pages.ComputeHiddenCells(_hooks.Of<ICellsHidingMech>());
}

void MechApi::MarkAllForTurnSearch()
{
    _turnSearchMarks.MarkAll();
    // Without a board mech only the marks are set, as there are no cells whose colour could be
    // renewed.
    if (BoardMechType* board = BoardMech())
        for (BoardCell* cell : board->cells)
            cell->RenewMatchColorId();
}

void MechApi::Start()
{
    // The level's tiles were placed and painted unmarked.
    MarkAllForTurnSearch();
    BaseTypedMechApi::Start();
    _hooks.Collect(HookMoment::START, *this);
    // Timeline changes made before this line are not reported to this object. The flag records the
    // link, so that Clear and the destructor ask for the timeline only if it was made.
    TimeLine().listener = this;
    _isTimeLineListener = true;
    SubscribeToMechEvents();
    UnfixHiddenTiles();
}

void MechApi::Clear()
{
    _stability.Clear();
    if (_isTimeLineListener && TimeLine().listener == this)
        TimeLine().listener = nullptr;
    _isTimeLineListener = false;
    // The mechs are still alive here (the round drops them after the API's
    // Clear), so their handlers can be removed.
    _mechEventSubscriptions.clear();
    _hooks.Clear();

    _unfixedTiles.clear();
    // Marked in full rather than emptied, so that no result found on the old board counts as
    // current afterwards.
    _turnSearchMarks.MarkAll();
    _cellsHidingTiles.Clear();
    _hiddenUncoloredTiles.clear();
    _pages.Clear();

    _core = {};
    _hasWeakSenseMechs = false;
    _assistActionWasUsed = false;
    _freeAssistActionWasUsed = false;
    _tileRevealingInProgress = false;
    BaseTypedMechApi::Clear();
}

// Each cells-hiding mech adds two subscriptions and the progression mech one: two hiding mechs
// with a progression give five entries. The handlers capture this, so the entries must not outlive
// the object; Clear drops them.
void MechApi::SubscribeToMechEvents()
{
    _stability.Start();
    for (ICellsHidingMech* mech : _hooks.Of<ICellsHidingMech>()) {
        _mechEventSubscriptions.emplace_back(mech->CellHideEvent(),
                                             [this](BoardCell& cell) { _pages.OnCellHide(cell); });
        _mechEventSubscriptions.emplace_back(mech->CellUnhideEvent(),
                                             [this](BoardCell& cell) { _pages.OnCellUnhide(cell); });
    }
    if (_core.progression)
        _mechEventSubscriptions.emplace_back(_core.progression->CurrentPageChange(), [this] { OnCurrentPageChange(); });
}

bool MechApi::AreAllMechIsStable() const
{
    return _stability.AreAllMechsStable();
}

void MechApi::SheduleUntilStabilisedAction(std::function<void()> action)
{
    _stability.ScheduleUntilStabilised(std::move(action));
}

void MechApi::OnTimeLineTaskListBecomeEmpty()
{
    _stability.OnStabilised();
}

void MechApi::OnTimeLineTaskListBecomeNotEmpty()
{
    _stability.OnDestabilised();
}

// A missing finish mech does not block the exit: the listeners are still told and the result is
// true.
bool MechApi::ExitRound()
{
    if (_core.finish && !_core.finish->AllowsManualExit())
        return false;
    if (_levelRound)
        _levelRound->listeners.Notify(&ILevelRoundListener::OnLevelRoundExit);
    if (_core.finish)
        _core.finish->HandleManualExit();
    return true;
}

void MechApi::ForceWinForDebug()
{
    if (_levelRound)
        _levelRound->listeners.Notify(&ILevelRoundListener::OnForcedWinForDebug);
    if (_core.goal)
        _core.goal->ForceAllGoalsCompleteForDebug();
}

void MechApi::ForceLoseForDebug()
{
    if (_core.turn)
        _core.turn->ForceSpendAllTurnsForDebug();
}

bool MechApi::TrySpawnSimpleTileForDebug(const Match3Core::GridCell& targetPos, int colorId)
{
    BoardCell* cell = GetBoardCell(targetPos);
    if (!cell || !_core.simpleTile)
        return false;
    SpawnTileForDebug(*cell, [this, colorId]() -> Tile& { return _core.simpleTile->CreateTile(true, colorId); });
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
    // The line mech is the one that needs an orientation, so it is reached through ILineMech; for
    // other ids boostTileOrient has no effect.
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

// The cell lock covers the time when the cell is empty, so that gravity does not fill it before
// the new tile arrives. FixTileInCell does not look at locks and therefore works inside this one.
// The tile comes from a callback so that it is created only after the old one is killed.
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

void MechApi::PerformSaveState(Match3Core::BaseMechApiState& state)
{
    auto& apiState = Match3Core::TypedState<MechApiState>(*this, state);
    apiState.unfixedTiles.clear();
    // A tile is saved as the pointer to its own state, so tempState must be set before this runs.
    // The list keeps the order in which the tiles became unfixed.
    for (Tile* tile : _unfixedTiles)
        apiState.unfixedTiles.push_back(tile->tempState);
    Match3Core::StateTool::SaveCollection(_cellsHidingTiles, apiState.cellsHidingTiles);
    _pages.SaveState(apiState);
}

void MechApi::PerformLoadState(Match3Core::BaseMechApiState& state)
{
    const auto& apiState = Match3Core::TypedState<MechApiState>(*this, state);
    _unfixedTiles.clear();
    for (Match3Core::BaseTileState* tileState : apiState.unfixedTiles) {
        // The reverse link, from a state to the tile loaded from it. A null state, a null tempTile
        // and a tile of another type all end in the exception, so no null enters _unfixedTiles.
        auto* tile = tileState ? dynamic_cast<Tile*>(tileState->tempTile) : nullptr;
        if (!tile)
            throw Match3Core::M3Exception(*this, "unfixed tile state has no loaded tile!");
        _unfixedTiles.push_back(tile);
    }
    Match3Core::StateTool::LoadCollection(_cellsHidingTiles, apiState.cellsHidingTiles);
    _pages.LoadState(apiState);
    // A kept answer describes the board as it was before the load.
    _stability.ForgetStableAnswer();
    // The board's cells and tiles took their saved fields unmarked.
    MarkAllForTurnSearch();
}

} // namespace Norvellan::Match3

// Explicitly instantiates the template's members for MechApi in this unit, where the class is
// complete.
template class Norvellan::Match3Core::BaseApiMech<Norvellan::Match3::MechApi>;
