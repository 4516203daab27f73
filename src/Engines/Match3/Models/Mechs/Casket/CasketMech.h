/*
 * Runs the casket tiles of a match-3 board, from loading through hits and goal counting to
 * snapshots. The inline queries about swaps and hindrances rest on one test, HoldsCell, which asks
 * whether the cell's fixed tile belongs to this mech, so they agree on what counts as a casket.
 * Stability and both of its events come from a single MechInstability member, so a listener and a
 * caller polling IsStable read the same source. Level-exact goal progress is kept beside the goal
 * pointer as an optional, which keeps "not tracked" distinct from zero progress.
 */
#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/INearbyPosActionStableAffectMech.h"
#include "Engines/Match3/Models/Mechs/Casket/CasketTile.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHinderingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IProgressionReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizableMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileKillListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileMovingListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileOwnMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IWeakHitSenseMech.h"
#include "Engines/Match3/Models/Mechs/MechInstability.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <memory>
#include <optional>
#include <vector>

namespace Norvellan::Match3 {

// GoalMech and HitMech appear below only as pointers, so a declaration is enough here; code that
// calls into them must include their headers.
class GoalMech;
class HitMech;
class ICasketMechListener;

// Caskets come only from the level file and are never swapped. Every real
// hit takes a level; the last opens the casket, and a ring inside counts one
// step of the ring goal. Rings the file leaves to chance go to candidates
// drawn with the round's randomizer at post-load.
class CasketMech final : public Match3Core::BaseApiMech<MechApi>,
                         public ITileOwnMech,
                         public ITileKillListenMech,
                         public IProgressionReactMech,
                         public ITileMovingListenMech,
                         public IGoalProvideMech,
                         public IHinderingMech,
                         public IWeakHitSenseMech,
                         public INearbyPosActionStableAffectMech,
                         public IStabilizableMech {
public:
    // The block importer compares levels with a literal 3 and CasketMechDescriptor has a constant
    // of its own, so a new maximum has to be set in all three places.
    static constexpr int MAX_CASKET_LEVEL = 3;
    static constexpr int TILE_POOL_SIZE = 10;
    static constexpr int GOAL_PRIORITY = 3;
    static constexpr int RING_OPEN_LOCK_TIME = 600;
    static constexpr int EMPTY_OPEN_LOCK_TIME = 250;

    CasketMech();
    ~CasketMech() override;

    void Load(Match3Core::BaseLevel& level) override;
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    CasketTile& CreateTile(int level, bool hasRing);

    // ---- ITileOwnMech ----
    // Caskets are never generated: a generator variant naming them fails the load.
    TileGenerationSource* GetOwnTileGenerationSource(int ownTileVariantSubId) override;
    // The level.
    int GetOwnTileSubId(const Tile& ownTile) override;
    void MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker& marker, Tile& ownTile) override;
    void ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit) override;
    // Marks nothing, whatever the tile or hit, so a caller collecting jet targets gains none from
    // this query.
    void MarkJetHitCellsForOwnTileHitStopReactionRemoval(IJetHitCellMarker& /*marker*/, Tile& /*ownTile*/,
                                                         Hit& /*hypoHit*/) override
    {
    }
    // The level is not consulted because a hit changes a casket at any of them: level 3 drops to
    // 2, and level 1 opens.
    bool WillHaveEffectOnOwnTileStrongHit(Tile& /*targetOwnTile*/) override { return true; }

    void OnBeforeTileKill(Tile& tileToKill, bool isSilent) override;
    // This and the two tile reactions below are empty, so page changes by themselves alter no
    // level or ring.
    void ReactOnProgressionPageChanged() override {}
    void OnTileEnteredActivePage(Tile& /*enteredTile*/) override {}
    void OnTileLeftActivePage(Tile& /*leftTile*/) override {}

    // ---- IGoalProvideMech ----
    int GoalPriority() const override { return GOAL_PRIORITY; }
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& ownRoundGoals,
                                                    const Match3Core::GridRect& currentPageArea,
                                                    const Match3Core::GridRect& nextPageArea) override;
    std::optional<Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int goalSubId) override;
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& goal) override;
    // No cell is ever offered, even when a level-1 ring casket is the last one needed, so callers
    // must handle null. CellBlockerMech differs here: it looks for an unhidden level-1 element.
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/) override { return nullptr; }

    // ---- IHinderingMech ----
    void MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker) override;
    // Holding the cell is a sufficient answer, since a casket has no level at which a strong hit
    // leaves it unchanged.
    bool WillDamageHindranceOnStrongCellHit(BoardCell& cell) override { return HoldsCell(cell); }

    // ---- INearbyPosActionStableAffectMech: no swap touches a casket ----
    bool BlocksNearbyPosActionWithCellsStably(BoardCell& cell1, BoardCell& cell2) override
    {
        // One casket on either side is enough: with a casket in cell1 and an ordinary tile in
        // cell2 the action is blocked.
        return HoldsCell(cell1) || HoldsCell(cell2);
    }
    bool BlocksCellForNearbyPosActionStably(BoardCell& targetCell) override { return HoldsCell(targetCell); }

    // ---- IStabilizableMech: unstable while a hit is handled ----
    bool IsStable() const override { return _instability.IsStable(); }
    // Subscribers attach to the event inside _instability, so the returned reference is valid only
    // while this mech lives.
    Engine::Event<>& HasBecomeStable() override { return _instability.HasBecomeStable(); }
    Engine::Event<>& HasBecomeUnstable() override { return _instability.HasBecomeUnstable(); }

    // This is the live list, not a copy. A change to it during a loop can invalidate the
    // iterators, so copy it before doing anything that may add or remove caskets.
    const std::vector<CasketTile*>& Caskets() const { return _caskets; }
    Goal* MainGoal() const { return _mainGoal; }
    // In levels of the ring caskets, each once, when the main goal asks for
    // every ring; none otherwise.
    const std::optional<Match3Core::M3CountRelation>& AccurateMainGoalProgress() const
    {
        return _accurateMainGoalProgress;
    }

    Engine::Observers<ICasketMechListener> listeners;

private:
    // The null test must come first, as a cell may have no fixed tile. Comparing the parent mech
    // by address tells caskets from other mechs' fixed tiles without a cast.
    bool HoldsCell(const BoardCell& cell) const { return cell.fixedTile && cell.fixedTile->ParentMech() == this; }
    int TryGenerateExtraRings();
    void DamageCasket(CasketTile& casket);
    void DestroyCasket(CasketTile& casket);
    void AddAccurateProgress(const CasketTile& casket, int levels);

    // Raw pointers: erasing an entry here does not destroy the tile.
    std::vector<CasketTile*> _caskets;
    std::vector<CasketTile*> _ringMarkedCaskets;
    // Counts levels where the goal counts rings: ring caskets of levels 3 and 2 give a total of 5
    // here against 2 for the goal.
    std::optional<Match3Core::M3CountRelation> _accurateMainGoalProgress;
    // This pointer and the two below start null, so code that may run before they are assigned has
    // to test them.
    GoalMech* _goalMech = nullptr;
    HitMech* _hitMech = nullptr;
    Goal* _mainGoal = nullptr;
    MechInstability _instability;
};

} // namespace Norvellan::Match3
