/*
 * Spreads parquet over the board and reports the progress to the goal mech, the event and the
 * listeners. Load lays the level's own cells, then Start subscribes to matches and to the carrying
 * processes. A process that starts or crosses the right place is put on the charged list, its
 * later hits lay parquet through AddParquetCell, and its done event takes it off again. Each
 * cell's hasParquet flag answers whether it is covered, while _parquetCells keeps the order. The
 * same flags and charges drive the page switch test and the jet's target marking.
 */
#include "Engines/Match3/Models/Mechs/Parquet/ParquetMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostActions/GloveAction.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/BoostSwapProcess.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMechProcess.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineWaveProcess.h"
#include "Engines/Match3/Models/Mechs/Combo/ComboProcess.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Match/MatchMech.h"
#include "Engines/Match3/Models/Mechs/Parquet/IParquetCarryMech.h"
#include "Engines/Match3/Models/Mechs/Parquet/IParquetCarryProcess.h"
#include "Engines/Match3/Models/Mechs/Parquet/IParquetMechListener.h"
#include "Engines/Match3/Models/Mechs/Parquet/IParquetPassageAffectMech.h"
#include "Engines/Match3/Models/Mechs/Parquet/Levels/ParquetLevelMech.h"
#include "Engines/Match3/Models/Mechs/Parquet/ParquetMechState.h"
#include "Engines/Match3/Models/Mechs/Popcorn/PopcornBlowProcess.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/TypedState.h"

#include <algorithm>

namespace Norvellan::Match3 {

void ParquetMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    _goalMech = api->FindMech<GoalMech>();
    _passageAffectMechs = api->GetMechsOfType<IParquetPassageAffectMech>();
    for (const Match3Core::GridCell& pos : level.GetMech<ParquetLevelMech>(Id()).ParquetCells) {
        BoardCell* cell = api->GetBoardCell(pos);
        if (!cell)
            throw Match3Core::M3Exception(*this, "parquet " + pos.ToString() + " is off the board!");
        // A level may list a cell twice; the flag keeps it to one entry in _parquetCells.
        if (cell->hasParquet)
            continue;
        // Set directly and not through AddParquetCell, because the level's own parquet must not
        // count towards the goal or be announced as new.
        cell->hasParquet = true;
        _parquetCells.push_back(cell);
    }
    _carryMechs = api->GetMechsOfType<IParquetCarryMech>();
}

void ParquetMech::Start()
{
    BaseApiMech::Start();
    _matchMech = api->FindMech<Match3::MatchMech>();
    if (_matchMech)
        _subscriptions.push_back(
            _matchMech->MatchInCellsEvent.Subscribe([this](const MechApi::CellSet& cells) { OnMatchInCells(cells); }));
    for (IParquetCarryMech* mech : _carryMechs) {
        _subscriptions.push_back(mech->CellHitMadeFromParquetCarryProcessEvent().Subscribe(
            [this](IParquetCarryProcess& process, BoardCell& cell) { OnCellHitFromCarryProcess(process, cell); }));
        _subscriptions.push_back(mech->ParquetCarryProcessStartEvent().Subscribe(
            [this](IParquetCarryProcess& process) { OnCarryProcessStart(process); }));
        _subscriptions.push_back(mech->ParquetCarryProcessDoneEvent().Subscribe(
            [this](IParquetCarryProcess& process) { OnCarryProcessDone(process); }));
    }
}

void ParquetMech::Unsubscribe()
{
    _subscriptions.clear();
    _matchMech = nullptr;
}

void ParquetMech::Dispose()
{
    // Subscriptions go first, so that no handler can run against the lists emptied below.
    Unsubscribe();
    _chargedCarryProcesses.clear();
    _carryMechs.clear();
    _passageAffectMechs.clear();
    _parquetCells.clear();
    _goalMech = nullptr;
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> ParquetMech::CreateState()
{
    return std::make_unique<ParquetMechState>();
}

void ParquetMech::SaveState(Match3Core::BaseMechState& state)
{
    Match3Core::TypedState<ParquetMechState>(*this, state).parquetCells = _parquetCells;
}

void ParquetMech::LoadState(const Match3Core::BaseMechState& state)
{
    _parquetCells = Match3Core::TypedState<ParquetMechState>(*this, state).parquetCells;
}

bool ParquetMech::TestPassageAllowedAtCell(BoardCell& cell) const
{
    IParquetPassageAffectMech* refusingMech = nullptr;
    return TestPassageAllowedAtCell(cell, refusingMech);
}

bool ParquetMech::TestPassageAllowedAtCell(BoardCell& cell, IParquetPassageAffectMech*& refusingMech) const
{
    // The first refusal ends the search, so the order of the mechs decides which one is reported.
    // With no such mechs on the level, every cell is allowed.
    for (IParquetPassageAffectMech* mech : _passageAffectMechs) {
        if (!mech->AllowsParquetPassageAtCell(cell)) {
            refusingMech = mech;
            return false;
        }
    }
    refusingMech = nullptr;
    return true;
}

bool ParquetMech::IsCharged(const IParquetCarryProcess* process) const
{
    // Null counts as not charged, so callers can pass a missing parent process straight in. The
    // pointer is only compared, never followed.
    return process
        && std::find(_chargedCarryProcesses.begin(), _chargedCarryProcesses.end(), process)
        != _chargedCarryProcesses.end();
}

bool ParquetMech::IsOnActivePage(const BoardCell& cell) const
{
    return api->IsPosOnCurrentActivePage(cell.Pos());
}

void ParquetMech::AddParquetCell(BoardCell& cell)
{
    if (cell.hasParquet)
        return;
    // The flag and the list are updated before anyone is told, so handlers already see the cell as
    // covered, and a nested call for the same cell returns at the check above.
    cell.hasParquet = true;
    _parquetCells.push_back(&cell);
    if (_goalMech)
        _goalMech->TryIncrementGoalCount(*this, 1, 0);
    ParquetCellAdded.Raise(cell);
    listeners.Notify(&IParquetMechListener::OnParquetCellAdded, cell);
}

void ParquetMech::OnMatchInCells(const MechApi::CellSet& cells)
{
    // Looks for a source over the whole match before laying anything. In a match of three where
    // only the middle cell has parquet, the other two receive it and the goal is raised by 2.
    // Parquet under an object that refuses passage is no source, and a refusing cell is skipped
    // without stopping the rest.
    const bool touchesParquet = std::any_of(cells.begin(), cells.end(), [this](BoardCell* cell) {
        return cell->hasParquet && TestPassageAllowedAtCell(*cell);
    });
    if (!touchesParquet)
        return;
    for (BoardCell* cell : cells)
        if (TestPassageAllowedAtCell(*cell))
            AddParquetCell(*cell);
}

bool ParquetMech::TestChargesAtStart(IParquetCarryProcess& process) const
{
    // Each kind of process names its starting cells differently, so the type picks the test. Only
    // the booster branch also asks for passage; for the others, parquet on the cell is enough.
    if (auto* boostProcess = dynamic_cast<IBoostTileMechProcess*>(&process)) {
        BoardCell* startCell = boostProcess->StartCell();
        if (startCell && startCell->hasParquet && TestPassageAllowedAtCell(*startCell))
            return true;
    } else if (auto* comboProcess = dynamic_cast<ComboProcess*>(&process)) {
        for (BoardCell* cell : comboProcess->InvolvedCells())
            if (cell && cell->hasParquet)
                return true;
    } else if (auto* boostSwap = dynamic_cast<BoostSwapProcess*>(&process)) {
        if (boostSwap->initialBoostCell && boostSwap->initialBoostCell->hasParquet)
            return true;
    } else if (auto* gloveSwap = dynamic_cast<GloveAction::GloveSwapProcess*>(&process)) {
        if ((gloveSwap->cell1 && gloveSwap->cell1->hasParquet) || (gloveSwap->cell2 && gloveSwap->cell2->hasParquet))
            return true;
    } else if (auto* popcornBlow = dynamic_cast<PopcornBlowProcess*>(&process)) {
        if (popcornBlow->OriginCell() && popcornBlow->OriginCell()->hasParquet)
            return true;
    }
    // Reached when the process's own cells gave no charge: it then inherits one from its parent,
    // provided the parent is still on the charged list at this moment.
    return IsCharged(process.ParentParquetCarryProcess());
}

void ParquetMech::OnCarryProcessStart(IParquetCarryProcess& process)
{
    // The first test keeps a process from being listed twice, as its done event removes a single
    // entry.
    if (IsCharged(&process) || !TestChargesAtStart(process))
        return;
    // A combo launched from parquet covers its epicentre at once, whatever stands there.
    if (auto* comboProcess = dynamic_cast<ComboProcess*>(&process))
        if (comboProcess->FromCell() && comboProcess->FromCell()->hasParquet && comboProcess->ToCell())
            AddParquetCell(*comboProcess->ToCell());
    _chargedCarryProcesses.push_back(&process);
}

void ParquetMech::OnCellHitFromCarryProcess(IParquetCarryProcess& process, BoardCell& hitCell)
{
    // Applies to charged and uncharged processes alike: a hit on a disabled cell or off the active
    // page neither lays parquet nor charges a wave.
    if (!hitCell.IsEnabled() || !IsOnActivePage(hitCell))
        return;
    if (IsCharged(&process)) {
        if (TestPassageAllowedAtCell(hitCell))
            AddParquetCell(hitCell);
        return;
    }
    // A line wave picks up its charge on the way. If it hits five cells in turn and the third has
    // parquet, the fourth and fifth are laid where passage allows, while the first two stay bare.
    if (hitCell.hasParquet && dynamic_cast<LineWaveProcess*>(&process) && TestPassageAllowedAtCell(hitCell))
        _chargedCarryProcesses.push_back(&process);
}

void ParquetMech::OnCarryProcessDone(IParquetCarryProcess& process)
{
    // The entry must go when the process ends: charges are matched by address, so a stale one
    // could make a later process at the same address look charged. A process that was never
    // charged is simply not found.
    const auto found = std::find(_chargedCarryProcesses.begin(), _chargedCarryProcesses.end(), &process);
    if (found != _chargedCarryProcesses.end())
        _chargedCarryProcesses.erase(found);
}

bool ParquetMech::AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                             const Match3Core::GridRect& /*currentPageArea*/,
                                                             const Match3Core::GridRect& /*nextPageArea*/)
{
    const MechApi::CellSet& cells = api->ActivePageEnabledBoardCells();
    // Cells that refuse parquet are not excused, so one bare enabled cell holds the page. An empty
    // set of cells gives true.
    return std::all_of(cells.begin(), cells.end(), [](const BoardCell* cell) { return cell->hasParquet; });
}

std::optional<Match3Core::M3CountRelation> ParquetMech::GetAccurateRoundGoalProgress(int /*goalSubId*/)
{
    // Falls through to no value both when the level has no goal mech and when parquet has no goal
    // this round.
    if (const Goal* goal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr)
        return goal->Progress;
    return std::nullopt;
}

void ParquetMech::MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& /*goal*/)
{
    // A jet can lay parquet only if the process behind it is charged, so bare open cells are
    // marked for a charged one alone. Uncharged, a hit there would gain nothing.
    const bool charged = IsCharged(marker.ParquetCarryProcess());
    for (BoardCell* cell : api->ActivePageEnabledBoardCells()) {
        if (cell->hasParquet || !api->TestTileSlotIsVisible(*cell))
            continue;
        IParquetPassageAffectMech* refusingMech = nullptr;
        if (TestPassageAllowedAtCell(*cell, refusingMech)) {
            if (charged)
                marker.MarkHitCell(*cell, 1);
            continue;
        }
        // The refusing mech knows which hits remove its object, so the marking is left to it. An
        // uncharged jet passes the search marker instead of the main one. refusingMech is set
        // here, since the test above returned false.
        refusingMech->MarkJetHitCellsForParquetPassageAllowanceAtCell(charged ? marker : marker.MarkerForSearch(),
                                                                     *cell);
    }
    api->MarkJetHitCellsForProbableTileSlotUnhides(marker.MarkerForSearch());
}

void ParquetMech::AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const
{
    if (cell.hasParquet)
        layers.push_back({Name(), 0});
}

} // namespace Norvellan::Match3
