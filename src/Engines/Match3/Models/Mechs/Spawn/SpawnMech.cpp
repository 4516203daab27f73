/*
 * Keeps a list of pending spawns, each taken from a shared pool and backed by a cell lock. A spawn
 * enters through StartSpawnProcess and leaves either through OnSpawnProcessDone, when its cell is
 * free, or through GiveUpSpawnProcess, when it has waited too long. Both ways take it off the list
 * before they touch the board, and remove the lock near the end. The mech is unstable exactly
 * while the list holds something, and the events are raised as it fills from empty or empties
 * again.
 */
#include "Engines/Match3/Models/Mechs/Spawn/SpawnMech.h"

#include "Core/Log.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Spawn/SpawnProcess.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>

namespace Norvellan::Match3 {

void SpawnMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    _pool = &api->RoundShared<SpawnProcessPool>();
    _processes.reserve(SpawnProcessPool::POOL_SIZE);
    // Only a pending spawn can run out of time or wait for a cell to free.
    SetHasPendingSpawns(false);
}

void SpawnMech::Dispose()
{
    // Processes go back to the pool, which the round shares; no tile is placed and no event raised
    // here.
    for (SpawnProcess* process : _processes)
        process->Release();
    _processes.clear();
    SetHasPendingSpawns(false);
    _candidateCells.clear();
}

bool SpawnMech::HasPendingProcessForCell(const BoardCell& cell) const
{
    return std::any_of(_processes.begin(), _processes.end(), [&cell](const SpawnProcess* process) { return process->cell == &cell; });
}

bool SpawnMech::StartSpawnProcess(Tile& tileToSpawn, BoardCell& targetCell)
{
    if (HasPendingProcessForCell(targetCell)) {
        // Both would be fixed into the cell when its tile leaves.
        Engine::Log::Error(Match3Core::M3Exception::GetFullMessage(
            *this, "a spawn is already pending for cell " + targetCell.ToString() + "; the second is refused"));
        // The refused tile is dropped here, so the caller must not use it after a false.
        api->KillTile(tileToSpawn, true);
        return false;
    }
    SpawnProcess& process = SpawnProcess::GetInstance(*_pool);
    process.Load(tileToSpawn, targetCell, api->LevelRoundPassedTime());
    _processes.push_back(&process);
    SetHasPendingSpawns(true);
    api->AddCellLock(targetCell);
    // Only the first pending spawn makes the mech unstable; a second one for another cell raises
    // nothing.
    if (_processes.size() == 1)
        _hasBecomeUnstable.Raise();
    // No unfix notice will come for an empty cell, so the spawn finishes here. The process is back
    // in the pool after this call.
    if (!targetCell.fixedTile)
        OnSpawnProcessDone(process);
    return true;
}

void SpawnMech::OnTileUnfixedFromCell(Tile& /*unfixedTile*/, BoardCell* unfixedCell)
{
    if (!unfixedCell)
        return;
    // Catches a list and a notice flag that have drifted apart; every change of the list must go
    // through SetHasPendingSpawns.
    if (!HearsTileUnfixes() && !_processes.empty())
        throw Match3Core::M3Exception(*this, "a spawn is pending but the mech said it hears no tile unfixes!");
    for (std::size_t i = _processes.size(); i > 0; --i) {
        if (_processes[i - 1]->cell == unfixedCell) {
            // At most one process waits for a cell, so the search ends here. Going on would also
            // be wrong, as finishing changes the list.
            OnSpawnProcessDone(*_processes[i - 1]);
            return;
        }
    }
}

void SpawnMech::SetHasPendingSpawns(bool pending)
{
    SetNeedsRegularUpdate(pending);
    SetHearsTileUnfixes(pending);
}

void SpawnMech::RemoveFromList(SpawnProcess& process)
{
    const auto it = std::find(_processes.begin(), _processes.end(), &process);
    if (it != _processes.end())
        _processes.erase(it);
    // Other spawns may still wait, so updates and notices stop only with the last one.
    SetHasPendingSpawns(!_processes.empty());
}

void SpawnMech::OnSpawnProcessDone(SpawnProcess& process)
{
    // Read before the release clears them.
    Tile& tile = *process.tile;
    BoardCell& cell = *process.cell;
    // Off the list before the board calls, so that whatever they set off no longer finds this cell
    // pending.
    RemoveFromList(process);
    process.Release();
    api->AddTileOnBoard(tile);
    api->FixTileInCell(tile, cell, false);
    // The lock goes only once the tile sits in the cell; earlier, a falling tile could take the
    // place.
    api->RemoveCellLock(cell);
    if (_processes.empty())
        _hasBecomeStable.Raise();
}

// Ends a spawn without placing its tile. Like the normal end, it reads the tile and cell first,
// because the release nulls both.
void SpawnMech::GiveUpSpawnProcess(SpawnProcess& process)
{
    Tile& tile = *process.tile;
    BoardCell& cell = *process.cell;
    RemoveFromList(process);
    process.Release();
    Engine::Log::Warning(Match3Core::M3Exception::GetFullMessage(
        *this, "the tile of cell " + cell.ToString() + " never left; its spawn is given up"));
    api->KillTile(tile, true);
    api->RemoveCellLock(cell);
    if (_processes.empty())
        _hasBecomeStable.Raise();
}

void SpawnMech::Update(int /*passedTime*/)
{
    if (_processes.empty())
        return;
    const int now = api->LevelRoundPassedTime();
    // One at a time: giving up may change the list.
    for (bool gaveUp = true; gaveUp;) {
        gaveUp = false;
        for (SpawnProcess* process : _processes) {
            // Measured in round time, not by summing updates: a spawn started at 12000 is still
            // kept at 16999 and given up at 17000.
            if (now - process->startTime >= SPAWN_WAIT_LIMIT) {
                GiveUpSpawnProcess(*process);
                gaveUp = true;
                break;
            }
        }
    }
}

bool SpawnMech::BlocksNearbyPosActionTemporary(Tile& /*tileToMove*/, BoardCell& /*fromCell*/, BoardCell& toCell)
{
    return HasPendingProcessForCell(toCell);
}

bool SpawnMech::BlocksNearbyPosActionFromCellTemporary(Tile& /*tileToMove*/, BoardCell& /*fromCell*/)
{
    return false;
}

BoardCell* SpawnMech::TryFindCellToSpawnSomething(const std::vector<BoardCell*>* exceptCells,
                                                  const std::vector<BoardCell*>* allowedOnlyCells)
{
    const auto contains = [](const std::vector<BoardCell*>& cells, BoardCell* cell) {
        return std::find(cells.begin(), cells.end(), cell) != cells.end();
    };
    // The member list is reused to save allocations; its content means nothing after the call.
    _candidateCells.clear();
    _candidateCells.reserve(static_cast<std::size_t>(api->UnhiddenCells().Count()));
    for (BoardCell* cell : api->UnhiddenCells()) {
        const Tile* tile = cell->fixedTile;
        // A tile without a parent mech counts as neither plain nor empty, so its cell is skipped.
        const bool plainOrEmpty = !tile || (tile->ParentMech() && tile->ParentMech()->Id() == MechId::SIMPLE_TILE);
        if (!plainOrEmpty || !api->IsTileSpawnOrReplaceAllowedAtCell(cell))
            continue;
        if (exceptCells && contains(*exceptCells, cell))
            continue;
        if (allowedOnlyCells && !contains(*allowedOnlyCells, cell))
            continue;
        _candidateCells.push_back(cell);
    }
    if (_candidateCells.empty())
        return nullptr;
    return api->Random().ChooseFromList(_candidateCells);
}

} // namespace Norvellan::Match3
