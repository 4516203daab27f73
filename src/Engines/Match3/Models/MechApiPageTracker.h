#pragma once

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Utils/M3CrossChecks.h"
#include "Engines/Match3Core/Utils/M3OrderedSet.h"

#include <utility>
#include <vector>

namespace Norvellan::Match3 {

class ICellsHidingMech;
class MechApiState;

// The mech API's view of the active progression page: its cells, the cells
// the cells-hiding mechs hide and the rest, and where the board's tiles stand
// relative to the page. It tells nobody: the answers of the tile calls say
// whether the page-move listeners should hear of an entry or a leave.
//
// The four cell sets are the same objects for the API's whole life, refilled
// in place: jet markers keep references to them.
class MechApiPageTracker {
public:
    using CellSet = Match3Core::M3OrderedSet<BoardCell*>;
    using TileSet = Match3Core::M3OrderedSet<Tile*>;

    const CellSet& ActivePageBoardCells() const { return _activePageBoardCells; }
    const CellSet& ActivePageEnabledBoardCells() const { return _activePageEnabledBoardCells; }
    const CellSet& HiddenCells() const { return _hiddenCells; }
    const CellSet& UnhiddenCells() const { return _unhiddenCells; }
    // Rises with every change of the unhidden cells: a reader that kept what
    // it made of them knows when to make it again.
    unsigned UnhiddenCellsVersion() const { return _unhiddenCellsVersion; }
    // Inline, as the move hooks below: every gravity move's start and end asks.
    bool IsCellOnActivePage(BoardCell* cell) const
    {
        if (!cell)
            return false;
        const bool onPage = cell->activePageStamp == _activePageStamp;
        if constexpr (CROSS_CHECK_TILE_MARKS)
            CheckCellMark(*cell, onPage);
        return onPage;
    }

    // ---- Cells ----
    // The page's cells and, of them, the enabled ones; the unhidden cells are
    // not recomputed.
    void SetActivePageCells(const CellSet& pageCells);
    // The same for the board's cells inside area, in board order. When the
    // sets are what the last such call made and it would make them again (a
    // round reloaded with its level), they are kept and only the cells, made
    // anew by the load, are marked again.
    void SetActivePageArea(const std::vector<BoardCell*>& boardCells, const Match3Core::GridRect& area);
    // The cells inside area, in the list's order.
    static CellSet CellsInArea(const std::vector<BoardCell*>& cells, const Match3Core::GridRect& area);
    // The hiding mechs' hidden cells, then the unhidden ones.
    void ComputeHiddenCells(const std::vector<ICellsHidingMech*>& cellsHidingMechs);
    // The page's enabled cells less the hidden ones.
    void ComputeUnhiddenCells();
    void OnCellHide(BoardCell& cell);
    void OnCellUnhide(BoardCell& cell);

    // ---- Tiles (only while some mech listens for page moves) ----
    // The tiles' place is marked on the tiles (Tile::pageUnknownPosition,
    // Tile::pageMovingOnPage); a released tile is cleared of its marks.
    // A tile put on the board stands nowhere known until it is fixed or moves.
    void OnTileAddedOnBoard(Tile& tile);
    // True when a tile of unknown place was fixed on the page: it entered.
    bool OnTileFixedInCell(Tile& tile, BoardCell& cell);
    // Off the tracking; true when it was on the page: it left.
    bool ForgetTile(Tile& tile);
    // True when the move brings the tile onto the page for a new stay.
    bool OnTileMovingStart(Tile& movingTile, BoardCell* toCell, BoardCell* fromCell)
    {
        if constexpr (CROSS_CHECK_TILE_MARKS)
            CheckMarks(movingTile);
        movingTile.pageUnknownPosition = false;
        bool entered = false;
        if (IsCellOnActivePage(fromCell)) {
            // It was on the page already.
            movingTile.pageMovingOnPage = true;
        } else if (IsCellOnActivePage(toCell)) {
            // One entry per stay: a move that continues one already counted on
            // the page is no new entry.
            entered = !std::exchange(movingTile.pageMovingOnPage, true);
        }
        if constexpr (CROSS_CHECK_TILE_MARKS)
            MirrorMovingStartInSets(movingTile);
        return entered;
    }
    // True when the move took the tile off the page.
    bool OnTileMovingFinish(Tile& movingTile, BoardCell* toCell, BoardCell* fromCell)
    {
        if constexpr (CROSS_CHECK_TILE_MARKS) {
            CheckMarks(movingTile);
            _onActivePageMovingTiles.Remove(&movingTile);
        }
        movingTile.pageMovingOnPage = false;
        return IsCellOnActivePage(fromCell) && !IsCellOnActivePage(toCell);
    }

    // A tile in a move that brought it onto the page (or keeps it there).
    bool IsMovingOnActivePage(const Tile& tile) const;

    // Where a tile stands in the tracking, to hand over to a tile that takes
    // its place.
    struct TileMark {
        bool unknownPosition = false;
        bool movingOnPage = false;
    };
    TileMark MarkOf(const Tile& tile) const;
    void ApplyMark(Tile& tile, const TileMark& mark);

    // Forgets the hidden cells and the tiles; the two page sets stay, the
    // next PostLoad refills them.
    void Clear();
    void SaveState(MechApiState& state) const;
    void LoadState(const MechApiState& state);

private:
    CellSet _activePageBoardCells;
    CellSet _activePageEnabledBoardCells;
    CellSet _hiddenCells;
    CellSet _unhiddenCells;
    unsigned _unhiddenCellsVersion = 0;
    // Development builds also keep the marked tiles in sets, as the
    // tracking once did, and prove every mark read against them.
    static constexpr bool CROSS_CHECK_TILE_MARKS = Match3Core::CROSS_CHECKS;
    void CheckMarks(const Tile& tile) const;
    // An engine fault where the cell's page mark and the page's cells disagree.
    void CheckCellMark(BoardCell& cell, bool onPage) const;
    // The sets' side of a move start: off the unknown ones, on the moving ones when on the page.
    void MirrorMovingStartInSets(Tile& movingTile);
    // Stamps the page's cells anew: the cells of an earlier page (maybe gone
    // with their round) keep an older stamp and are off the page.
    void StampActivePageCells();
    // Never 0, the stamp of a cell no page has had.
    unsigned _activePageStamp = 1;
    // The page sets are as SetActivePageCells made them (LoadState refills them otherwise).
    bool _activePageSetsAsMade = false;
    // The sets list the board's cells inside area in order, and the enabled
    // set the enabled ones of them: what SetActivePageCells would make.
    bool ActivePageSetsHold(const std::vector<BoardCell*>& boardCells, const Match3Core::GridRect& area) const;
    // Development builds make the sets anew beside kept ones and compare.
    static constexpr bool CROSS_CHECK_KEPT_PAGE_SETS = Match3Core::CROSS_CHECKS;

    // Only for the cross-check.
    TileSet _onActivePageMovingTiles;
    TileSet _unknownPositionTiles;
};

} // namespace Norvellan::Match3
