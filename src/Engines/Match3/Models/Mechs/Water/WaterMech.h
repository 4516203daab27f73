#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityOutDirChangeMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellLayerReportMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IProgressionReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileFixReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileKillListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileMovingListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileOwnMech.h"
#include "Engines/Match3/Models/Mechs/Water/WaterTile.h"
#include "Engines/Match3/Models/Mechs/Water/WaterTileHelper.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"

#include <memory>
#include <optional>
#include <vector>

namespace Norvellan::Match3 {

class GeneratorMech;
class GoalMech;
class HitMech;
class IWaterMechListener;
class WaterTileGenerationSource;

// Water floods the board from the bottom: every row at or below
// CurrentWaterRow is under water, where gravity points up and the upward
// generators feed the board. A collected can raises the line's target a row,
// a sponge lowers it; the line moves a row every RISE_DELAY ms towards it,
// switching the generators and the out-directions after each row. The goal
// counts the rows risen (sub id 4, up) or fallen (sub id 2, down); once it
// is complete the cans and sponges turn into simple tiles.
class WaterMech final : public Match3Core::BaseApiMech<MechApi>,
                        public ITileOwnMech,
                        public ITileKillListenMech,
                        public IProgressionReactMech,
                        public ITileMovingListenMech,
                        public IGoalProvideMech,
                        public IGravityOutDirChangeMech,
                        public ITileFixReactMech,
                        public ICellLayerReportMech {
public:
    // Round ms between two one-row steps of the line, and before the first.
    static constexpr int RISE_DELAY = 241;
    static constexpr int TILE_POOL_SIZE = 10;
    static constexpr int GOAL_PRIORITY = 4;
    // A creation total that never runs out.
    static constexpr int UNLIMITED_CREATION = 2147483647;

    WaterMech();
    ~WaterMech() override;

    void Load(Match3Core::BaseLevel& level) override;
    // 1 until gravity and the generators have post-loaded; 113
    // (GRAVITY_ROUTES_ERROR) when the out-directions cannot be laid.
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    // A new can or sponge, not on the board yet, counted as created.
    WaterTile& CreateTile(bool hasColor, Match3Core::GridDir waterDir, int colorId);
    WaterTile& GetTileForGenerationSource(int colorId, Match3Core::GridDir waterDir)
    {
        return CreateTile(true, waterDir, colorId);
    }
    // The helper of UP or DOWN; any other direction is "invalid water dir".
    WaterTileHelper& GetTileHelper(Match3Core::GridDir waterDir) const;
    bool TestGenerationSourceIsEnabled(Match3Core::GridDir waterDir, bool checkCreationAllowed) const;

    // ---- ITileOwnMech ----
    // Sub ids 1 to 6 are the cans of colours 1 to 6, 7 to 12 the sponges.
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

    // ---- IGravityOutDirChangeMech ----
    // The cells whose hits collect tiles of targetDir's kind; the cell is not looked at.
    void MarkJetHitCellsForGravityOutDirChange(IJetHitCellMarker& marker, BoardCell& targetCell,
                                               Match3Core::GridDir targetDir) override;
    void MarkJetHitCellsForVisibleTileHarvesting(IJetHitCellMarker& marker, Match3Core::GridDir targetDir);

    // ---- ITileFixReactMech ----
    // A can or sponge that a blocker hid while the goal completed comes back
    // still tracked, and is replaced once the board rests.
    void OnTileFixedInCell(Tile& fixedTile, BoardCell& fixedCell) override;

    // ---- ICellLayerReportMech ----
    // "water" (level 0) on every cell at or below the line.
    void AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const override;

    // Every live can and sponge, in creation order.
    const std::vector<WaterTile*>& Tiles() const { return _tiles; }
    int CurrentWaterRow() const { return _currentWaterRow; }
    int TargetWaterRow() const { return _targetWaterRow; }
    int MinWaterRow() const { return _minWaterRow; }
    int MaxEnabledRowOnBoard() const { return _maxWaterRow; }
    Goal* MainGoal() const { return _mainGoal; }
    int MainGoalWaterRow() const { return _mainGoalWaterRow; }
    int KilledButNotAppliedYetMainGoalTileCount() const { return _killedButNotAppliedYetMainGoalTileCount; }
    bool WaterRowChangingInProgress() const { return _waterRowChangingInProgress; }

    Engine::Observers<IWaterMechListener> listeners;

private:
    void KillTile(WaterTile& tile);
    void ProcessWaterRowChangingStep();
    void FinishWaterRowChanging();
    void UpdateGeneratorsActivity();
    void UpdateGravityOutDirs();
    void ReplaceTilesBySimple();
    void ScheduleReplaceTilesBySimple();
    bool MainGoalIsComplete() const;
    int InitialSubIdOf(Match3Core::GridDir dir) const;

    std::unique_ptr<WaterTileHelper> _canHelper;
    std::unique_ptr<WaterTileHelper> _spongeHelper;
    WaterTileHelper* _mainGoalTileHelper = nullptr;
    std::vector<std::unique_ptr<WaterTileGenerationSource>> _tileGenerationSources;
    std::vector<WaterTile*> _tiles;
    GeneratorMech* _generatorMech = nullptr;
    GoalMech* _goalMech = nullptr;
    HitMech* _hitMech = nullptr;
    int _currentWaterRow = 0;
    int _targetWaterRow = 0;
    bool _waterRowChangingInProgress = false;
    bool _replacementScheduled = false;
    Goal* _mainGoal = nullptr;
    Match3Core::GridDir _mainGoalWaterDir;
    int _mainGoalWaterRow = 0;
    int _killedButNotAppliedYetMainGoalTileCount = 0;
    int _minWaterRow = 0;
    int _maxWaterRow = 0;
};

} // namespace Norvellan::Match3
