#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/ActivePageTileCountBalanceHelper.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Coin/CoinTile.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHinderingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IProgressionReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileKillListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileMovingListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileOwnMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IWeakHitSenseMech.h"
#include "Engines/Match3/Models/Mechs/Turns/ITurnReactMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"

#include <memory>
#include <optional>
#include <vector>

namespace Norvellan::Match3 {

class CoinTileGenerationSource;
class GoalMech;
class HitMech;
class ICoinMechListener;
class TurnMech;

// Coins stand on the board from the start and come from the generators, up
// to a limit on the active page. Any real hit, weak or strong, harvests one:
// one step of the coin goal, the round's only goal. When the turns run out
// the goal's collection is complete once the board is at rest.
class CoinMech final : public Match3Core::BaseApiMech<MechApi>,
                       public ITileOwnMech,
                       public ITileKillListenMech,
                       public IProgressionReactMech,
                       public ITileMovingListenMech,
                       public IWeakHitSenseMech,
                       public IHinderingMech,
                       public IGoalProvideMech,
                       public ITurnReactMech {
public:
    static constexpr int TILE_POOL_SIZE = 10;
    static constexpr int GOAL_PRIORITY = 1;
    // A harvested coin's cell stays locked this long.
    static constexpr int KILL_CELL_LOCK_TIME = 250;

    CoinMech();
    ~CoinMech() override;

    void Load(Match3Core::BaseLevel& level) override;
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    // A new coin, not on the board yet.
    CoinTile& CreateTile();
    CoinTile& GetTileForGenerationSource() { return CreateTile(); }
    // Coins have no creation budget: only the page limit counts.
    bool TestGenerationSourceIsEnabled(bool /*checkCreationAllowed*/) const
    {
        return !_activePageTileCountBalanceHelper->IsComplete();
    }

    // ---- ITileOwnMech ----
    TileGenerationSource* GetOwnTileGenerationSource(int ownTileVariantSubId) override;
    int GetOwnTileSubId(const Tile& /*ownTile*/) override { return 1; }
    void MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker& marker, Tile& ownTile) override;
    void ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit) override;
    void MarkJetHitCellsForOwnTileHitStopReactionRemoval(IJetHitCellMarker& /*marker*/, Tile& /*ownTile*/,
                                                         Hit& /*hypoHit*/) override
    {
    }
    bool WillHaveEffectOnOwnTileStrongHit(Tile& /*targetOwnTile*/) override { return true; }

    void OnBeforeTileKill(Tile& tileToKill, bool isSilent) override;
    void ReactOnProgressionPageChanged() override;
    void OnTileEnteredActivePage(Tile& enteredTile) override;
    void OnTileLeftActivePage(Tile& leftTile) override;

    // ---- IHinderingMech ----
    void MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker) override;
    bool WillDamageHindranceOnStrongCellHit(BoardCell& cell) override;

    // ---- IGoalProvideMech ----
    int GoalPriority() const override { return GOAL_PRIORITY; }
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& ownRoundGoals,
                                                    const Match3Core::GridRect& currentPageArea,
                                                    const Match3Core::GridRect& nextPageArea) override;
    std::optional<Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int /*goalSubId*/) override
    {
        return std::nullopt;
    }
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& goal) override;
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/) override { return nullptr; }

    // ---- ITurnReactMech ----
    void OnTurnSpend() override;

    // Every live coin, in creation order.
    const std::vector<CoinTile*>& Tiles() const { return _tiles; }
    Goal* MainGoal() const { return _mainGoal; }
    const ActivePageTileCountBalanceHelper& ActivePageTileCountBalance() const
    {
        return *_activePageTileCountBalanceHelper;
    }
    // Coins harvested this round (not part of the snapshot).
    int HarvestedCoinCount = 0;

    Engine::Observers<ICoinMechListener> listeners;

private:
    void DamageTile(CoinTile& coin);
    void MarkJetHitCellsForCoinHarvesting(IJetHitCellMarker& marker, bool withSearch);

    std::unique_ptr<CoinTileGenerationSource> _tileGenerationSource;
    std::vector<CoinTile*> _tiles;
    std::unique_ptr<ActivePageTileCountBalanceHelper> _activePageTileCountBalanceHelper;
    GoalMech* _goalMech = nullptr;
    HitMech* _hitMech = nullptr;
    TurnMech* _turnMech = nullptr;
    Goal* _mainGoal = nullptr;
};

} // namespace Norvellan::Match3
