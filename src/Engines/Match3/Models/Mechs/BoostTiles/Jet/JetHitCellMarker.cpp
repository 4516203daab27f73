/*
 * Gathers the marks that board elements put on cells, so that a jet can rank its targets. Load
 * hands over the shared marked list, PostLoad must follow before a mark counts, and Reset clears
 * the totals for a new choice. Reset leaves the cells' own counters alone;
 * JetMech::ResetChoiceMarks clears those through the list.
 */
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetHitCellMarker.h"

#include "Core/Log.h"
#include "Engines/Match3/Models/MechApi.h"

namespace Norvellan::Match3 {

void JetHitCellMarker::MarkHitCell(BoardCell& cell, int hitCount)
{
    if (!_activePageEnabledBoardCells || !_activePageEnabledBoardCells->Contains(&cell) || !cell.jetCell)
        return;
    JetCell& jetCell = *cell.jetCell;
    // The flag sits in the cell's record, which the markers share, so a cell marked by two of them
    // still joins the list once.
    if (!jetCell.listed) {
        jetCell.listed = true;
        _markedCells->push_back(&cell);
    }
    // With an extra priority of 2 a mark adds 3 to the cell's counter, but only 1 to the mark
    // count.
    jetCell.*_counter += _extraPriority + 1;
    ++_markCount;
    const int hits = hitCount < 2 ? 1 : hitCount;
    if (hits > jetCell.hitCount)
        jetCell.hitCount = hits;
}

void JetHitCellMarker::AddTimeout(int timeout)
{
    if (timeout < 1)
        return;
    // Zero means no timeout yet: asking for 300, 500, then 200 leaves 300, 300, 200.
    if (_timeout == 0 || _timeout > timeout)
        _timeout = timeout;
}

void JetHitCellMarker::Load(MechApi& api, std::vector<BoardCell*>& markedCells)
{
    _api = &api;
    _markedCells = &markedCells;
    if (_searchMarker)
        _searchMarker->Load(api, markedCells);
}

void JetHitCellMarker::PostLoad()
{
    _activePageEnabledBoardCells = &_api->ActivePageEnabledBoardCells();
    if (_searchMarker)
        _searchMarker->PostLoad();
}

void JetHitCellMarker::Reset(BoardCell* startCell, IParquetCarryProcess* parquetCarryProcess)
{
    _parquetCarryProcess = parquetCarryProcess;
    _markCount = 0;
    _timeout = 0;
    _extraPriority = 0;
    if (_searchMarker)
        _searchMarker->Reset(startCell, parquetCarryProcess);
}

void JetHitCellMarker::LogStatus() const
{
    Engine::Log::Warning(std::string(_name) + ":");
    Engine::Log::Warning("  mark count: " + std::to_string(_markCount));
    if (_activePageEnabledBoardCells)
        for (BoardCell* cell : *_activePageEnabledBoardCells)
            if (cell->jetCell && cell->jetCell->*_counter > 0)
                Engine::Log::Warning("    " + cell->ToString() + ": " + std::to_string(cell->jetCell->*_counter));
    Engine::Log::Warning("  timeout: " + std::to_string(_timeout));
    if (_searchMarker)
        _searchMarker->LogStatus();
}

} // namespace Norvellan::Match3
