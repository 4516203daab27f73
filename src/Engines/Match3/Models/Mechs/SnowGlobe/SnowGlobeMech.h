#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/ActivePageTileCountBalanceHelper.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Generator/TileGenerationSource.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IProgressionReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizationReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileKillListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileMovingListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileOwnMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IWeakHitSenseMech.h"
#include "Engines/Match3/Models/Mechs/SnowGlobe/SnowGlobeTile.h"
#include "Engines/Match3/Models/Mechs/Turns/ITurnReactMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <memory>
#include <optional>
#include <vector>

namespace Norvellan::Match3 {

class GoalMech;
class HitMech;
class ISnowGlobeMechListener;
class SnowGlobeMech;

// The generators' source of globes of one look and level.
class SnowGlobeTileGenerationSource final : public TileGenerationSource {
public:
    SnowGlobeTileGenerationSource(SnowGlobeMech& mech, int variation, int level)
        : _mech(mech), _variation(variation), _level(level)
    {
    }

    bool IsEnabledForGeneratorMech(bool checkCreationAllowed) override;
    Tile& CreateTile() override;

private:
    SnowGlobeMech& _mech;
    int _variation;
    int _level;
};

// Snow globes: every real hit, weak or strong, takes a level; a hit at level
// 1 destroys the globe, one step of the globe goal. Once the board rests after
// a spent turn, each globe that was not hit in it grows a level, up to 3,
// where activity is allowed and its cell is not hidden.
class SnowGlobeMech final : public Match3Core::BaseApiMech<MechApi>,
                            public ITileOwnMech,
                            public ITileKillListenMech,
                            public IProgressionReactMech,
                            public ITileMovingListenMech,
                            public IWeakHitSenseMech,
                            public IGoalProvideMech,
                            public ITurnReactMech,
                            public IStabilizationReactMech {
public:
    static constexpr int MAX_GLOBE_LEVEL = 3;
    static constexpr int GLOBE_VARIATION_COUNT = 3;
    // A destroyed globe's cell stays locked this long.
    static constexpr int DESTROY_DELAY = 500;
    static constexpr int TILE_POOL_SIZE = 10;
    static constexpr int GOAL_PRIORITY = 4;

    SnowGlobeMech();
    ~SnowGlobeMech() override;

    void Load(Match3Core::BaseLevel& level) override;
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    // A new globe, not on the board yet; variation 0 draws one.
    SnowGlobeTile& CreateTile(int level, int variation);
    SnowGlobeTile& GetTileForGenerationSource(int level, int variation);
    bool TestGenerationSourceIsEnabled(bool checkCreationAllowed) const;

    // ---- ITileOwnMech ----
    // Sub id 3 * (variation - 1) + level; null outside 1 to 9.
    TileGenerationSource* GetOwnTileGenerationSource(int ownTileVariantSubId) override;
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
    // A full recount, as on a page change.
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

    // ---- growth ----
    void OnTurnSpend() override;
    int StabilizationReactOrder() const override { return 0; }
    void ReactOnSystemStabilization() override;

    const std::vector<SnowGlobeTile*>& Globes() const { return _globes; }
    Goal* MainGoal() const { return _mainGoal; }
    const Match3Core::M3CountRelation& TileCreationProgress() const { return _tileCreationProgress; }

    Engine::Observers<ISnowGlobeMechListener> listeners;

private:
    void DamageGlobe(SnowGlobeTile& globe);
    void DestroyGlobe(SnowGlobeTile& globe);
    void TryLevelUpGlobes();
    void MarkJetHitCellsForGlobeHarvesting(IJetHitCellMarker& marker, bool withSearch);

    std::vector<std::unique_ptr<SnowGlobeTileGenerationSource>> _tileGenerationSources;
    std::vector<SnowGlobeTile*> _globes;
    Match3Core::M3CountRelation _tileCreationProgress;
    std::unique_ptr<ActivePageTileCountBalanceHelper> _activePageTileCountBalanceHelper;
    GoalMech* _goalMech = nullptr;
    HitMech* _hitMech = nullptr;
    Goal* _mainGoal = nullptr;
    bool _isWaitingForStabilisation = false;
};

} // namespace Norvellan::Match3
