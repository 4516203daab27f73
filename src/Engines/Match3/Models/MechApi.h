#pragma once

#include "Core/Event.h"
#include "Engines/Match3/Models/MechApiCoreMechs.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/MechApiHooks.h"
#include "Engines/Match3/Models/MechApiPageTracker.h"
#include "Engines/Match3/Models/MechApiStabilityMonitor.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileGeneratingMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnSearchMarks.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Grid/GridOrient.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/BaseTypedMechApi.h"
#include "Engines/Match3Core/Models/LevelRoundTimeLine.h"
#include "Engines/Match3Core/Utils/M3DownCast.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3OrderedSet.h"

#include <functional>
#include <ranges>
#include <vector>

namespace Norvellan::Match3 {

class LevelRound;
class IJetHitCellMarker;

// The game's mech API. Mechs never call each other through a switch: each
// implements the hook interfaces it takes part in, and the API collects the
// implementers of each interface at a fixed moment (Load, PostLoad or Start),
// in registry order unless a sort is named, and fans every board change out
// to them and to gravity. It also decides when the board is at rest: every
// stabilizable mech is stable and the timeline is empty.
//
// Hook lists filled at Start reach nobody while the level loads. The cached
// core mechs are null when the round lacks the mech (a round without portals,
// or a mech whose rules are not built yet); calls to a missing core mech are
// skipped. Cached mechs are typed by what the API itself needs of them; a
// mech's own issue retypes its accessor to the mech's class (qualify it, as
// Match3::XMech*, since the accessor shares the class's name).
//
// Lock counters never go below zero: removing a lock that is not there is an
// engine fault. Sets the round walks are the engine's ordered sets.
//
// The API is a facade over parts with one job each: the hook table
// (MechApiHooks), the core-mech set (MechApiCoreMechs), the page tracker
// (MechApiPageTracker) and the stability monitor (MechApiStabilityMonitor).
// The fan-out of board changes to the hooks stays here.
class MechApi : public Match3Core::BaseTypedMechApi<BoardCell, Tile>, public Match3Core::LevelRoundTimeLine::IListener {
public:
    using CellSet = Match3Core::M3OrderedSet<BoardCell*>;
    using TileSet = Match3Core::M3OrderedSet<Tile*>;

    MechApi();
    ~MechApi() override;

    // Life cycle, called by the round.
    void Init(Match3Core::BaseLevelRound& levelRound) override;
    void Load() override;
    void PostLoad() override;
    void Start() override;
    void Clear() override;

    // The owning round as the game's round (known from Load on); null under
    // another round kind.
    Match3::LevelRound* GetLevelRound() const { return _levelRound; }

    // ---- Cached core mechs (found at Load, dropped at Clear) ----
    // The whole set; a core mech without an accessor of its own is read here.
    const MechApiCoreMechs& CoreMechs() const { return _core; }
    Match3Core::IBaseInputMech* InputMech() const { return _core.input; }
    Match3Core::BaseMech* BoostTileTriggerActionMech() const { return _core.boostTileTriggerAction; }
    Match3Core::BaseMech* NearbyPosActionMech() const { return _core.nearbyPosAction; }
    IGravityMech* GravityMech() const { return _core.gravity; }
    Match3Core::BaseMech* SwapMech() const { return _core.swap; }
    Match3Core::BaseMech* BoostActionMech() const { return _core.boostAction; }
    IGoalMech* GoalMech() const { return _core.goal; }
    ITurnMech* TurnMech() const { return _core.turn; }
    IFinishMech* FinishMech() const { return _core.finish; }
    Match3Core::BaseMech* FailProlongMech() const { return _core.failProlong; }
    Match3Core::BaseMech* MagicTimeMech() const { return _core.magicTime; }
    Match3Core::BaseMech* HitMech() const { return _core.hit; }
    Match3Core::BaseMech* GeneratorMech() const { return _core.generator; }
    Match3Core::BaseMech* SpawnMech() const { return _core.spawn; }
    IMatchMech* MatchMech() const { return _core.match; }
    Match3Core::BaseMech* ShuffleMech() const { return _core.shuffle; }
    IProgressionMech* ProgressionMech() const { return _core.progression; }
    IPainterMech* PainterMech() const { return _core.painter; }
    Match3::PortalMech* PortalMech() const { return _core.portal; }
    ISimpleTileMech* SimpleTileMech() const { return _core.simpleTile; }
    ILineMech* LineMech() const { return _core.line; }
    IBoostTileMech* JetMech() const { return _core.jet; }
    IBoostTileMech* BombMech() const { return _core.bomb; }
    IBoostTileMech* ColorBombMech() const { return _core.colorBomb; }

    // Some round mech implements IWeakHitSenseMech; set at Load.
    bool HasWeakSenseMechs() const { return _hasWeakSenseMechs; }

    // ---- Stability ----
    // Every stabilizable mech is stable and the timeline has no task (a task
    // being executed counts).
    bool AreAllMechIsStable() const;
    // After the mechs took saved states: stability is asked of them again.
    void OnMechStatesLoaded() const { _stability.ForgetStableAnswer(); }
    // Queues the action for the next stable moment, first in, first out. It
    // does not test stability: an action queued at rest waits for the next
    // stabilised event.
    void SheduleUntilStabilisedAction(std::function<void()> action);
    // The stabilised handler (also run when a stabilizable mech turns stable):
    // while the board is at rest, queued actions first, one at a time; then
    // the stabilisation reactors in order, stopping the moment one sets the
    // board in motion; after a full quiet pass the round listener's
    // OnAllMechStabilized.
    void OnTimeLineTaskListBecomeEmpty() override;
    // The destabilised handler (also run when a stabilizable mech turns
    // unstable): the round listener's OnMechDestabilised, then every
    // destabilisation reactor.
    void OnTimeLineTaskListBecomeNotEmpty() override;

    // ---- Locks ----
    void AddTileFixLockToCell(BoardCell& cell);
    // The last lock gone: OnFixTilesInCellAffected.
    void RemoveTileFixLockFromCell(BoardCell& cell);
    void AddTileMovingLockToCell(BoardCell& cell);
    // The last lock gone: gravity into the cell, then (still free) out of it,
    // then the move-possibility reactors while it stays free. Every removal
    // ends with each reactor's ReactOnTileMovingAtCellAffectedEx.
    void RemoveTileMovingLockFromCell(BoardCell& cell);
    // One tile-fix lock plus one tile-moving lock.
    void AddCellLock(BoardCell& cell);
    void RemoveCellLock(BoardCell& cell);
    template <class TCells>
        requires std::ranges::range<const TCells&>
    void AddCellsLock(const TCells& cells)
    {
        for (BoardCell* cell : cells)
            AddCellLock(*cell);
    }
    template <class TCells>
        requires std::ranges::range<const TCells&>
    void RemoveCellsLock(const TCells& cells)
    {
        for (BoardCell* cell : cells)
            RemoveCellLock(*cell);
    }
    // A cell lock that removes itself delay ms later (at once below 1).
    void AddTemporaryCellLock(BoardCell& cell, int delay);
    void AddTileMovingLock(Tile& tile);
    // The last lock gone and not silent: gravity tries to move the tile.
    void RemoveTileMovingLock(Tile& tile, bool silentMode);
    void AddTileColorLock(Tile& tile);
    void RemoveTileColorLock(Tile& tile, bool silentMode);
    void AddMatchingAtCellLock(BoardCell& cell);
    void RemoveMatchingAtCellLock(BoardCell& cell, bool silentMode);

    // ---- Tiles ----
    using BaseTypedMechApi::CreateTile;
    // A new tile of kind T from the pool (a pool of another kind is a
    // programming fault), with its colour flags; the painter records it. Not
    // on the board yet.
    template <class T>
    T& CreateTile(Match3Core::BaseMech* parentMech, Match3Core::BaseTilePool& tilePool, bool isColorType,
                  bool hasColor, int colorId)
    {
        Match3Core::BaseTile& created = BaseTypedMechApi::CreateTile(parentMech, tilePool, colorId);
        T* tile = Match3Core::M3DownCast<T>(&created);
        if (!tile) {
            created.Release();
            throw Match3Core::M3Exception(*this, "tile pool gives tiles of another type!");
        }
        CompleteCreatedTile(*tile, isColorType, hasColor);
        return *tile;
    }
    // Onto the board; an unfixed tile joins the unfixed tiles.
    void AddTileOnBoard(Tile& tile);
    // Links tile and cell and moves the tile there; unless ignoreNotification,
    // the tile-fix reactors in order while the link holds. Locks are not looked at.
    void FixTileInCell(Tile& tile, BoardCell& cell, bool ignoreNotification);
    // Unlinks the tile from its cell into the unfixed tiles; unless
    // ignoreNotification, the fix-possibility reactions for the cell, then the
    // tile-fix reactors until the cell or the tile is fixed again.
    void UnfixTileFromCell(Tile& tile, bool ignoreNotification);
    // Page leave notice, unfix, kill listeners, off the board, back to the pool.
    void KillTile(Tile& tile, bool isSilent);
    // Off the board silently, unreleased and untold to the kill listeners.
    void SmartRemoveTileFromBoard(Tile& tile);
    // Puts destTile (not on the board) in the place of srcTile (on the board):
    // its cell, or its position, and its page memberships; then the exchange
    // listeners. srcTile stays with the caller, off the board, unreleased.
    void ExchangeOnBoardTile(Tile& srcTile, Tile& destTile);
    // A blocker takes the tile under it: off the board, still linked to its
    // cell (until Start, for tiles hidden while loading).
    void HideTile(Tile& tile);
    // Puts a hidden tile back, fixed in the cell, with no page entry notice.
    void RevealTile(Tile& tile, BoardCell& cell, bool revealCell, bool ignoreFixTileNotification);
    // Gravity recomputes the position of the tile if it is moving.
    void RefreshTilePos(Tile& tile);

    // ---- Cell changes ----
    // An element now fills the cell's tile slot: the cell and its neighbours
    // around are updated.
    void OnCellTileSlotOccupied(BoardCell& cell);
    void OnCellTileSlotUnoccupied(BoardCell& cell);
    template <class TCells>
        requires std::ranges::range<const TCells&>
    void OnCellTileSlotsUnoccupied(const TCells& cells)
    {
        OnGravityRouteAffected(cells);
        for (BoardCell* cell : cells)
            OnFixTilesInCellAffected(*cell);
        for (BoardCell* cell : cells)
            UpdateGravityAroundCell(*cell);
    }
    // Something that steers falling tiles changed: the pipe, then gravity's
    // routes, then moves out of and into the cell.
    void OnGravityRouteAffected(BoardCell& cell);
    // All routes are resolved before any move is tried.
    template <class TCells>
        requires std::ranges::range<const TCells&>
    void OnGravityRouteAffected(const TCells& cells)
    {
        for (BoardCell* cell : cells)
            ResolveRoutesForCell(*cell);
        for (BoardCell* cell : cells)
            OnGravityMovingFromCellAffected(*cell);
        for (BoardCell* cell : cells)
            OnGravityMovingToCellAffected(*cell);
    }
    // The fix-possibility reactors, highest priority first.
    void OnFixTilesInCellAffected(BoardCell& cell);
    void OnGravityTileMovingAffected(Tile& tile);
    void OnGravityMovingFromCellAffected(BoardCell& cell);
    void OnGravityMovingToCellAffected(BoardCell& cell);
    // Every in-cell-updatable mech in order.
    void UpdateStateForCell(BoardCell& cell);
    // Unless gravityOnly every mech per cell; then gravity per cell again.
    template <class TCells>
        requires std::ranges::range<const TCells&>
    void UpdateAllMechsForCells(const TCells& cells, bool gravityOnly)
    {
        if (!gravityOnly)
            for (BoardCell* cell : cells)
                UpdateStateForCell(*cell);
        for (BoardCell* cell : cells)
            UpdateGravityStateInCell(cell);
    }

    // ---- Queries ----
    bool AllowsFixTilesInCell(BoardCell& cell, bool ignoreTempLocks, bool ignoreCurrentFixedTile);
    // Only the elements' answers (IFixTilesInCellAffectMech), none of the cell's own state.
    bool FixTilesInCellAffectMechsAllow(BoardCell& cell);
    bool IsTileSpawnOrReplaceAllowedAtCell(BoardCell* cell);
    bool TestCellTileSlotOccupied(BoardCell& cell);
    // Also gives the first occupying mech (null when none).
    bool TestCellTileSlotOccupied(BoardCell& cell, ICellTileSlotOccupyMech*& occupyMech);
    bool TestActivityAllowedAtCell(BoardCell& cell);
    // The tile's fixed cell, else the board cell at its nearest grid cell
    // (null outside the board).
    BoardCell* GetNearestToTileCell(const Tile& tile) const;
    // Over the board's coloured tiles without a colour lock: the most common
    // colour id, the lowest on a tie, 0 when none counts.
    int GetMostCommonTileColorIdOnBoard() const;
    bool TestTileGeneratingMechsArePostLoaded() const;
    // True with the cell where one strong hit would finish the level's last
    // goal; else false with (0, 0).
    bool TestCanDestroyLastMechInCell(Match3Core::GridCell& pos);

    // ---- Jet target marking ----
    void MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker);
    void MarkJetHitCellsForProbableTileSlotUnhides(IJetHitCellMarker& searchMarker);
    void MarkJetHitCellsForVisibleTileGenerationOrProbableSearch(IJetHitCellMarker& marker,
                                                                 IJetHitCellMarker& searchMarker,
                                                                 int tileParentMechId, bool bubbleExpected);
    void MarkJetHitCellsForVisibleTileGenerationOrProbableSearch(IJetHitCellMarker& marker,
                                                                 IJetHitCellMarker& searchMarker,
                                                                 int expectedTileParentMechId,
                                                                 int expectedTileInitialSubId,
                                                                 int expectedTileSubIdCount,
                                                                 int expectedTileSubIdStep, bool bubbleExpected);

    // ---- Round control ----
    // The round listener's OnLevelRoundExit, then the finish mech's manual
    // exit; false, telling no one, when the finish mech would ignore the exit.
    bool ExitRound();
    void OnAssistActionUsed() { _assistActionWasUsed = true; }
    void OnFreeAssistActionUsed() { _freeAssistActionWasUsed = true; }
    bool AssistActionWasUsed() const { return _assistActionWasUsed; }
    bool FreeAssistActionWasUsed() const { return _freeAssistActionWasUsed; }

    // ---- Debug ----
    void ForceWinForDebug();
    void ForceLoseForDebug();
    // False, with nothing changed, outside the board or without a simple-tile mech.
    bool TrySpawnSimpleTileForDebug(const Match3Core::GridCell& targetPos, int colorId);
    // False, with nothing changed, outside the board or when no boost tile
    // mech has that id.
    bool TrySpawnBoostTileForDebug(const Match3Core::GridCell& targetPos, int boostTileMechId,
                                   Match3Core::GridOrient boostTileOrient);

    // ---- Turn search marks ----
    // A writer of what the turn search reads of a cell (see TurnSearchMarks)
    // marks the cell, or the cell the tile is fixed in. Match detection's
    // colour pre-check reads the same writes: the cell's kept colour is renewed here.
    void MarkCellForTurnSearch(BoardCell& cell)
    {
        cell.RenewMatchColorId();
        _turnSearchMarks.Mark(cell.Pos());
    }
    void MarkTileForTurnSearch(const Tile& tile)
    {
        if (tile.fixedCell)
            MarkCellForTurnSearch(*tile.fixedCell);
    }
    Match3::TurnSearchMarks& TurnMarks() { return _turnSearchMarks; }

    // ---- Tile and cell sets ----
    // Tiles on the board not fixed in a cell, in the order they became unfixed.
    const std::vector<Tile*>& UnfixedTiles() const { return _unfixedTiles; }
    // Cells whose tile a blocker has hidden.
    const CellSet& CellsHidingTiles() const { return _cellsHidingTiles; }
    const std::vector<Tile*>& HiddenUncoloredTiles() const { return _hiddenUncoloredTiles; }

    // ---- Active page and hidden cells ----
    // The board cells of the current page, row-major; the same set object
    // for the round's whole life, refilled on every page change.
    const CellSet& ActivePageBoardCells() const { return _pages.ActivePageBoardCells(); }
    // ActivePageBoardCells().Contains by the cell's page mark: no set look-up.
    bool IsCellOnActivePage(BoardCell& cell) const { return _pages.IsCellOnActivePage(&cell); }
    // Its enabled cells; the same object for the round's whole life.
    const CellSet& ActivePageEnabledBoardCells() const { return _pages.ActivePageEnabledBoardCells(); }
    // Cells hidden by the cells-hiding mechs (hollow, jam).
    const CellSet& HiddenCells() const { return _pages.HiddenCells(); }
    // The active page's enabled cells that are not hidden.
    const CellSet& UnhiddenCells() const { return _pages.UnhiddenCells(); }
    unsigned UnhiddenCellsVersion() const { return _pages.UnhiddenCellsVersion(); }
    // The tile moves on the page: it entered it, even while it is still
    // above the board coming in from a generator.
    bool IsTileMovingOnActivePage(const Tile& tile) const { return _pages.IsMovingOnActivePage(tile); }
    // Off the page, disabled and hidden cells all count as hidden.
    bool IsCellHidden(BoardCell& cell) const;
    bool TestTileSlotIsVisible(BoardCell& cell);
    bool TestTileIsVisible(Tile& tile);
    // Without a progression mech the page is the whole board.
    bool IsPosOnCurrentActivePage(const Match3Core::GridCell& pos) const;
    bool IsPosOnBoard(const Match3Core::GridCell& pos) const;
    std::vector<Tile*> GetActivePageTiles() const;
    // The board's tiles, in board order, whose nearest grid cell is in the area.
    std::vector<Tile*> GetTilesInArea(const Match3Core::GridRect& area) const;
    // "page index out of range!" for an index the progression does not have.
    CellSet GetCellsOfPage(int index) const;
    CellSet GetCellsInArea(const Match3Core::GridRect& area) const;
    // The page's tiles of the colour without a colour lock whose nearest cell
    // is unhidden, less those fixed under blankets and wallpapers; page order,
    // each once, evaluated at the call.
    std::vector<Tile*> GetUnhiddenTilesOfColor(int colorId) const;
    bool AllowsProgressionPageSwitchByTileGenerators(int tileParentMechId,
                                                     const Match3Core::GridRect& currentPageArea,
                                                     const Match3Core::GridRect& nextPageArea);
    bool AllowsProgressionPageSwitchByTileGenerators(int tileParentMechId,
                                                     const Match3Core::GridRect& currentPageArea,
                                                     const Match3Core::GridRect& nextPageArea, int initialSubId,
                                                     int subIdCount, int subIdStep);
    // Called by the mechs that move tiles between cells; fromCell may be null,
    // and a null toCell is off the page.
    void OnTileMovingStart(Tile& movingTile, BoardCell* toCell, BoardCell* fromCell);
    void OnTileMovingFinish(Tile& movingTile, BoardCell* toCell, BoardCell* fromCell);

protected:
    std::unique_ptr<Match3Core::BaseMechApiState> PerformCreateState() override;
    void PerformSaveState(Match3Core::BaseMechApiState& state) override;
    void PerformLoadState(Match3Core::BaseMechApiState& state) override;

private:
    // The tile generators asked once per question; no range: any sub id.
    bool AllowsPageSwitchByTileGenerators(int tileParentMechId, const Match3Core::GridRect& currentPageArea,
                                          const Match3Core::GridRect& nextPageArea,
                                          const std::optional<SubIdRange>& subIds);
    void MarkJetHitCellsForTileGeneration(IJetHitCellMarker& marker, IJetHitCellMarker& searchMarker,
                                          int tileParentMechId, const std::optional<SubIdRange>& subIds,
                                          bool bubbleExpected);
    // Marks every cell for the turn search and renews every cell's kept
    // match colour: for writes that bypass the marks (loads, the painter).
    void MarkAllForTurnSearch();
    void CompleteCreatedTile(Tile& tile, bool isColorType, bool hasColor);
    void ResolveRoutesForCell(BoardCell& cell);
    void UpdateGravityStateInCell(BoardCell* cell);
    // Gravity's update of the cell's four side neighbours.
    void UpdateGravityAroundCell(BoardCell& cell);
    // Off the page's tracking sets, with a leave notice when it was on the page.
    void ForgetTilePagePosition(Tile& tile);
    void RemoveFromUnfixedTiles(Tile& tile);
    bool IsTrackingPageTiles() const { return !_hooks.Of<ITileMovingListenMech>().empty(); }
    void NotifyTileEnteredActivePage(Tile& tile);
    void NotifyTileLeftActivePage(Tile& tile);
    // Both sides of a spawn: kill the cell's tile, put the new one in, under a cell lock.
    void SpawnTileForDebug(BoardCell& cell, const std::function<Tile&()>& createTile);
    void UnfixHiddenTiles();

    Match3Core::GridRect CurrentPageArea() const;
    void ComputeActivePageCells();
    // The page's area, the board's without pages; faults on an index out of range.
    Match3Core::GridRect PageArea(int index) const;
    void OnCurrentPageChange();

    void SubscribeToMechEvents();

    // A lock removal that would take the counter below zero is an engine fault.
    // The owner is named only when it is: locks come and go on every tile
    // step, and its text cost more than the step.
    template <class TOwner>
    void CheckLockRemoval(int count, const char* counterName, const TOwner& owner) const
    {
        if (count <= 0)
            ThrowLockRemovalFault(counterName, owner.ToString());
    }
    [[noreturn]] void ThrowLockRemovalFault(const char* counterName, const std::string& owner) const;

    Match3::LevelRound* _levelRound = nullptr;

    MechApiCoreMechs _core;
    MechApiHooks _hooks;
    MechApiPageTracker _pages;
    MechApiStabilityMonitor _stability{*this, _hooks};

    // The cells-hiding mechs' and the progression's events, heard from Start
    // to Clear (the round drops its mechs after the API's Clear).
    std::vector<Engine::EventSubscription> _mechEventSubscriptions;
    bool _isTimeLineListener = false;

    bool _hasWeakSenseMechs = false;
    bool _assistActionWasUsed = false;
    bool _freeAssistActionWasUsed = false;
    bool _tileRevealingInProgress = false;

    std::vector<Tile*> _unfixedTiles;
    Match3::TurnSearchMarks _turnSearchMarks;
    CellSet _cellsHidingTiles;
    std::vector<Tile*> _hiddenUncoloredTiles;
};

} // namespace Norvellan::Match3
