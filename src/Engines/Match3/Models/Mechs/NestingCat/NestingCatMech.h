#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHinderingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IProgressionReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileKillListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileMovingListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileOwnMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileSpawnOrReplaceAffectMech.h"
#include "Engines/Match3/Models/Mechs/NestingCat/NestingCatTile.h"
#include "Engines/Match3/Models/Mechs/Shuffle/IShuffleAffectMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"

#include <vector>

namespace Norvellan::Match3 {

class GoalMech;
class HitMech;
class INearbyPosActionStableAffectMech;
class INearbyPosActionTemporaryAffectMech;
class INestingCatMechListener;
class MatchMech;

// Nesting cats are colour tiles with one colour per nesting order. Every hit
// that reaches one gives birth to the cat of the next order, which takes the
// old cat's place and then changes places with a random neighbour over
// SWAP_DURATION (or stays, when no neighbour will do); a hit on the cat of
// the last order collects it, one step of the cat goal. Cats come only from
// the level and never move in a shuffle.
class NestingCatMech final : public Match3Core::BaseApiMech<MechApi>,
                             public ITileOwnMech,
                             public ITileKillListenMech,
                             public IProgressionReactMech,
                             public ITileMovingListenMech,
                             public IGoalProvideMech,
                             public IHinderingMech,
                             public IShuffleAffectMech,
                             public ITileSpawnOrReplaceAffectMech {
public:
    static constexpr int SWAP_DURATION = 300;
    static constexpr int TILE_POOL_SIZE = 10;
    static constexpr int GOAL_PRIORITY = 3;
    // A collected cat's cell stays locked this long.
    static constexpr int KILL_CELL_LOCK_TIME = 250;

    // Places the level's cats, drawing their missing colours in list order.
    void Load(Match3Core::BaseLevel& level) override;
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    // A new cat, not on the board yet; without a colour the painter colours it (at load).
    NestingCatTile& CreateTile(int order, NestingCatTile::ColorList colorIds, bool hasColor, int colorId);

    // ---- ITileOwnMech ----
    // Cats are never generated: a tile variant naming them fails the load.
    TileGenerationSource* GetOwnTileGenerationSource(int ownTileVariantSubId) override;
    int GetOwnTileSubId(const Tile& ownTile) override;
    void MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker& marker, Tile& ownTile) override;
    // Strong and weak real hits alike.
    void ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit) override;
    void MarkJetHitCellsForOwnTileHitStopReactionRemoval(IJetHitCellMarker& /*marker*/, Tile& /*ownTile*/,
                                                         Hit& /*hypoHit*/) override
    {
    }
    bool WillHaveEffectOnOwnTileStrongHit(Tile& /*targetOwnTile*/) override { return true; }

    void OnBeforeTileKill(Tile& tileToKill, bool isSilent) override;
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
    // The first cat of the last order that a strong hit reaches.
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int goalSubId) override;

    void MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker) override;
    bool WillDamageHindranceOnStrongCellHit(BoardCell& targetCell) override;
    bool AllowsShuffleForTile(Tile& targetTile) override { return !IsOwnCat(&targetTile); }
    // Not while a birth swap uses the cell, nor over a cat.
    bool AllowsTileSpawnOrReplaceAtCell(BoardCell& cell) override;

    // Every live cat, in creation order.
    const std::vector<NestingCatTile*>& Cats() const { return _cats; }
    Goal* MainGoal() const { return _mainGoal; }

    Engine::Observers<INestingCatMechListener> listeners;

private:
    void TryDamageNestingCat(NestingCatTile& cat);
    void DestroyFinalCat(NestingCatTile& cat);
    BoardCell* SelectAdjCellForSwap(BoardCell& catCell);
    bool TestAdjCellIsGoodForSwap(BoardCell* adjCell, BoardCell& catCell);
    void OnBirthProcessDone(NestingCatTile& bornCat);
    bool TestNearbyPosActionWithCellsBlockedStably(BoardCell& cell1, BoardCell& cell2) const;
    bool TestNearbyPosActionWithCellsBlockedTemporary(Tile& tileToMove, BoardCell& fromCell, BoardCell& toCell) const;
    void MarkJetHitCellsForCatHarvesting(IJetHitCellMarker& marker, bool withSearch);
    bool IsOwnCat(const Tile* tile) const { return tile && tile->ParentMech() == this; }

    std::vector<NestingCatTile*> _cats;
    std::vector<BoardCell*> _tempCellList;
    std::vector<INearbyPosActionStableAffectMech*> _nearbyPosActionStableAffectMechs;
    std::vector<INearbyPosActionTemporaryAffectMech*> _nearbyPosActionTemporaryAffectMechs;
    GoalMech* _goalMech = nullptr;
    HitMech* _hitMech = nullptr;
    MatchMech* _matchMech = nullptr;
    Goal* _mainGoal = nullptr;
};

} // namespace Norvellan::Match3
