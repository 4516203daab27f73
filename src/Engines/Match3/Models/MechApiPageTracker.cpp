#include "Engines/Match3/Models/MechApiPageTracker.h"

#include "Engines/Match3/Models/MechApiState.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/ICellsHidingMech.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Models/StateTool.h"

namespace Norvellan::Match3 {

void MechApiPageTracker::SetActivePageCells(const CellSet& pageCells)
{
    _activePageBoardCells = pageCells;
    _activePageEnabledBoardCells = _activePageBoardCells;
    std::vector<BoardCell*> disabledCells;
    for (BoardCell* cell : _activePageEnabledBoardCells)
        if (!cell->IsEnabled())
            disabledCells.push_back(cell);
    for (BoardCell* cell : disabledCells)
        _activePageEnabledBoardCells.Remove(cell);
}

void MechApiPageTracker::ComputeHiddenCells(const std::vector<ICellsHidingMech*>& cellsHidingMechs)
{
    _hiddenCells.Clear();
    for (ICellsHidingMech* mech : cellsHidingMechs)
        for (BoardCell* cell : mech->EnumerateHiddenCells())
            _hiddenCells.Add(cell);
    ComputeUnhiddenCells();
}

void MechApiPageTracker::ComputeUnhiddenCells()
{
    ++_unhiddenCellsVersion;
    _unhiddenCells = _activePageEnabledBoardCells;
    for (BoardCell* cell : _hiddenCells)
        _unhiddenCells.Remove(cell);
}

void MechApiPageTracker::OnCellHide(BoardCell& cell)
{
    ++_unhiddenCellsVersion;
    _hiddenCells.Add(&cell);
    _unhiddenCells.Remove(&cell);
}

void MechApiPageTracker::OnCellUnhide(BoardCell& cell)
{
    ++_unhiddenCellsVersion;
    _hiddenCells.Remove(&cell);
    if (_activePageEnabledBoardCells.Contains(&cell))
        _unhiddenCells.Add(&cell);
}

bool MechApiPageTracker::ForgetTile(Tile& tile)
{
    _unknownPositionTiles.Remove(&tile);
    if (!_onActivePageMovingTiles.Contains(&tile) && !IsCellOnActivePage(tile.fixedCell))
        return false;
    _onActivePageMovingTiles.Remove(&tile);
    return true;
}

bool MechApiPageTracker::OnTileMovingStart(Tile& movingTile, BoardCell* toCell, BoardCell* fromCell)
{
    _unknownPositionTiles.Remove(&movingTile);
    if (IsCellOnActivePage(fromCell)) {
        // It was on the page already.
        _onActivePageMovingTiles.Add(&movingTile);
        return false;
    }
    // One entry per stay: a move that continues one already counted on the
    // page is no new entry.
    return IsCellOnActivePage(toCell) && _onActivePageMovingTiles.Add(&movingTile);
}

bool MechApiPageTracker::OnTileMovingFinish(Tile& movingTile, BoardCell* toCell, BoardCell* fromCell)
{
    _onActivePageMovingTiles.Remove(&movingTile);
    return IsCellOnActivePage(fromCell) && !IsCellOnActivePage(toCell);
}

void MechApiPageTracker::ApplyMark(Tile& tile, const TileMark& mark)
{
    if (mark.unknownPosition)
        _unknownPositionTiles.Add(&tile);
    else
        _unknownPositionTiles.Remove(&tile);
    if (mark.movingOnPage)
        _onActivePageMovingTiles.Add(&tile);
    else
        _onActivePageMovingTiles.Remove(&tile);
}

void MechApiPageTracker::Clear()
{
    _hiddenCells.Clear();
    _unhiddenCells.Clear();
    ++_unhiddenCellsVersion;
    _onActivePageMovingTiles.Clear();
    _unknownPositionTiles.Clear();
}

void MechApiPageTracker::SaveState(MechApiState& state) const
{
    Match3Core::StateTool::SaveCollection(_hiddenCells, state.hiddenCells);
    Match3Core::StateTool::SaveCollection(_unhiddenCells, state.unhiddenCells);
    Match3Core::StateTool::SaveCollection(_activePageBoardCells, state.activePageBoardCells);
    Match3Core::StateTool::SaveCollection(_activePageEnabledBoardCells, state.activePageEnabledBoardCells);
}

void MechApiPageTracker::LoadState(const MechApiState& state)
{
    // Refilled in place: markers keep references to the page sets.
    Match3Core::StateTool::LoadCollection(_hiddenCells, state.hiddenCells);
    Match3Core::StateTool::LoadCollection(_unhiddenCells, state.unhiddenCells);
    ++_unhiddenCellsVersion;
    Match3Core::StateTool::LoadCollection(_activePageBoardCells, state.activePageBoardCells);
    Match3Core::StateTool::LoadCollection(_activePageEnabledBoardCells, state.activePageEnabledBoardCells);
}

} // namespace Norvellan::Match3
