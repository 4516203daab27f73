// The mech API's active progression page, hidden cells and page tracking of tiles.

#include "Engines/Match3/Models/MechApi.h"

#include "Engines/Match3/Models/Mechs/Blanket/IBlanketMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHidingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IProgressionReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileGeneratingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileMovingListenMech.h"
#include "Engines/Match3/Models/Mechs/Match/IMatchMech.h"
#include "Engines/Match3/Models/Mechs/Progression/IProgressionMech.h"
#include "Engines/Match3/Models/Mechs/Wallpaper/IWallpaperMech.h"
#include "Engines/Match3Core/Utils/M3CrossChecks.h"

#include <algorithm>
#include <cstddef>

namespace Norvellan::Match3 {

namespace {

// Development builds prove at every notice that the listeners that hear the
// moves still lead the list, as the hooks put them at Start.
constexpr bool CROSS_CHECK_PAGE_MOVE_HEARERS = Match3Core::CROSS_CHECKS;

// The listeners that hear the moves lead the list (the hooks sort them so):
// the notice stops at the first that does not.
template <class TTell>
void TellPageMoveHearers(const MechApi& api, const std::vector<ITileMovingListenMech*>& listeners, TTell tell)
{
    // Looks for a hearer behind the first listener that does not hear: the order hears, hears,
    // deaf passes, while hears, deaf, hears throws, since the loop below would miss the last one.
    if constexpr (CROSS_CHECK_PAGE_MOVE_HEARERS) {
        const auto firstDeaf = std::find_if(listeners.begin(), listeners.end(),
                                            [](const ITileMovingListenMech* mech) { return !mech->HearsPageMoves(); });
        if (std::any_of(firstDeaf, listeners.end(),
                        [](const ITileMovingListenMech* mech) { return mech->HearsPageMoves(); }))
            throw Match3Core::M3Exception(api, "a page-move listener that hears follows one that does not!");
    }
    // By index, with the size and the answer read anew at each step, so a handler that empties the
    // list ends the loop cleanly.
    for (std::size_t i = 0; i < listeners.size() && listeners[i]->HearsPageMoves(); ++i)
        tell(*listeners[i]);
}

} // namespace

// Without a progression mech the whole board counts as the one page.
Match3Core::GridRect MechApi::CurrentPageArea() const
{
    return _core.progression ? _core.progression->CurrentPageArea() : BoardArea();
}

Match3Core::GridRect MechApi::PageArea(int index) const
{
    // The index is not looked at in this case: any value gives the board. With a progression of
    // three pages, 0 to 2 are valid and -1 or 3 throws.
    if (!_core.progression)
        return BoardArea();
    const std::vector<Match3Core::GridRect>& pages = _core.progression->Pages();
    if (index < 0 || static_cast<std::size_t>(index) >= pages.size())
        throw Match3Core::M3Exception(*this, "page index out of range!", std::to_string(index));
    return pages[static_cast<std::size_t>(index)];
}

// Leaves the unhidden cells as they were; OnCurrentPageChange derives them right after.
void MechApi::ComputeActivePageCells()
{
    _pages.SetActivePageArea(BoardCells(), PageArea(_core.progression ? _core.progression->CurrentPageIndex() : 0));
}

// The order matters: the page's cells first, then the unhidden cells made from them, then the
// reactors, which may read both. The hiding mechs are not asked again, as the hidden cells do not
// depend on the page.
void MechApi::OnCurrentPageChange()
{
    ComputeActivePageCells();
    _pages.ComputeUnhiddenCells();
    const std::vector<IProgressionReactMech*>& reactors = _hooks.Of<IProgressionReactMech>();
    for (std::size_t i = 0; i < reactors.size(); ++i)
        reactors[i]->ReactOnProgressionPageChanged();
    // Match detection comes last and reads the set only now, so it sees what the reactors changed
    // in it.
    if (_core.match)
        _core.match->TryDetectMatchInCells(_pages.UnhiddenCells());
}

bool MechApi::IsCellHidden(BoardCell& cell) const
{
    // True also for a cell off the active page or outside its enabled cells, not just for one that
    // a mech hides.
    return !_pages.UnhiddenCells().Contains(&cell);
}

bool MechApi::TestTileSlotIsVisible(BoardCell& cell)
{
    if (IsCellHidden(cell))
        return false;
    // A mech may hide the tile slot of a cell that is itself unhidden, so each hiding mech can
    // still veto.
    for (IHidingMech* mech : _hooks.Of<IHidingMech>())
        if (mech->HidesTileSlotAtCell(cell))
            return false;
    return true;
}

bool MechApi::TestTileIsVisible(Tile& tile)
{
    if (!tile.isOnBoard)
        return false;
    // A moving tile is judged by the cell it is nearest to, so the answer may change during the
    // move.
    BoardCell* cell = GetNearestToTileCell(tile);
    // Outside the board (entering from a generator) the tile is seen.
    if (!cell)
        return true;
    return TestTileSlotIsVisible(*cell);
}

// Tests the area alone: a position in it counts even where there is no cell or the cell is
// disabled, unlike the tracker's cell sets.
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

// Goes by each tile's nearest grid position rather than its fixed cell, so tiles in motion are
// included.
std::vector<Tile*> MechApi::GetTilesInArea(const Match3Core::GridRect& area) const
{
    std::vector<Tile*> tiles;
    // One allocation: a page holds most of the board's tiles.
    tiles.reserve(BoardTiles().size());
    for (Tile* tile : BoardTiles())
        if (area.HasCell(tile->NearestGridCell()))
            tiles.push_back(tile);
    return tiles;
}

// Includes disabled cells, and throws through PageArea when the index is out of range.
MechApi::CellSet MechApi::GetCellsOfPage(int index) const
{
    return GetCellsInArea(PageArea(index));
}

MechApi::CellSet MechApi::GetCellsInArea(const Match3Core::GridRect& area) const
{
    return MechApiPageTracker::CellsInArea(BoardCells(), area);
}

// Gives the active page's tiles of one colour that have no colour lock, stand at an unhidden cell
// and lie under neither blanket nor wallpaper.
std::vector<Tile*> MechApi::GetUnhiddenTilesOfColor(int colorId) const
{
    // Only a tile fixed in a covered cell counts as covered; one merely passing over it does not.
    // Being a set, it holds a tile under both covers once.
    TileSet coveredTiles;
    const auto addCoveredTiles = [&coveredTiles](const std::vector<BoardCell*>& cells) {
        for (const BoardCell* cell : cells)
            if (cell && cell->fixedTile)
                coveredTiles.Add(cell->fixedTile);
    };
    if (_core.blanket)
        addCoveredTiles(_core.blanket->EnumerateBlanketCells());
    if (_core.wallpaper)
        addCoveredTiles(_core.wallpaper->EnumerateWallpaperCells());

    std::vector<Tile*> tiles;
    for (Tile* tile : GetActivePageTiles()) {
        if (!tile->hasColor || tile->ColorId() != colorId || tile->colorLockCount != 0)
            continue;
        BoardCell* nearestCell = GetBoardCell(tile->NearestGridCell());
        // A position inside the page area may have no cell, so null is ruled out before the
        // lookup.
        if (!nearestCell || !_pages.UnhiddenCells().Contains(nearestCell) || coveredTiles.Contains(tile))
            continue;
        tiles.push_back(tile);
    }
    return tiles;
}

bool MechApi::AllowsProgressionPageSwitchByTileGenerators(int tileParentMechId,
                                                          const Match3Core::GridRect& currentPageArea,
                                                          const Match3Core::GridRect& nextPageArea)
{
    // No sub-id range is passed on, which the generating mechs see as an empty optional.
    return AllowsPageSwitchByTileGenerators(tileParentMechId, currentPageArea, nextPageArea, std::nullopt);
}

bool MechApi::AllowsProgressionPageSwitchByTileGenerators(int tileParentMechId,
                                                          const Match3Core::GridRect& currentPageArea,
                                                          const Match3Core::GridRect& nextPageArea, int initialSubId,
                                                          int subIdCount, int subIdStep)
{
    return AllowsPageSwitchByTileGenerators(tileParentMechId, currentPageArea, nextPageArea,
                                            SubIdRange{initialSubId, subIdCount, subIdStep});
}

bool MechApi::AllowsPageSwitchByTileGenerators(int tileParentMechId, const Match3Core::GridRect& currentPageArea,
                                               const Match3Core::GridRect& nextPageArea,
                                               const std::optional<SubIdRange>& subIds)
{
    // Each generating mech has a veto and the first refusal ends the asking; with no such mech the
    // switch is allowed.
    for (ITileGeneratingMech* mech : _hooks.Of<ITileGeneratingMech>())
        if (!mech->AllowsProgressionPageSwitchByTileGeneration(tileParentMechId, currentPageArea, nextPageArea, subIds))
            return false;
    return true;
}

void MechApi::NotifyTileEnteredActivePage(Tile& tile)
{
    TellPageMoveHearers(*this, _hooks.Of<ITileMovingListenMech>(),
                        [&tile](ITileMovingListenMech& mech) { mech.OnTileEnteredActivePage(tile); });
}

void MechApi::NotifyTileLeftActivePage(Tile& tile)
{
    TellPageMoveHearers(*this, _hooks.Of<ITileMovingListenMech>(),
                        [&tile](ITileMovingListenMech& mech) { mech.OnTileLeftActivePage(tile); });
}

void MechApi::OnTileMovingStart(Tile& movingTile, BoardCell* toCell, BoardCell* fromCell)
{
    // Tracking is tested first, so without it the marks stay untouched. The tracker updates them
    // before the notice, so a listener already finds the tile marked as moving on the page.
    if (IsTrackingPageTiles() && _pages.OnTileMovingStart(movingTile, toCell, fromCell))
        NotifyTileEnteredActivePage(movingTile);
}

// Entries are told at the start of a move, leaves only here at its end. A move from off the page
// onto it gives one entry, a move off it one leave, and a move within it neither. A null cell
// counts as off the page.
void MechApi::OnTileMovingFinish(Tile& movingTile, BoardCell* toCell, BoardCell* fromCell)
{
    if (IsTrackingPageTiles() && _pages.OnTileMovingFinish(movingTile, toCell, fromCell))
        NotifyTileLeftActivePage(movingTile);
}

} // namespace Norvellan::Match3
