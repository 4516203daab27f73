/*
 * Answers what lies on the active page from two kinds of records: ordered cell sets held here, and
 * marks written on the cells and tiles themselves. A cell is on the page when its stamp equals the
 * tracker's current one, so refilling the page set must be followed by a new stamping. Refilling
 * the page sets leaves the unhidden cells stale until ComputeUnhiddenCells derives them again.
 * With cross-checks on, two tile sets shadow the tile marks, and a change to one side must be made
 * on the other.
 */
#include "Engines/Match3/Models/MechApiPageTracker.h"

#include "Engines/Match3/Models/MechApiState.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellsHidingMech.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Models/StateTool.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>
#include <utility>

namespace Norvellan::Match3 {

void MechApiPageTracker::CheckCellMark(BoardCell& cell, bool onPage) const
{
    if (onPage != _activePageBoardCells.Contains(&cell))
        throw Match3Core::M3Exception("page tracker", "a cell's page mark disagrees with the page's cells!");
}

void MechApiPageTracker::StampActivePageCells()
{
    // One increment puts the whole earlier page off at once: with the stamp going from 7 to 8, a
    // cell left at 7 needs no visit. After the largest unsigned value the count wraps to 0, which
    // is skipped.
    if (++_activePageStamp == 0)
        _activePageStamp = 1;
    for (BoardCell* cell : _activePageBoardCells)
        cell->activePageStamp = _activePageStamp;
}

namespace {

// The page's cells and, of them, the enabled ones; the cells are not touched.
void MakePageSets(const MechApiPageTracker::CellSet& pageCells, MechApiPageTracker::CellSet& page,
                  MechApiPageTracker::CellSet& enabled)
{
    page = pageCells;
    enabled = page;
    // Gathered first and removed afterwards, so the set is not changed while it is being walked.
    std::vector<BoardCell*> disabledCells;
    for (BoardCell* cell : enabled)
        if (!cell->IsEnabled())
            disabledCells.push_back(cell);
    for (BoardCell* cell : disabledCells)
        enabled.Remove(cell);
}

// The counts are compared first because std::equal is given no end for b and would read past a
// shorter one.
bool SameOrder(const MechApiPageTracker::CellSet& a, const MechApiPageTracker::CellSet& b)
{
    return a.Count() == b.Count() && std::equal(a.begin(), a.end(), b.begin());
}

} // namespace

void MechApiPageTracker::SetActivePageCells(const CellSet& pageCells)
{
    MakePageSets(pageCells, _activePageBoardCells, _activePageEnabledBoardCells);
    StampActivePageCells();
    _activePageSetsAsMade = true;
}

// Null entries are not allowed in the list; an area that covers none of the cells gives an empty
// set.
MechApiPageTracker::CellSet MechApiPageTracker::CellsInArea(const std::vector<BoardCell*>& cells,
                                                            const Match3Core::GridRect& area)
{
    CellSet inArea;
    inArea.Reserve(static_cast<int>(cells.size()));
    for (BoardCell* cell : cells)
        if (area.HasCell(cell->Pos()))
            inArea.Add(cell);
    return inArea;
}

// One walk over the board with a cursor in each set. For board cells A, B, C with A and C in the
// area and C disabled, page {A, C} with enabled {A} holds, while page {C, A} fails at A.
bool MechApiPageTracker::ActivePageSetsHold(const std::vector<BoardCell*>& boardCells,
                                            const Match3Core::GridRect& area) const
{
    auto page = _activePageBoardCells.begin();
    const auto pageEnd = _activePageBoardCells.end();
    auto enabled = _activePageEnabledBoardCells.begin();
    const auto enabledEnd = _activePageEnabledBoardCells.end();
    for (BoardCell* cell : boardCells) {
        if (!area.HasCell(cell->Pos()))
            continue;
        // Only addresses from the sets are compared, never followed: the kept cells may have gone
        // with an earlier round.
        if (page == pageEnd || *page != cell)
            return false;
        ++page;
        if (!cell->IsEnabled())
            continue;
        if (enabled == enabledEnd || *enabled != cell)
            return false;
        ++enabled;
    }
    // Cells left over in either set also fail, such as a last cell that has been disabled since
    // the sets were made.
    return page == pageEnd && enabled == enabledEnd;
}

void MechApiPageTracker::SetActivePageArea(const std::vector<BoardCell*>& boardCells, const Match3Core::GridRect& area)
{
    if (!_activePageSetsAsMade || !ActivePageSetsHold(boardCells, area)) {
        SetActivePageCells(CellsInArea(boardCells, area));
        return;
    }
    // Stamping follows the kept pointers, which is allowed only because the test above matched
    // them to cells of boardCells.
    StampActivePageCells();
    if constexpr (CROSS_CHECK_KEPT_PAGE_SETS) {
        // Made aside: the cells keep this tracker's stamp.
        CellSet page;
        CellSet enabled;
        MakePageSets(CellsInArea(boardCells, area), page, enabled);
        if (!SameOrder(page, _activePageBoardCells) || !SameOrder(enabled, _activePageEnabledBoardCells))
            throw Match3Core::M3Exception("page tracker", "the kept page cells differ from the page's cells made anew!");
    }
}

// A cell hidden by several mechs is held once. Hidden cells are not limited to the page, so a
// later page change needs only ComputeUnhiddenCells.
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

// Undoes OnCellHide without a rebuild. A cell that is off the page or not in its enabled set
// leaves the hidden cells but must not join the unhidden ones.
void MechApiPageTracker::OnCellUnhide(BoardCell& cell)
{
    ++_unhiddenCellsVersion;
    _hiddenCells.Remove(&cell);
    if (_activePageEnabledBoardCells.Contains(&cell))
        _unhiddenCells.Add(&cell);
}

void MechApiPageTracker::CheckMarks(const Tile& tile) const
{
    // The sets hold non-const pointers, so the lookup key must be one too; the tile is not
    // changed.
    Tile* key = const_cast<Tile*>(&tile);
    if (tile.pageUnknownPosition != _unknownPositionTiles.Contains(key)
        || tile.pageMovingOnPage != _onActivePageMovingTiles.Contains(key))
        throw Match3Core::M3Exception("page tracker", "a tile's page marks disagree with the tracked tiles!");
}

void MechApiPageTracker::OnTileAddedOnBoard(Tile& tile)
{
    // The check comes before either side changes: set the mark first and it would disagree with
    // the set and throw.
    if constexpr (CROSS_CHECK_TILE_MARKS) {
        CheckMarks(tile);
        _unknownPositionTiles.Add(&tile);
    }
    tile.pageUnknownPosition = true;
}

bool MechApiPageTracker::OnTileFixedInCell(Tile& tile, BoardCell& cell)
{
    if constexpr (CROSS_CHECK_TILE_MARKS) {
        CheckMarks(tile);
        _unknownPositionTiles.Remove(&tile);
    }
    // Reads and clears the mark in one step, so fixing the tile again reports no second entry. A
    // move clears it too, as OnTileMovingStart has by then reported any entry itself.
    const bool wasUnknown = std::exchange(tile.pageUnknownPosition, false);
    return wasUnknown && IsCellOnActivePage(&cell);
}

bool MechApiPageTracker::ForgetTile(Tile& tile)
{
    if constexpr (CROSS_CHECK_TILE_MARKS) {
        CheckMarks(tile);
        _unknownPositionTiles.Remove(&tile);
        _onActivePageMovingTiles.Remove(&tile);
    }
    tile.pageUnknownPosition = false;
    // The exchange stands on the left so that the short circuit cannot skip clearing the mark. A
    // tile neither moving on the page nor fixed in a cell gives false.
    return std::exchange(tile.pageMovingOnPage, false) || IsCellOnActivePage(tile.fixedCell);
}

// Must run after OnTileMovingStart has updated the marks, since it copies the new moving mark.
void MechApiPageTracker::MirrorMovingStartInSets(Tile& movingTile)
{
    _unknownPositionTiles.Remove(&movingTile);
    if (movingTile.pageMovingOnPage)
        _onActivePageMovingTiles.Add(&movingTile);
}

bool MechApiPageTracker::IsMovingOnActivePage(const Tile& tile) const
{
    if constexpr (CROSS_CHECK_TILE_MARKS)
        CheckMarks(tile);
    return tile.pageMovingOnPage;
}

MechApiPageTracker::TileMark MechApiPageTracker::MarkOf(const Tile& tile) const
{
    if constexpr (CROSS_CHECK_TILE_MARKS)
        CheckMarks(tile);
    return {tile.pageUnknownPosition, tile.pageMovingOnPage};
}

// Overwrites both marks, so a default TileMark clears them. The tile the mark was read from keeps
// its own.
void MechApiPageTracker::ApplyMark(Tile& tile, const TileMark& mark)
{
    if constexpr (CROSS_CHECK_TILE_MARKS) {
        CheckMarks(tile);
        if (mark.unknownPosition)
            _unknownPositionTiles.Add(&tile);
        else
            _unknownPositionTiles.Remove(&tile);
        if (mark.movingOnPage)
            _onActivePageMovingTiles.Add(&tile);
        else
            _onActivePageMovingTiles.Remove(&tile);
    }
    tile.pageUnknownPosition = mark.unknownPosition;
    tile.pageMovingOnPage = mark.movingOnPage;
}

// The marks on the tiles are not cleared here, so with cross-checks on, a tile still marked would
// fail its next CheckMarks.
void MechApiPageTracker::Clear()
{
    _hiddenCells.Clear();
    _unhiddenCells.Clear();
    ++_unhiddenCellsVersion;
    _onActivePageMovingTiles.Clear();
    _unknownPositionTiles.Clear();
}

// Stamps and tile marks are not saved: LoadState stamps the page's cells again.
void MechApiPageTracker::SaveState(MechApiState& state) const
{
    Match3Core::StateTool::SaveCollection(_hiddenCells, state.hiddenCells);
    Match3Core::StateTool::SaveCollection(_unhiddenCells, state.unhiddenCells);
    Match3Core::StateTool::SaveCollection(_activePageBoardCells, state.activePageBoardCells);
    Match3Core::StateTool::SaveCollection(_activePageEnabledBoardCells, state.activePageEnabledBoardCells);
}

void MechApiPageTracker::LoadState(const MechApiState& state)
{
    // Every tile of the round was released before this, and so unmarked.
    if constexpr (CROSS_CHECK_TILE_MARKS) {
        _onActivePageMovingTiles.Clear();
        _unknownPositionTiles.Clear();
    }
    // Refilled in place: markers keep references to the page sets.
    Match3Core::StateTool::LoadCollection(_hiddenCells, state.hiddenCells);
    Match3Core::StateTool::LoadCollection(_unhiddenCells, state.unhiddenCells);
    ++_unhiddenCellsVersion;
    Match3Core::StateTool::LoadCollection(_activePageBoardCells, state.activePageBoardCells);
    // Must follow the refill of the page set, or the previous page's cells would be stamped.
    StampActivePageCells();
    Match3Core::StateTool::LoadCollection(_activePageEnabledBoardCells, state.activePageEnabledBoardCells);
    // Makes the next SetActivePageArea rebuild the sets rather than try to keep the loaded ones.
    _activePageSetsAsMade = false;
}

} // namespace Norvellan::Match3
