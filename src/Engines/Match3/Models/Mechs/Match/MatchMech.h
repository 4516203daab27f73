#pragma once

#include "Core/Event.h"
#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/IBoostTileTriggerActionBlockMech.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/INearbyPosActionTemporaryAffectMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityMovingTemporaryAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStateInCellUpdatableMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileFixReactMech.h"
#include "Engines/Match3/Models/Mechs/Kite/IKiteLiftAffectMech.h"
#include "Engines/Match3/Models/Mechs/LollipopBox/ILollipopBoxAffectMech.h"
#include "Engines/Match3/Models/Mechs/Match/IMatchMech.h"
#include "Engines/Match3/Models/Mechs/Match/MatchDetectionData.h"
#include "Engines/Match3/Models/Mechs/Match/MatchFieldSearch.h"
#include "Engines/Match3/Models/Mechs/Swap/ISwapResultAffectMech.h"
#include "Engines/Match3/Models/Mechs/Tv/ITvAffectMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Utils/M3OrderedMap.h"
#include "Engines/Match3Core/Utils/M3OrderedSet.h"
#include "Engines/Match3Core/Utils/M3PooledRef.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace Norvellan::Match3 {

class GoalMech;
class HitMech;
class IMatchBonusTileCreateMech;
class IMatchMechListener;
class IMatchWeakHitAffectMech;
class MatchType;
class NearbyPosActionMech;

// Turns same-coloured lines and shapes into hits. A tile coming to rest
// starts a detection at its cell; a found match is deferred 100 ms so tiles
// still falling in can join it, and executed when a second look finds it no
// larger: its cells are locked 250 ms and hit by one strong wave, a booster
// may place a bonus tile (hit-protected 200 ms), the neighbours get weak hits
// when some element senses them, and the view is told. While a swap's match
// is pending the swapped cells hold gravity and swaps back.
//
// One detection runs at a time. A detection asked for while one runs (an
// element reacting to the match's own hits) is queued and examined, in the
// order of arrival, when the running one ends.
class MatchMech final : public Match3Core::BaseApiMech<MechApi>,
                        public IMatchMech,
                        public ITileFixReactMech,
                        public ISwapResultAffectMech,
                        public IStateInCellUpdatableMech,
                        public IGravityMovingTemporaryAffectMech,
                        public INearbyPosActionTemporaryAffectMech,
                        public ITvAffectMech,
                        public ILollipopBoxAffectMech,
                        public IKiteLiftAffectMech,
                        public IBoostTileTriggerActionBlockMech {
public:
    using CellSet = Match3Core::M3OrderedSet<BoardCell*>;
    using HypotheticalMatchData = MatchFieldSearch::HypotheticalMatchData;

    static constexpr int MATCH_DELAY_TIME = 100;
    static constexpr int BONUS_TILE_HIT_PROTECTION_PERIOD = 200;
    static constexpr int MATCHED_CELL_LOCK_TIME = 250;
    // A kite is not lifted through a cell whose last match is this recent.
    static constexpr int KITE_LIFT_MATCH_MARGIN = 101;
    static constexpr int MAX_REPEATED_LOOK_DEPTH = 100;
    // Matched tile ids taken off by one timeline task: a batch rides in the
    // deferred look's task with the mech and the origin, in the task's own
    // storage.
    static constexpr int MATCHED_TILE_ID_BATCH = 11;
    // Matched cells whose locks one task takes off: as many as the task's
    // storage holds beside the API.
    static constexpr int MATCHED_CELL_LOCK_BATCH = 6;

    MatchMech();
    ~MatchMech() override;

    // The priority list of the match types, best first.
    static std::span<const MatchType* const> types();

    void Init(const Match3Core::BaseMechDescriptor& descriptor, Match3Core::BaseMechApi* mechApi) override;
    void Load(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    void OnTileFixedInCell(Tile& fixedTile, BoardCell& fixedCell) override;
    // Would the tile match in that cell on the present board?
    bool IsWillAffectTileOnSwapResult(Tile& tile, BoardCell& hypotheticalCell) override;
    // The swap's cell: the fix starts the detection as the player's match.
    void PerformAffectTileOnSwapResult(Tile& tile, BoardCell& cell) override;
    void UpdateStateInCell(BoardCell* cell) override;
    bool BlocksGravityMovingTemporary(Tile& tileToMove, BoardCell& fromCell, BoardCell& toCell) override;
    bool BlocksNearbyPosActionTemporary(Tile& tileToMove, BoardCell& fromCell, BoardCell& toCell) override;
    bool BlocksNearbyPosActionFromCellTemporary(Tile& tileToMove, BoardCell& fromCell) override;
    bool AllowsTvAimingToTile(Tile& tile) override;
    bool AllowsTvAimingToCell(BoardCell& cell) override;
    bool AllowsLollipopBoxAimingToTile(Tile& tile) override;
    bool AllowsLollipopBoxAimingToCell(BoardCell& cell) override;
    bool AllowsKiteLifting(BoardCell& fromCell, BoardCell& toCell) override;
    bool AllowsKiteLifting(BoardCell& fromCell) override;
    // A new bonus tile cannot be triggered while it is hit-protected.
    bool TestBlocksBoostTrigger(BoardCell& cell) override;

    // ---- Real detections ----
    // The deferred form: not forced, depth 0. The set must outlive the call;
    // a deferred look keeps the round's unhidden cells by reference and any
    // other set as a copy.
    void TryDetectMatchAtCell(const CellSet& availableForMatchCells, BoardCell& originCell);
    void TryDetectMatchAtCell(const CellSet& availableForMatchCells, BoardCell& originCell, bool forced, int depth);
    // Now, or queued while a detection runs.
    void RecheckMatchAtCell(BoardCell& cell);
    // Inline: every detection ends here, mostly with nothing queued.
    void ProcessScheduledForRecheckCells()
    {
        if (!_scheduledCellsForRecheck.empty())
            DrainScheduledForRecheckCells();
    }
    // Each cell of a snapshot of the set, with the set as the available cells.
    void TryDetectMatchInCells(const CellSet& cells) override;

    bool TestWeakHitFromCellAllowed(BoardCell& fromCell);
    bool IsCellGoodForBoostTileSpawn(BoardCell& cell);
    // The tiles of the match (involved cells, then the origin) cannot be
    // aimed at for delay ms.
    void AddTemporaryMatchedTileIds(int delay, BoardCell& originCell);
    void RemoveMatchedTileId(int tileId);

    // ---- Hypothetical searches (see MatchFieldSearch) ----
    bool TryDetectHypotethicalMatch(const CellSet& availableForMatchCells, BoardCell& originCell, Tile* tile,
                                    BoardCell* fakeCell, Tile* fakeTile);
    void PrepareForCheckHasAnySwapMatchOnField(const CellSet& fieldCells);
    // The best match one swap could make among the unhidden cells. A query
    // from outside the round (the hint): it searches with scratch of its own.
    // Null for none; else valid until the next query.
    const HypotheticalMatchData* GetBestHypotheticalMatchOnField() const;
    // Takes now the room that query needs on this board (its patterns, the
    // search's lists and the result), for a caller that asks it later while
    // the board rests. Reads and changes nothing of the round.
    void ReserveBestHypotheticalMatchQuery() const;
    bool CheckHasAnySwapMatchOnField() const;
    void CleanupAfterCheckHasAnySwapMatchOnField();
    // Prepare, check and cleanup in one pass, at the tiles' present colours.
    bool HasAnySwapMatchOnField(const CellSet& fieldCells) const;
    // The same on the set's cells that hold no match lock, first where the last call found its swap.
    bool HasAnySwapMatchOnUnlockedCells(const CellSet& cells) const;
    void PrepareForCheckHasAnyMatchOnField(const CellSet& fieldCells);
    bool CheckHasAnyMatchOnField() const;
    void CleanupAfterCheckHasAnyMatchOnField();
    // The prepared ready-match check's lines and squares, by their first cell.
    const std::vector<MatchFieldSearch::MiniMatchDetectionInfo>& ReadyMatchCandidates() const
    {
        return _fieldSearch.MiniMatchDetectionInfos();
    }

    const MatchDetectionData& DetectionData() const { return _detectionData; }
    const CellSet& SwapCells() const { return _swapCells; }
    const std::vector<int>& MatchedTileIds() const { return _matchedTileIds; }
    const std::vector<BoardCell*>& ScheduledCellsForRecheck() const { return _scheduledCellsForRecheck; }
    // Recorded involved-cell count of each deferred origin.
    const Match3Core::M3OrderedMap<BoardCell*, int>& DeferredMatches() const { return _deferredMatches; }

    // Raised with the match's cells (origin last) just before they are hit.
    Engine::Event<const CellSet&> MatchInCellsEvent;
    Engine::Observers<IMatchMechListener> listeners;
    // Bonus tiles made by matches of the player's swaps, and by all other matches.
    int byUserGeneratedBoostCount = 0;
    int autoGeneratedBoostCount = 0;

private:
    struct MatchedTileIdBatch {
        int count = 0;
        std::array<int, MATCHED_TILE_ID_BATCH> ids{};
    };

    // A deferred match's first look, kept for its second: mostly the cells
    // the look tested test the same by then, and the second look takes the
    // result instead of detecting again.
    struct KeptLook {
        BoardCell* origin = nullptr;
        MatchDetectionData::KeptResult result;
    };
    // Looks not in use, with their storage: round-shared, so the rounds of
    // one API do not allocate their own.
    struct SpareKeptLooks {
        std::vector<std::unique_ptr<KeptLook>> looks;
    };
    // The mech's working lists, emptied, kept by the round between its loads:
    // a mech made anew takes their room at Init and gives its own at Dispose.
    struct KeptBuffers;
    void ExchangeKeptBuffers(KeptBuffers& kept) noexcept;

    void ForgetOrigin(BoardCell& originCell);
    // Keeps the detection just run at the origin, on the round's unhidden cells.
    void KeepLook(BoardCell& originCell);
    KeptLook* FindKeptLook(const BoardCell& originCell);
    // The origin's kept look leaves the list; the record takes its result
    // when it is still what a detection would find (true), and the look is
    // held for the running detection to keep again.
    bool TakeKeptLook(const CellSet& availableForMatchCells, BoardCell& originCell);
    void DropKeptLooks();
    // Moves the look at the index to the spares, its result released.
    void RetireKeptLook(std::size_t index);
    void RetireLook(std::unique_ptr<KeptLook> look);
    // The detection at the cell, the set given by available() (asked once
    // the look goes past the pre-checks); inlined into the two forms below.
    template <class TAvailable>
    void DetectAt(const TAvailable& available, BoardCell& originCell, bool forced, int depth);
    // The deferred form on the round's unhidden cells: every tile that comes
    // to rest starts one.
    void TryDetectMatchAtRestingCell(BoardCell& originCell);
    // Out of the detection's front, which keeps no more registers for them.
    [[gnu::noinline]] void EndWithoutDetection(BoardCell& originCell);
    [[gnu::noinline]] void QueueRecheck(BoardCell& cell);
    // MechApi::IsCellHidden, kept on the cell until the unhidden cells change:
    // every tile that comes to rest asks it.
    bool IsCellHidden(BoardCell& cell) const;
    // The detection past the colour pre-check, the record in use. Apart from
    // the look's front: most looks end before it.
    [[gnu::noinline]] void RunDetection(const CellSet& availableForMatchCells, BoardCell& originCell, bool forced,
                                        int depth);
    // A look that found nothing: the origin is forgotten and gravity may move
    // from and into it.
    void EndWithoutMatch(BoardCell& originCell);
    void DrainScheduledForRecheckCells();
    void ScheduleDeferredLook(const CellSet& availableForMatchCells, BoardCell& originCell);
    // As the public form; the first batch of ids goes to scheduleFirst.
    template <class TScheduleFirst>
    void AddTemporaryMatchedTileIds(int delay, BoardCell& originCell, TScheduleFirst&& scheduleFirst);
    void RemoveMatchedTileIds(const MatchedTileIdBatch& batch);
    // Locks the match's cells for MATCHED_CELL_LOCK_TIME.
    void AddTemporaryMatchedCellLocks(const CellSet& cells);
    void ExecuteMatch();
    void TryPlaceBonusTile();
    BoardCell* FindBonusTileCell();
    void MakeWeakHits(int sourceId);
    void ScheduleHitLockRemoval(Tile& tile);
    bool AllInvolvedTilesAreHitLocked() const;
    bool SwapIsBlockedStably(BoardCell* swapInCell, BoardCell* swapOutCell) const;
    MatchCellsDataPool& QueryCellsDataPool() const;

    MatchDetectionData _detectionData;
    MatchFieldSearch _fieldSearch;
    // Scratch for const queries, so asking never touches what the round's
    // own search and detection hold between its steps.
    // The pool outlives the detection that returns its patterns to it.
    mutable std::unique_ptr<MatchCellsDataPool> _queryCellsDataPool; // made on the first query or reserve
    mutable MatchDetectionData _queryDetectionData;
    mutable MatchFieldSearch _queryFieldSearch;
    mutable HypotheticalMatchData _queryBest;
    MatchFieldSearch::SwapBlockedTest _swapBlockedTest;
    std::vector<IMatchBonusTileCreateMech*> _tileCreators;
    std::vector<IMatchWeakHitAffectMech*> _matchWeakHitAffectMechs;
    Match3Core::M3OrderedMap<BoardCell*, int> _deferredMatches;
    CellSet _swapCells;
    std::vector<BoardCell*> _scheduledCellsForRecheck;
    std::vector<int> _matchedTileIds;
    // At most one an origin, in no particular order.
    std::vector<std::unique_ptr<KeptLook>> _keptLooks;
    // The look whose result the running detection took.
    std::unique_ptr<KeptLook> _takenLook;
    SpareKeptLooks* _spareKeptLooks = nullptr;
    // Bonus tiles whose hit protection is running, oldest first.
    std::vector<Match3Core::M3PooledRef<Tile>> _protectedBonusTiles;
    bool _ignoreOnTileFixedInCell = false;
    HitMech* _hitMech = nullptr;
    GoalMech* _goalMech = nullptr;
    NearbyPosActionMech* _nearbyPosActionMech = nullptr;
};

} // namespace Norvellan::Match3
