// The mech API's tile, cell and lock operations and its board queries.

#include "Engines/Match3/Models/MechApi.h"

#include "Engines/Match3/Models/MechApiHookCalls.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IActivityAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellTileSlotOccupyMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IFixTilesInCellAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IFixTilesInCellPossibilityReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHidingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHinderingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IMoveTilesAtCellPossibilityReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStateInCellUpdatableMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileExchangeListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileFixReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileGeneratingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileKillListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileSpawnOrReplaceAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileUnfixReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/MarkedMechs.h"
#include "Engines/Match3/Models/Mechs/Painter/IPainterMech.h"
#include "Engines/Match3/Models/Mechs/Pipe/IPipeMech.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"
#include "Engines/Match3Core/Utils/M3CrossChecks.h"

#include <algorithm>

namespace Norvellan::Match3 {

namespace {

// Development builds also ask the mechs that said they refuse nothing.
constexpr bool CROSS_CHECK_MECH_IDLE_MARKS = Match3Core::CROSS_CHECKS;
// And check that the kill path's unsearched removal takes the tile's only entry.
constexpr bool CROSS_CHECK_UNFIXED_LISTING = Match3Core::CROSS_CHECKS;

// Turns a missing board mech into an exception that names the API, so callers can use the returned
// reference without a null test.
MechApi::BoardMechType& RequireBoard(const MechApi& api)
{
    MechApi::BoardMechType* board = api.BoardMech();
    if (!board)
        throw Match3Core::M3Exception(api, "board mech required!");
    return *board;
}

} // namespace

// The whole body is one throw, so control never comes back to the code that found the unbalanced
// removal.
void MechApi::ThrowLockRemovalFault(const char* counterName, const std::string& owner) const
{
    throw Match3Core::M3Exception(*this, std::string(counterName) + " of " + owner
                                             + " can not go below zero: a lock was removed without being added!");
}

// ---- Locks ----

void MechApi::AddTileFixLockToCell(BoardCell& cell)
{
    // Locks are counted, so several holders can lock the same cell independently. Adding one tells
    // no mech; only the removal that reaches zero does.
    ++cell.tileFixLockCount;
}

// With two locks held, the first removal (2 to 1) is silent and the second (1 to 0) tells the fix
// reactors that the cell may accept tiles again.
void MechApi::RemoveTileFixLockFromCell(BoardCell& cell)
{
    // The test has to come before the decrement, while the counter still shows whether there is a
    // lock to take.
    CheckLockRemoval(cell.tileFixLockCount, "tileFixLockCount", cell);
    if (--cell.tileFixLockCount == 0)
        OnFixTilesInCellAffected(cell);
}

void MechApi::AddTileMovingLockToCell(BoardCell& cell)
{
    ++cell.tileMovingLockCount;
}

// Taking the last lock tells gravity about moves into the cell, then about moves out of it, and
// then the reacting mechs. Each step may lock the cell again, which makes the remaining notices of
// that group stale.
void MechApi::RemoveTileMovingLockFromCell(BoardCell& cell)
{
    CheckLockRemoval(cell.tileMovingLockCount, "tileMovingLockCount", cell);
    if (--cell.tileMovingLockCount == 0) {
        if (_core.gravity)
            _core.gravity->ReactOnMovingToCellAffected(cell);
        // The count is read again because gravity's first reaction may have put a new moving lock
        // on the cell.
        if (_core.gravity && cell.tileMovingLockCount == 0)
            _core.gravity->ReactOnMovingFromCellAffected(&cell);
        const std::vector<IMoveTilesAtCellPossibilityReactMech*>& mechs =
            _hooks.Of<IMoveTilesAtCellPossibilityReactMech>();
        for (std::size_t i = 0; i < mechs.size(); ++i) {
            // Stops as soon as a reactor has locked the cell again; the later ones would be told
            // of a freedom that is gone.
            if (cell.tileMovingLockCount != 0)
                break;
            mechs[i]->ReactOnTileMovingAtCellAffected(cell);
        }
    }
    const std::vector<IMoveTilesAtCellPossibilityReactMech*>& mechs = _hooks.Of<IMoveTilesAtCellPossibilityReactMech>();
    // This second round stands outside the zero test: it runs after every removal, for example 2
    // to 1, and also when a reactor has locked the cell again.
    for (std::size_t i = 0; i < mechs.size(); ++i)
        mechs[i]->ReactOnTileMovingAtCellAffectedEx(cell);
}

void MechApi::AddCellLock(BoardCell& cell)
{
    AddTileFixLockToCell(cell);
    AddTileMovingLockToCell(cell);
}

// The two locks are dropped one after the other, so fix reactors called by the first removal still
// see the cell's moving lock counted.
void MechApi::RemoveCellLock(BoardCell& cell)
{
    RemoveTileFixLockFromCell(cell);
    RemoveTileMovingLockFromCell(cell);
}

void MechApi::AddTemporaryCellLock(BoardCell& cell, int delay)
{
    AddCellLock(cell);
    // The action keeps a reference to the cell, so the cell must outlive the delay. Each call
    // schedules its own removal: with overlapping delays of 5 and 8, the first leaves one lock in
    // place and the cell opens only with the second.
    ScheduleAction(delay, [this, &cell] { RemoveCellLock(cell); });
}

void MechApi::AddTileMovingLock(Tile& tile)
{
    ++tile.movingLockCount;
}

// Silent mode suppresses only the notice to gravity; the lock is still checked and taken off.
void MechApi::RemoveTileMovingLock(Tile& tile, bool silentMode)
{
    CheckLockRemoval(tile.movingLockCount, "movingLockCount", tile);
    if (--tile.movingLockCount == 0 && !silentMode && _core.gravity)
        _core.gravity->ReactOnTileMovingAffected(tile);
}

void MechApi::AddTileColorLock(Tile& tile)
{
    ++tile.colorLockCount;
    // The mark is set on every change of the count, not just when it leaves or reaches zero. The
    // count also matters to GetMostCommonTileColorIdOnBoard, which skips colour-locked tiles.
    MarkTileForTurnSearch(tile);
}

void MechApi::RemoveTileColorLock(Tile& tile, bool /*silentMode*/)
{
    CheckLockRemoval(tile.colorLockCount, "colorLockCount", tile);
    --tile.colorLockCount;
    MarkTileForTurnSearch(tile);
}

void MechApi::AddMatchingAtCellLock(BoardCell& cell)
{
    ++cell.matchingLockCount;
    // As with colour locks, each added or removed matching lock marks the cell for the turn
    // search, whatever the count.
    MarkCellForTurnSearch(cell);
}

void MechApi::RemoveMatchingAtCellLock(BoardCell& cell, bool /*silentMode*/)
{
    CheckLockRemoval(cell.matchingLockCount, "matchingLockCount", cell);
    --cell.matchingLockCount;
    MarkCellForTurnSearch(cell);
}

// ---- Tiles ----

void MechApi::CompleteCreatedTile(Tile& tile, bool isColorType, bool hasColor)
{
    // Both flags are written before the painter is told, so that its handler sees the tile's final
    // kind.
    tile.isColorType = isColorType;
    tile.hasColor = hasColor;
    if (_core.painter)
        _core.painter->OnTileCreated(tile);
}

// Removes the first entry found by a linear search and keeps the order of the others. A tile that
// is not listed is simply left alone, so callers need not test first.
void MechApi::RemoveFromUnfixedTiles(Tile& tile)
{
    const auto it = std::find(_unfixedTiles.begin(), _unfixedTiles.end(), &tile);
    if (it != _unfixedTiles.end())
        _unfixedTiles.erase(it);
}

void MechApi::AddTileOnBoard(Tile& tile)
{
    // During a reveal the page tracker is not told; RevealTile raises the flag around both the add
    // and the fix.
    if (IsTrackingPageTiles() && !_tileRevealingInProgress)
        _pages.OnTileAddedOnBoard(tile);
    RequireBoard(*this).AddTile(tile);
    // A tile that already has a cell is not listed as unfixed. This is the case for a tile that
    // HideTile took off the board while it was fixed, since hiding keeps the link to the cell.
    if (!tile.fixedCell)
        _unfixedTiles.push_back(&tile);
}

// Links tile and cell both ways, snaps the tile to the cell's position and takes it off the
// unfixed list. All of this is done before the first reactor runs, so reactors see a finished fix.
void MechApi::FixTileInCell(Tile& tile, BoardCell& cell, bool ignoreNotification)
{
    // The test order matters: the tracker is called only when pages are tracked and no reveal is
    // running, and the notice goes out only if it then answers true.
    if (IsTrackingPageTiles() && !_tileRevealingInProgress && _pages.OnTileFixedInCell(tile, cell))
        NotifyTileEnteredActivePage(tile);
    tile.fixedCell = &cell;
    cell.fixedTile = &tile;
    MarkCellForTurnSearch(cell);
    tile.Move(cell.Pos());
    RemoveFromUnfixedTiles(tile);
    // Leaves out just the fix reactors; the links, the turn search mark, the position and any page
    // notice above have already been dealt with.
    if (ignoreNotification)
        return;
    CallHookMechs<4>(_hooks.Of<ITileFixReactMech>(), [&](ITileFixReactMech& mech) {
        // A reactor may have moved or killed the tile.
        if (tile.fixedCell != &cell || cell.fixedTile != &tile)
            return false;
        // Development builds tell the idle mechs too: they fault when they
        // find something to do.
        if (mech.HearsTileFixes() || CROSS_CHECK_MECH_IDLE_MARKS)
            mech.OnTileFixedInCell(tile, cell);
        return true;
    });
}

void MechApi::UnfixTileFromCell(Tile& tile, bool ignoreNotification)
{
    // Kept in a local because the field is cleared next, while the cell is still needed for the
    // mark and for both rounds of notices.
    BoardCell* cell = tile.fixedCell;
    tile.fixedCell = nullptr;
    if (cell) {
        cell->fixedTile = nullptr;
        MarkCellForTurnSearch(*cell);
    }
    // The tile goes to the end of the list, and before any notice. KillTile relies on this to drop
    // it without a search.
    _unfixedTiles.push_back(&tile);
    if (ignoreNotification)
        return;
    // The fix reactors are told first that the cell is free, and they may fill it at once; the
    // test in the next round catches that.
    if (cell)
        OnFixTilesInCellAffected(*cell);
    CallHookMechs<2>(_hooks.Of<ITileUnfixReactMech>(), [&](ITileUnfixReactMech& mech) {
        // Ends the round once the news is stale: the old cell holds a tile again, or this tile is
        // fixed somewhere. For a tile that had no cell only the second test counts.
        if ((cell && cell->fixedTile) || tile.fixedCell)
            return false;
        // Development builds tell the idle mechs too, as for fixes.
        if (mech.HearsTileUnfixes() || CROSS_CHECK_MECH_IDLE_MARKS)
            mech.OnTileUnfixedFromCell(tile, cell);
        return true;
    });
}

// The leave notice is sent only when the tracker reports true for the tile it forgets.
void MechApi::ForgetTilePagePosition(Tile& tile)
{
    if (_pages.ForgetTile(tile))
        NotifyTileLeftActivePage(tile);
}

// The order is fixed: forget the page position, unfix with notices, drop from the unfixed list,
// tell the kill listeners, take off the board, release. Listeners therefore see a tile that no
// longer has a cell of its own from before the kill but has not yet left the board.
void MechApi::KillTile(Tile& tile, bool isSilent)
{
    if (IsTrackingPageTiles())
        ForgetTilePagePosition(tile);
    if (tile.fixedCell)
        UnfixTileFromCell(tile, false);
    // Unfixing listed the tile last, and no tile is listed twice: unless the
    // unfix reactors listed others since, it goes without a search.
    if (!_unfixedTiles.empty() && _unfixedTiles.back() == &tile) {
        // pop_back takes a single entry, so a second listing would stay behind after the tile is
        // released. The count is made only in cross-check builds because it walks the whole list.
        if constexpr (CROSS_CHECK_UNFIXED_LISTING) {
            if (std::count(_unfixedTiles.begin(), _unfixedTiles.end(), &tile) != 1)
                throw Match3Core::M3Exception(*this, "killed tile is listed as unfixed twice!");
        }
        _unfixedTiles.pop_back();
    } else {
        RemoveFromUnfixedTiles(tile);
    }
    // Read once before the round; a listener is told when it hears every kill or when the tile
    // belongs to the mech it names.
    const Match3Core::BaseMech* owner = tile.ParentMech();
    CallHookMechs<8>(_hooks.Of<ITileKillListenMech>(), [&](ITileKillListenMech& mech) {
        // Development builds tell every mech: the others' notices do nothing.
        if (mech.HearsEveryTileKill() || mech.KilledTilesOwner() == owner || CROSS_CHECK_MECH_IDLE_MARKS)
            mech.OnBeforeTileKill(tile, isSilent);
        return true;
    });
    if (tile.isOnBoard)
        RequireBoard(*this).RemoveTile(tile, isSilent);
    // Must stay last, as the listeners and the board removal above still use the tile.
    tile.Release();
}

// Takes the tile off the board without unfix reactors, kill listeners or a release, so the object
// stays usable. ExchangeOnBoardTile depends on that to hand the old tile to its listeners.
void MechApi::SmartRemoveTileFromBoard(Tile& tile)
{
    if (IsTrackingPageTiles())
        ForgetTilePagePosition(tile);
    if (tile.fixedCell)
        UnfixTileFromCell(tile, true);
    // Needed even for a tile that was fixed, because the unfix above has just put it on the
    // unfixed list.
    RemoveFromUnfixedTiles(tile);
    RequireBoard(*this).RemoveTile(tile, true);
}

// Puts destTile in the place of srcTile: into the same cell if there was one, otherwise at the
// same position. The fix reactors are not told of the swap; the exchange listeners are.
void MechApi::ExchangeOnBoardTile(Tile& srcTile, Tile& destTile)
{
    if (!srcTile.isOnBoard)
        throw Match3Core::M3Exception(*this, "srcTile for exchange must be on board!");
    if (destTile.isOnBoard)
        throw Match3Core::M3Exception(*this, "destTile for exchange must not be on board!");
    // Cell, page mark and position are read before the removal, which clears the link to the cell
    // and may make the tracker forget the tile.
    BoardCell* cell = srcTile.fixedCell;
    const MechApiPageTracker::TileMark srcMark = _pages.MarkOf(srcTile);
    const Match3Core::GridPoint srcPos = srcTile.Pos();

    SmartRemoveTileFromBoard(srcTile);
    AddTileOnBoard(destTile);
    if (cell)
        FixTileInCell(destTile, *cell, true);
    else
        destTile.Move(srcPos);

    // Applied after the add and the fix, both of which may report destTile to the tracker, so that
    // the mark of the replaced tile has the last word.
    _pages.ApplyMark(destTile, srcMark);

    const std::vector<ITileExchangeListenMech*>& mechs = _hooks.Of<ITileExchangeListenMech>();
    for (std::size_t i = 0; i < mechs.size(); ++i)
        mechs[i]->OnTileExchanged(srcTile, destTile);
}

// The tile leaves the board and the unfixed list, but tile and cell keep their links to each
// other. UnfixHiddenTiles finds hidden tiles through exactly those links.
void MechApi::HideTile(Tile& tile)
{
    if (!tile.hasColor)
        _hiddenUncoloredTiles.push_back(&tile);
    if (tile.fixedCell)
        _cellsHidingTiles.Add(tile.fixedCell);
    RemoveFromUnfixedTiles(tile);
    RequireBoard(*this).RemoveTile(tile, true);
}

void MechApi::RevealTile(Tile& tile, BoardCell& cell, bool revealCell, bool ignoreFixTileNotification)
{
    // The destructor lowers the flag on every way out, including an exception from the add, the
    // fix or a reactor. A flag left up would keep later tiles from the page tracker.
    struct RevealScope {
        bool& flag;
        explicit RevealScope(bool& revealing) : flag(revealing) { flag = true; }
        ~RevealScope() { flag = false; }
    };
    {
        RevealScope scope(_tileRevealingInProgress);
        AddTileOnBoard(tile);
        // Unless notices are ignored, the fix reactors run inside this scope, so tiles they add or
        // fix are not reported to the page tracker either.
        FixTileInCell(tile, cell, ignoreFixTileNotification);
    }
    // The cell it was fixed in: a fix reactor may already have moved the tile.
    if (revealCell)
        _cellsHidingTiles.Remove(&cell);
    // Only uncoloured tiles were listed when hidden; for a coloured one the search finds nothing
    // and the list stays as it is.
    const auto it = std::find(_hiddenUncoloredTiles.begin(), _hiddenUncoloredTiles.end(), &tile);
    if (it != _hiddenUncoloredTiles.end())
        _hiddenUncoloredTiles.erase(it);
}

void MechApi::UnfixHiddenTiles()
{
    // A copy: the notifications may reveal tiles.
    const std::vector<BoardCell*> cells(_cellsHidingTiles.begin(), _cellsHidingTiles.end());
    for (BoardCell* cell : cells) {
        // Read anew for each cell, since the notices for an earlier cell may have emptied this
        // one.
        Tile* tile = cell->fixedTile;
        if (!tile)
            continue;
        UnfixTileFromCell(*tile, false);
        // Unfixing lists the tile as unfixed, but a hidden tile is not on the board and must not
        // stay in that list.
        RemoveFromUnfixedTiles(*tile);
    }
}

void MechApi::RefreshTilePos(Tile& tile)
{
    if (_core.gravity)
        _core.gravity->RefreshTilePos(tile);
}

// ---- Cell changes ----

void MechApi::UpdateStateForCell(BoardCell& cell)
{
    const std::vector<IStateInCellUpdatableMech*>& mechs = _hooks.Of<IStateInCellUpdatableMech>();
    for (std::size_t i = 0; i < mechs.size(); ++i)
        mechs[i]->UpdateStateInCell(&cell);
}

void MechApi::UpdateGravityStateInCell(BoardCell* cell)
{
    if (_core.gravity)
        _core.gravity->UpdateStateInCell(cell);
}

// Covers the four side neighbours only; neither the cell itself nor its diagonals are updated.
void MechApi::UpdateGravityAroundCell(BoardCell& cell)
{
    UpdateGravityStateInCell(cell.LeftCell);
    UpdateGravityStateInCell(cell.RightCell);
    UpdateGravityStateInCell(cell.UpCell);
    UpdateGravityStateInCell(cell.DownCell);
}

void MechApi::OnCellTileSlotOccupied(BoardCell& cell)
{
    UpdateAllMechsForCells(cell.EnumerateAroundCells(true, false), false);
}

void MechApi::OnCellTileSlotUnoccupied(BoardCell& cell)
{
    OnGravityRouteAffected(cell);
    OnFixTilesInCellAffected(cell);
    UpdateGravityAroundCell(cell);
}

void MechApi::ResolveRoutesForCell(BoardCell& cell)
{
    // The pipe mech hears of the change before gravity resolves its routes for the cell.
    if (_core.pipe)
        _core.pipe->OnGravityRouteAffected(cell);
    if (_core.gravity)
        _core.gravity->ResolveRoutesForCell(cell);
}

void MechApi::OnGravityRouteAffected(BoardCell& cell)
{
    // Routes are resolved first, so that gravity's reactions to moves out of and into the cell
    // come after the route update.
    ResolveRoutesForCell(cell);
    OnGravityMovingFromCellAffected(cell);
    OnGravityMovingToCellAffected(cell);
}

// Reached when the last fix lock goes, when a tile is unfixed and when a tile slot is freed. It
// says only that the answer may have changed; AllowsFixTilesInCell gives the answer itself.
void MechApi::OnFixTilesInCellAffected(BoardCell& cell)
{
    const std::vector<IFixTilesInCellPossibilityReactMech*>& mechs = _hooks.Of<IFixTilesInCellPossibilityReactMech>();
    for (std::size_t i = 0; i < mechs.size(); ++i)
        mechs[i]->ReactOnFixTilesInCellAffected(cell);
}

void MechApi::OnGravityTileMovingAffected(Tile& tile)
{
    if (_core.gravity)
        _core.gravity->ReactOnTileMovingAffected(tile);
}

void MechApi::OnGravityMovingFromCellAffected(BoardCell& cell)
{
    if (_core.gravity)
        _core.gravity->ReactOnMovingFromCellAffected(&cell);
}

void MechApi::OnGravityMovingToCellAffected(BoardCell& cell)
{
    if (_core.gravity)
        _core.gravity->ReactOnMovingToCellAffected(cell);
}

// ---- Queries ----

bool MechApi::AllowsFixTilesInCell(BoardCell& cell, bool ignoreTempLocks, bool ignoreCurrentFixedTile)
{
    // Neither flag can waive these two conditions. The flags lift just the next two tests: an
    // enabled, unoccupied cell with a fixed tile and one fix lock passes them only if both flags
    // are true.
    if (TestCellTileSlotOccupied(cell) || !cell.IsEnabled())
        return false;
    if (!ignoreCurrentFixedTile && cell.fixedTile)
        return false;
    if (!ignoreTempLocks && cell.tileFixLockCount > 0)
        return false;
    return FixTilesInCellAffectMechsAllow(cell);
}

// The helper looks for a mech that refuses, so its result is negated: with no refusal the cell is
// allowed.
bool MechApi::FixTilesInCellAffectMechsAllow(BoardCell& cell)
{
    // Only the mechs that may refuse a cell now are asked.
    return !AnyMarkedMechSays(
        _hooks.Of<IFixTilesInCellAffectMech>(), CROSS_CHECK_MECH_IDLE_MARKS,
        [](const IFixTilesInCellAffectMech& mech) { return mech.MayRefuseFixTiles(); },
        [&cell](IFixTilesInCellAffectMech& mech) { return !mech.AllowsFixTilesInCell(cell); },
        [&] { throw Match3Core::M3Exception(*this, "a mech that said it refuses no cell refused " + cell.ToString()); });
}

bool MechApi::IsTileSpawnOrReplaceAllowedAtCell(BoardCell* cell)
{
    // A null cell is a valid argument and gives false.
    if (!cell || !cell->IsEnabled() || TestCellTileSlotOccupied(*cell))
        return false;
    return CallHookMechs<2>(_hooks.Of<ITileSpawnOrReplaceAffectMech>(), [cell](ITileSpawnOrReplaceAffectMech& mech) {
        return mech.AllowsTileSpawnOrReplaceAtCell(*cell);
    });
}

bool MechApi::TestCellTileSlotOccupied(BoardCell& cell)
{
    ICellTileSlotOccupyMech* occupyMech = nullptr;
    return TestCellTileSlotOccupied(cell, occupyMech);
}

// The first occupying mech in hook order wins. The out parameter is written on both paths, so it
// is null whenever the result is false.
bool MechApi::TestCellTileSlotOccupied(BoardCell& cell, ICellTileSlotOccupyMech*& occupyMech)
{
    for (ICellTileSlotOccupyMech* mech : _hooks.Of<ICellTileSlotOccupyMech>()) {
        if (mech->OccupiesCellTileSlot(cell)) {
            occupyMech = mech;
            return true;
        }
    }
    occupyMech = nullptr;
    return false;
}

bool MechApi::TestActivityAllowedAtCell(BoardCell& cell)
{
    for (IActivityAffectMech* mech : _hooks.Of<IActivityAffectMech>())
        if (!mech->AllowsActivityAtCell(cell))
            return false;
    return true;
}

BoardCell* MechApi::GetNearestToTileCell(const Tile& tile) const
{
    // A fixed tile answers with its own cell, wherever it is drawn. Otherwise the cell is looked
    // up by position, and the lookup can yield null.
    return tile.fixedCell ? tile.fixedCell : GetBoardCell(tile.NearestGridCell());
}

int MechApi::GetMostCommonTileColorIdOnBoard() const
{
    const std::vector<int>& colorIds = Match3Core::BaseM3::Get().ColorIds();
    const int maxColorId = colorIds.empty() ? 0 : *std::max_element(colorIds.begin(), colorIds.end());
    if (maxColorId < 1)
        return 0;
    // Indexed directly by colour id, hence the extra slot: for ids 1, 2 and 4 the vector has 5
    // entries and slot 0 stays unused.
    std::vector<int> counts(static_cast<std::size_t>(maxColorId) + 1, 0);
    for (const Tile* tile : BoardTiles()) {
        const int colorId = tile->ColorId();
        // The range test guards the index below against ids outside the configured colours.
        if (tile->hasColor && tile->colorLockCount == 0 && colorId >= 1 && colorId <= maxColorId)
            ++counts[static_cast<std::size_t>(colorId)];
    }
    int bestColorId = 0;
    int bestCount = 0;
    for (int colorId = 1; colorId <= maxColorId; ++colorId) {
        // The strict comparison gives a tie to the lowest id: with 7 tiles each of colours 2 and 4
        // the result is 2. If no tile was counted, 0 is returned.
        if (counts[static_cast<std::size_t>(colorId)] > bestCount) {
            bestCount = counts[static_cast<std::size_t>(colorId)];
            bestColorId = colorId;
        }
    }
    return bestColorId;
}

bool MechApi::TestTileGeneratingMechsArePostLoaded() const
{
    for (ITileGeneratingMech* generatingMech : _hooks.Of<ITileGeneratingMech>()) {
        // A cast across from the hook interface to the mech base. A null result counts as not
        // loaded, while an empty hook list gives true.
        const auto* mech = dynamic_cast<const Match3Core::BaseMech*>(generatingMech);
        if (!mech || !mech->isPostLoaded)
            return false;
    }
    return true;
}

bool MechApi::TestCanDestroyLastMechInCell(Match3Core::GridCell& pos)
{
    // Set up front, so every early return leaves the zero cell in pos. Callers must go by the
    // returned flag, not by the position.
    pos = Match3Core::GridCell::ZERO;
    if (!_core.goal)
        return false;
    Goal* goal = _core.goal->TryFindLastGoalWithOneProgressStepLeft();
    if (!goal || !goal->ProviderMech)
        return false;
    BoardCell* cell = goal->ProviderMech->TryGetTargetCellForGoalCompletionByStrongHit(goal->SubId);
    if (!cell)
        return false;
    pos = cell->Pos();
    return true;
}

// ---- Jet target marking ----

void MechApi::MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker)
{
    for (IHinderingMech* mech : _hooks.Of<IHinderingMech>())
        mech->MarkJetHitCellsForHindranceRemoval(marker);
}

void MechApi::MarkJetHitCellsForProbableTileSlotUnhides(IJetHitCellMarker& searchMarker)
{
    for (IHidingMech* mech : _hooks.Of<IHidingMech>())
        mech->MarkJetHitCellsForPossibleTileSlotUnhides(searchMarker);
}

void MechApi::MarkJetHitCellsForVisibleTileGenerationOrProbableSearch(IJetHitCellMarker& marker,
                                                                      IJetHitCellMarker& searchMarker,
                                                                      int tileParentMechId, bool bubbleExpected)
{
    MarkJetHitCellsForTileGeneration(marker, searchMarker, tileParentMechId, std::nullopt, bubbleExpected);
}

void MechApi::MarkJetHitCellsForVisibleTileGenerationOrProbableSearch(
    IJetHitCellMarker& marker, IJetHitCellMarker& searchMarker, int expectedTileParentMechId,
    int expectedTileInitialSubId, int expectedTileSubIdCount, int expectedTileSubIdStep, bool bubbleExpected)
{
    MarkJetHitCellsForTileGeneration(marker, searchMarker, expectedTileParentMechId,
                                     SubIdRange{expectedTileInitialSubId, expectedTileSubIdCount, expectedTileSubIdStep},
                                     bubbleExpected);
}

// Mechs that can generate visibly mark into marker. Hidden slots and merely possible generation go
// into searchMarker, in that order, so the caller can keep sure and probable targets apart.
void MechApi::MarkJetHitCellsForTileGeneration(IJetHitCellMarker& marker, IJetHitCellMarker& searchMarker,
                                               int tileParentMechId, const std::optional<SubIdRange>& subIds,
                                               bool bubbleExpected)
{
    for (ITileGeneratingMech* mech : _hooks.Of<ITileGeneratingMech>())
        mech->MarkJetHitCellsForVisibleTileGeneration(marker, tileParentMechId, subIds);
    MarkJetHitCellsForProbableTileSlotUnhides(searchMarker);
    for (ITileGeneratingMech* mech : _hooks.Of<ITileGeneratingMech>())
        mech->MarkJetHitCellsForPossibleTileGeneration(searchMarker, tileParentMechId, subIds, bubbleExpected);
}

} // namespace Norvellan::Match3
