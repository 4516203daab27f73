#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/ActivePageTileCountBalanceHelper.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IProgressionReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizableMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileKillListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileMovingListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileOwnMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IWeakHitSenseMech.h"
#include "Engines/Match3/Models/Mechs/Lollipop/LollipopTile.h"
#include "Engines/Match3/Models/Mechs/MechInstability.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Norvellan::Match3 {

class GoalMech;
class HitMech;
class ILollipopAffectMech;
class ILollipopMechListener;
class LollipopTileGenerationSource;
class MatchMech;

// Lollipops lie on the board grey (no colour, never matched) or coloured. A
// weak hit that carries a colour (a match beside it) colours a grey one
// after COLORIZATION_TIME, unless an element in its cell objects; any strong
// hit collects a lollipop of either kind, one step of the lollipop goal.
// The generators make grey and coloured ones within a total budget and an
// on-page limit.
class LollipopMech final : public Match3Core::BaseApiMech<MechApi>,
                           public ITileOwnMech,
                           public ITileKillListenMech,
                           public IProgressionReactMech,
                           public ITileMovingListenMech,
                           public IGoalProvideMech,
                           public IWeakHitSenseMech,
                           public IStabilizableMech {
public:
    static constexpr int COLORIZATION_TIME = 340;
    static constexpr int TILE_POOL_SIZE = 10;
    static constexpr int GOAL_PRIORITY = 3;
    // A collected lollipop's cell stays locked this long.
    static constexpr int KILL_CELL_LOCK_TIME = 250;

    LollipopMech();
    ~LollipopMech() override;

    void Load(Match3Core::BaseLevel& level) override;
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    // A new lollipop counted against the budget, not on the board yet; a
    // coloured one without a colour is left to the painter (at load).
    LollipopTile& CreateTile(bool isColorized, bool hasColor, int colorId, bool loadMode);
    LollipopTile& GetTileForGenerationSource(bool isColorized, int colorId)
    {
        return CreateTile(isColorized, isColorized, colorId, false);
    }
    // Off unless the active page has room; with checkCreationAllowed also off
    // once the budget is used up.
    bool TestGenerationSourceIsEnabled(bool checkCreationAllowed) const;

    // ---- ITileOwnMech ----
    // Sub id 0 the grey source, else the source of that colour; null for a
    // colour the engine does not have.
    TileGenerationSource* GetOwnTileGenerationSource(int ownTileVariantSubId) override;
    // 0 until the lollipop has its colour.
    int GetOwnTileSubId(const Tile& ownTile) override;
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

    // ---- IGoalProvideMech ----
    int GoalPriority() const override { return GOAL_PRIORITY; }
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& ownRoundGoals,
                                                    const Match3Core::GridRect& currentPageArea,
                                                    const Match3Core::GridRect& nextPageArea) override;
    std::optional<Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int goalSubId) override;
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& goal) override;
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int goalSubId) override;

    // ---- IStabilizableMech: unstable while a colourization runs ----
    bool IsStable() const override { return _instability.IsStable(); }
    Engine::Event<>& HasBecomeStable() override { return _instability.HasBecomeStable(); }
    Engine::Event<>& HasBecomeUnstable() override { return _instability.HasBecomeUnstable(); }

    // Every live lollipop, in creation order.
    const std::vector<LollipopTile*>& Tiles() const { return _tiles; }
    Goal* MainGoal() const { return _mainGoal; }
    void SetMainGoal(Goal* goal) { _mainGoal = goal; }
    const Match3Core::M3CountRelation& TileCreationProgress() const { return _tileCreationProgress; }
    const ActivePageTileCountBalanceHelper& ActivePageTileCountBalance() const { return *_activePageTileCountBalanceHelper; }
    // In half steps, two per lollipop (coloured, collected), when the goal
    // asks for every lollipop of the level; none otherwise.
    const std::optional<Match3Core::M3CountRelation>& AccurateMainGoalProgress() const
    {
        return _accurateMainGoalProgress;
    }

    Engine::Observers<ILollipopMechListener> listeners;

private:
    void KillTile(LollipopTile& tile);
    void TryColorizeLollipop(LollipopTile& lollipop, int targetColorId);
    void MakeLollipopColorized(LollipopTile& lollipop, int startedId);
    void AddAccurateProgress(int delta);

    std::map<int, std::unique_ptr<LollipopTileGenerationSource>> _tileGenerationSourcesByColorId;
    std::unique_ptr<LollipopTileGenerationSource> _notColorizedTileGenerationSource;
    std::vector<LollipopTile*> _tiles;
    Match3Core::M3CountRelation _tileCreationProgress;
    std::unique_ptr<ActivePageTileCountBalanceHelper> _activePageTileCountBalanceHelper;
    std::optional<Match3Core::M3CountRelation> _accurateMainGoalProgress;
    std::vector<ILollipopAffectMech*> _affectMechs;
    GoalMech* _goalMech = nullptr;
    HitMech* _hitMech = nullptr;
    MatchMech* _matchMech = nullptr;
    Goal* _mainGoal = nullptr;
    MechInstability _instability;
};

} // namespace Norvellan::Match3
