/*
 * Runs tile swaps between two cells as timed processes. A start lists the process, locks both
 * cells, unfixes the tiles and schedules the finish; the finish runs the done handler, which for a
 * nearby-position action lets the result judges accept the swap or sends the tiles back with a
 * second process. The list of processes is the shared state: it decides whether the mech is stable
 * and answers the queries by which other mechanics ask whether a tile or cell is taken.
 */
#include "Engines/Match3/Models/Mechs/Swap/SwapMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Swap/ISwapMechListener.h"
#include "Engines/Match3/Models/Mechs/Swap/ISwapResultAffectMech.h"
#include "Engines/Match3/Models/Mechs/Swap/Levels/SwapLevelMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnAction.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/Mechs/MechsOfType.h"
#include "Engines/Match3Core/Models/Mechs/RoundKeptBuffers.h"

#include <algorithm>

namespace Norvellan::Match3 {

namespace {

using KeptLists = Match3Core::RoundKeptBuffers<SwapMech, std::vector<std::unique_ptr<SwapProcess>>,
                                               std::vector<ISwapResultAffectMech*>>;

} // namespace

void SwapMech::Load(Match3Core::BaseLevel& level)
{
    const auto* levelMech = level.GetMech<SwapLevelMech>(true);
    const int levelDuration = levelMech ? levelMech->SwapDuration() : 0;
    // A missing level mech and a stored 0 both end at the default; a stored 200 is used as it is.
    SwapDuration = levelDuration != 0 ? levelDuration : DEFAULT_SWAP_DURATION;
    KeptLists::Take(api, _processes, _resultAffectMechs);
    Match3Core::CollectMechsOfType(*api, _resultAffectMechs);
    _pool = &api->RoundShared<SwapProcessPool>();
    // A kill concerns the mech only while a swap moves the tile.
    HearOwnTileKillsOnly(this);
}

void SwapMech::Dispose()
{
    for (auto& process : _processes) {
        process->Clear();
        if (_pool)
            _pool->processes.ReleaseItem(std::move(process));
    }
    SetHearsEveryTileKill(false);
    KeptLists::Give(api, _processes, _resultAffectMechs);
    EndListeners(listeners);
}

std::vector<SwapProcess*> SwapMech::Processes() const
{
    std::vector<SwapProcess*> processes;
    processes.reserve(_processes.size());
    for (const auto& process : _processes)
        processes.push_back(process.get());
    return processes;
}

// Reports true whatever the outcome, since the swap is judged only when its time is up; an
// unaccepted one is then undone by a back swap.
bool SwapMech::TryPerformNearbyPosAction(BoardCell& fromCell, BoardCell& toCell)
{
    StartProcessWithFixedTiles(
        fromCell, toCell, [this](SwapProcess& process) { OnPosActionSwapDone(process); }, -1);
    return true;
}

// Both fixed tiles are read here, before StartProcess unfixes them; either may be null, and the
// swap then moves just the other one.
SwapProcess& SwapMech::StartProcessWithFixedTiles(BoardCell& fromCell, BoardCell& toCell,
                                                  SwapProcess::DoneHandler onDone, int swapDuration)
{
    return StartProcess(fromCell, toCell, fromCell.fixedTile, toCell.fixedTile, std::move(onDone), false,
                        swapDuration);
}

SwapProcess& SwapMech::StartProcess(BoardCell& fromCell, BoardCell& toCell, Tile* fromTile, Tile* toTile,
                                    SwapProcess::DoneHandler onDone, bool isBackSwap, int swapDuration)
{
    if (!_pool)
        throw Match3Core::M3Exception(*this, "swap mech is not loaded!");
    std::unique_ptr<SwapProcess> owned = _pool->processes.GetItem();
    SwapProcess& process = *owned;
    // A duration of -1 selects the level's own, so an explicit 0 stays 0.
    const int duration = swapDuration == -1 ? SwapDuration : swapDuration;
    process.Load(fromCell, toCell, fromTile, toTile, std::move(onDone), api->LevelRoundPassedTime(), duration);
    // Listed before the listeners and the cell calls below, so a query made from inside them
    // already sees this swap.
    _processes.push_back(std::move(owned));
    // These two flags are lowered lazily, by the first matching query that finds no process, while
    // the tile-kill one is lowered in FinishProcess or Dispose.
    SetMayRefuseFixTiles(true);
    SetMayRefuseTileHits(true);
    SetHearsEveryTileKill(true);
    listeners.Notify(&ISwapMechListener::OnSwapProcessStarted, process, isBackSwap);
    api->AddCellLock(fromCell);
    api->AddCellLock(toCell);
    // The tiles of a back swap were already unfixed by the swap it undoes, hence the check.
    if (fromTile && fromTile->fixedCell)
        api->UnfixTileFromCell(*fromTile, false);
    if (toTile && toTile->fixedCell)
        api->UnfixTileFromCell(*toTile, false);
    // Only the first listed process raises this. A refused swap goes from 1 process to 2 when its
    // back swap starts, then to 1 and to 0, so unstable and stable are each raised once.
    if (_processes.size() == 1)
        _hasBecomeUnstable.Raise();
    SwapProcess* scheduled = &process;
    api->ScheduleAction(duration, [this, scheduled] { FinishProcess(*scheduled); });
    return process;
}

void SwapMech::FinishProcess(SwapProcess& process)
{
    // Set before the handler runs, so the queries that look only at running processes stop
    // protecting these tiles and cells while the result is applied.
    process.isDone = true;
    listeners.Notify(&ISwapMechListener::OnSwapProcessFinished, process);
    if (process.onDoneHandler) {
        // The handler may start a back swap, which is listed before this one
        // leaves, so the mech stays unstable throughout.
        const SwapProcess::DoneHandler handler = process.onDoneHandler;
        // Called through a copy, which keeps the callable alive even if the process is cleared
        // during the call.
        handler(process);
    }
    const auto it = std::find_if(_processes.begin(), _processes.end(),
                                 [&process](const auto& listed) { return listed.get() == &process; });
    if (it == _processes.end())
        return; // disposed by the handler
    std::unique_ptr<SwapProcess> owned = std::move(*it);
    _processes.erase(it);
    BoardCell& fromCell = *process.fromCell;
    BoardCell& toCell = *process.toCell;
    // Comes after the erase, because AllowsFixTilesInCell refuses both cells for as long as the
    // process is listed, done or not.
    api->OnFixTilesInCellAffected(fromCell);
    api->OnFixTilesInCellAffected(toCell);
    api->RemoveCellLock(fromCell);
    api->RemoveCellLock(toCell);
    process.Clear();
    _pool->processes.ReleaseItem(std::move(owned));
    if (_processes.empty()) {
        SetHearsEveryTileKill(false);
        _hasBecomeStable.Raise();
    }
}

// The first judge in collection order that wants the tile wins; a null tile has none.
ISwapResultAffectMech* SwapMech::FindJudge(Tile* tile, BoardCell& cell) const
{
    if (!tile)
        return nullptr;
    for (ISwapResultAffectMech* judge : _resultAffectMechs)
        if (judge->IsWillAffectTileOnSwapResult(*tile, cell))
            return judge;
    return nullptr;
}

void SwapMech::FixIfPresent(Tile* tile, BoardCell& cell)
{
    if (tile)
        api->FixTileInCell(*tile, cell, false);
}

void SwapMech::OnPosActionSwapDone(SwapProcess& process)
{
    BoardCell& fromCell = *process.fromCell;
    BoardCell& toCell = *process.toCell;
    Tile* fromTile = process.fromTile;
    Tile* toTile = process.toTile;
    ISwapResultAffectMech* fromJudge = FindJudge(fromTile, toCell);
    ISwapResultAffectMech* toJudge = FindJudge(toTile, fromCell);
    if (!fromJudge && !toJudge) {
        // The tiles are passed in exchanged order because each now stands in the other's cell.
        // With A from cell 1 and B from cell 2, the back swap moves B from 1 to 2 and A from 2 to
        // 1.
        StartProcess(
            fromCell, toCell, toTile, fromTile, [this](SwapProcess& backSwap) { OnBackSwapDone(backSwap); }, true, -1);
        return;
    }
    // Reached only when a judge accepts at least one tile, so a swap that is sent back costs no
    // turn.
    if (auto* turnMech = api->FindMech<TurnMech>())
        turnMech->SpendTurn(TurnAction(fromCell.Pos(), toCell.Pos()));
    // A tile without a judge is fixed before any effect starts, while a judge fixes its own. If
    // only fromTile is accepted, toTile settles in fromCell first.
    if (!fromJudge)
        FixIfPresent(fromTile, toCell);
    if (!toJudge)
        FixIfPresent(toTile, fromCell);
    // A judge's effect may kill the other tile, which clears it from the process.
    if (fromJudge && process.fromTile)
        fromJudge->PerformAffectTileOnSwapResult(*process.fromTile, toCell);
    if (toJudge && process.toTile)
        toJudge->PerformAffectTileOnSwapResult(*process.toTile, fromCell);
}

// Fixes both tiles without asking the judges, which ends the chain: a back swap never starts
// another swap.
void SwapMech::OnBackSwapDone(SwapProcess& process)
{
    FixIfPresent(process.fromTile, *process.toCell);
    FixIfPresent(process.toTile, *process.fromCell);
}

// Drops the dying tile from the running swap that moves it, so the handler later receives null in
// its place and the other tile carries on alone.
void SwapMech::OnBeforeTileKill(Tile& tileToKill, bool /*isSilent*/)
{
    if (!HearsEveryTileKill() && !_processes.empty())
        throw Match3Core::M3Exception(*this, "a swap runs but the mech said it hears no tile kills!");
    for (const auto& process : _processes) {
        if (process->isDone || !process->Moves(tileToKill))
            continue;
        if (process->fromTile == &tileToKill)
            process->fromTile = nullptr;
        else
            process->toTile = nullptr;
        listeners.Notify(&ISwapMechListener::OnSwapProcessTileKilled, *process);
        return;
    }
}

bool SwapMech::RunningProcessMoves(const Tile& tile) const
{
    return std::any_of(_processes.begin(), _processes.end(),
                       [&tile](const auto& process) { return !process->isDone && process->Moves(tile); });
}

bool SwapMech::RunningProcessUses(const BoardCell& cell) const
{
    return std::any_of(_processes.begin(), _processes.end(),
                       [&cell](const auto& process) { return !process->isDone && process->Uses(cell); });
}

// Counts done processes too, unlike the two queries above, so a cell stays taken until
// FinishProcess erases its swap.
bool SwapMech::AnyProcessUses(const BoardCell& cell) const
{
    return std::any_of(_processes.begin(), _processes.end(),
                       [&cell](const auto& process) { return process->Uses(cell); });
}

bool SwapMech::AllowsFixTilesInCell(BoardCell& targetCell)
{
    // With nothing listed there is nothing to refuse, so the flag stays down until StartProcess
    // raises it again.
    if (_processes.empty()) {
        SetMayRefuseFixTiles(false);
        return true;
    }
    return !AnyProcessUses(targetCell);
}

bool SwapMech::TestAllowsTileHit(Tile& tile)
{
    // No swap, no tile to protect: not asked again until one starts.
    if (_processes.empty()) {
        SetMayRefuseTileHits(false);
        return true;
    }
    return !RunningProcessMoves(tile);
}

// One shared cell is enough to hold back a new swap, even while the earlier one's handler is still
// running.
bool SwapMech::BlocksNearbyPosActionTemporary(Tile& /*tileToMove*/, BoardCell& fromCell, BoardCell& toCell)
{
    return AnyProcessUses(fromCell) || AnyProcessUses(toCell);
}

bool SwapMech::BlocksNearbyPosActionFromCellTemporary(Tile& /*tileToMove*/, BoardCell& fromCell)
{
    return AnyProcessUses(fromCell);
}

// Opens as soon as the swap is done, so an effect started by its handler is not refused here.
bool SwapMech::AllowsTileSpawnOrReplaceAtCell(BoardCell& cell)
{
    return !RunningProcessUses(cell);
}

bool SwapMech::AllowsLollipopBoxAimingToTile(Tile& tile)
{
    return !RunningProcessMoves(tile);
}

bool SwapMech::AllowsLollipopBoxAimingToCell(BoardCell& cell)
{
    return !RunningProcessUses(cell);
}

bool SwapMech::AllowsTvAimingToTile(Tile& tile)
{
    return !RunningProcessMoves(tile);
}

bool SwapMech::AllowsTvAimingToCell(BoardCell& cell)
{
    return !RunningProcessUses(cell);
}

} // namespace Norvellan::Match3
