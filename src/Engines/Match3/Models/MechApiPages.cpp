// The mech API's active progression page, hidden cells and page tracking of tiles.

#include "Engines/Match3/Models/MechApi.h"

#include "Engines/Match3/Models/Mechs/Blanket/IBlanketMech.h"
#include "Engines/Match3/Models/Mechs/ICellsHidingMech.h"
#include "Engines/Match3/Models/Mechs/IHidingMech.h"
#include "Engines/Match3/Models/Mechs/IProgressionReactMech.h"
#include "Engines/Match3/Models/Mechs/ITileGeneratingMech.h"
#include "Engines/Match3/Models/Mechs/ITileMovingListenMech.h"
#include "Engines/Match3/Models/Mechs/Match/IMatchMech.h"
#include "Engines/Match3/Models/Mechs/Progression/IProgressionMech.h"
#include "Engines/Match3/Models/Mechs/Wallpaper/IWallpaperMech.h"

namespace Norvellan::Match3 {

Match3Core::GridRect MechApi::CurrentPageArea() const
{
    return _progressionMech ? _progressionMech->CurrentPageArea() : BoardArea();
}

void MechApi::ComputeActivePageCells()
{
    // Assigned into the existing sets: jet markers keep references to them.
    _activePageBoardCells = GetCellsOfPage(_progressionMech ? _progressionMech->CurrentPageIndex() : 0);
    _activePageEnabledBoardCells = _activePageBoardCells;
    std::vector<BoardCell*> disabledCells;
    for (BoardCell* cell : _activePageEnabledBoardCells)
        if (!cell->IsEnabled())
            disabledCells.push_back(cell);
    for (BoardCell* cell : disabledCells)
        _activePageEnabledBoardCells.Remove(cell);
}

void MechApi::ComputeHiddenCells()
{
    _hiddenCells.Clear();
    for (ICellsHidingMech* mech : _cellsHidingMechs)
        for (BoardCell* cell : mech->EnumerateHiddenCells())
            _hiddenCells.Add(cell);
    ComputeUnhiddenCells();
}

void MechApi::ComputeUnhiddenCells()
{
    _unhiddenCells = _activePageEnabledBoardCells;
    for (BoardCell* cell : _hiddenCells)
        _unhiddenCells.Remove(cell);
}

void MechApi::OnCellHide(BoardCell& cell)
{
    _hiddenCells.Add(&cell);
    _unhiddenCells.Remove(&cell);
}

void MechApi::OnCellUnhide(BoardCell& cell)
{
    _hiddenCells.Remove(&cell);
    if (_activePageEnabledBoardCells.Contains(&cell))
        _unhiddenCells.Add(&cell);
}

void MechApi::OnCurrentPageChange()
{
    ComputeActivePageCells();
    ComputeUnhiddenCells();
    for (std::size_t i = 0; i < _progressionReactMechs.size(); ++i)
        _progressionReactMechs[i]->ReactOnProgressionPageChanged();
    if (_matchMech)
        _matchMech->TryDetectMatchInCells(_unhiddenCells);
}

bool MechApi::IsCellHidden(BoardCell& cell) const
{
    return !_unhiddenCells.Contains(&cell);
}

bool MechApi::TestTileSlotIsVisible(BoardCell& cell)
{
    if (IsCellHidden(cell))
        return false;
    for (IHidingMech* mech : _hidingMechs)
        if (mech->HidesTileSlotAtCell(cell))
            return false;
    return true;
}

bool MechApi::TestTileIsVisible(Tile& tile)
{
    if (!tile.isOnBoard)
        return false;
    BoardCell* cell = GetNearestToTileCell(tile);
    // Outside the board (entering from a generator) the tile is seen.
    if (!cell)
        return true;
    return TestTileSlotIsVisible(*cell);
}

bool MechApi::IsPosOnCurrentActivePage(const Match3Core::GridCell& pos) const
{
    return CurrentPageArea().HasCell(pos);
}

bool MechApi::IsPosOnBoard(const Match3Core::GridCell& pos) const
{
    return BoardArea().HasCell(pos);
}

std::vector<Tile*> MechApi::GetActivePageTiles() const
{
    return GetTilesInArea(CurrentPageArea());
}

std::vector<Tile*> MechApi::GetTilesInArea(const Match3Core::GridRect& area) const
{
    std::vector<Tile*> tiles;
    for (Tile* tile : BoardTiles())
        if (area.HasCell(tile->NearestGridCell()))
            tiles.push_back(tile);
    return tiles;
}

MechApi::CellSet MechApi::GetCellsOfPage(int index) const
{
    if (!_progressionMech)
        return GetCellsInArea(BoardArea());
    const std::vector<Match3Core::GridRect>& pages = _progressionMech->Pages();
    if (index < 0 || static_cast<std::size_t>(index) >= pages.size())
        throw Match3Core::M3Exception(*this, "page index out of range!", std::to_string(index));
    return GetCellsInArea(pages[static_cast<std::size_t>(index)]);
}

MechApi::CellSet MechApi::GetCellsInArea(const Match3Core::GridRect& area) const
{
    CellSet cells;
    for (BoardCell* cell : BoardCells())
        if (area.HasCell(cell->Pos()))
            cells.Add(cell);
    return cells;
}

std::vector<Tile*> MechApi::GetUnhiddenTilesOfColor(int colorId) const
{
    TileSet coveredTiles;
    const auto addCoveredTiles = [&coveredTiles](const std::vector<BoardCell*>& cells) {
        for (const BoardCell* cell : cells)
            if (cell && cell->fixedTile)
                coveredTiles.Add(cell->fixedTile);
    };
    if (_blanketMech)
        addCoveredTiles(_blanketMech->EnumerateBlanketCells());
    if (_wallpaperMech)
        addCoveredTiles(_wallpaperMech->EnumerateWallpaperCells());

    std::vector<Tile*> tiles;
    for (Tile* tile : GetActivePageTiles()) {
        if (!tile->hasColor || tile->ColorId() != colorId || tile->colorLockCount != 0)
            continue;
        BoardCell* nearestCell = GetBoardCell(tile->NearestGridCell());
        if (!nearestCell || !_unhiddenCells.Contains(nearestCell) || coveredTiles.Contains(tile))
            continue;
        tiles.push_back(tile);
    }
    return tiles;
}

bool MechApi::AllowsProgressionPageSwitchByTileGenerators(int tileParentMechId,
                                                          const Match3Core::GridRect& currentPageArea,
                                                          const Match3Core::GridRect& nextPageArea)
{
    for (ITileGeneratingMech* mech : _tileGeneratingMechs)
        if (!mech->AllowsProgressionPageSwitchByTileGeneration(tileParentMechId, currentPageArea, nextPageArea))
            return false;
    return true;
}

bool MechApi::AllowsProgressionPageSwitchByTileGenerators(int tileParentMechId,
                                                          const Match3Core::GridRect& currentPageArea,
                                                          const Match3Core::GridRect& nextPageArea, int initialSubId,
                                                          int subIdCount, int subIdStep)
{
    for (ITileGeneratingMech* mech : _tileGeneratingMechs)
        if (!mech->AllowsProgressionPageSwitchByTileGeneration(tileParentMechId, currentPageArea, nextPageArea,
                                                               initialSubId, subIdCount, subIdStep))
            return false;
    return true;
}

void MechApi::NotifyTileEnteredActivePage(Tile& tile)
{
    for (std::size_t i = 0; i < _tileMovingListenMechs.size(); ++i)
        _tileMovingListenMechs[i]->OnTileEnteredActivePage(tile);
}

void MechApi::NotifyTileLeftActivePage(Tile& tile)
{
    for (std::size_t i = 0; i < _tileMovingListenMechs.size(); ++i)
        _tileMovingListenMechs[i]->OnTileLeftActivePage(tile);
}

void MechApi::OnTileMovingStart(Tile& movingTile, BoardCell* toCell, BoardCell* fromCell)
{
    if (!IsTrackingPageTiles())
        return;
    _unknownPositionTiles.Remove(&movingTile);
    if (IsCellOnActivePage(fromCell)) {
        // It was on the page already.
        _onActivePageMovingTiles.Add(&movingTile);
    } else if (IsCellOnActivePage(toCell)) {
        // One entry notice per stay: a move that continues one already
        // counted on the page tells nobody again.
        if (_onActivePageMovingTiles.Add(&movingTile))
            NotifyTileEnteredActivePage(movingTile);
    }
}

void MechApi::OnTileMovingFinish(Tile& movingTile, BoardCell* toCell, BoardCell* fromCell)
{
    if (!IsTrackingPageTiles())
        return;
    _onActivePageMovingTiles.Remove(&movingTile);
    if (IsCellOnActivePage(fromCell) && !IsCellOnActivePage(toCell))
        NotifyTileLeftActivePage(movingTile);
}

} // namespace Norvellan::Match3
