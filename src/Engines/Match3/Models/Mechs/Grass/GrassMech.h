#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Grass/GrassElement.h"
#include "Engines/Match3/Models/Mechs/Grass/GrassMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Hit/ICellHitReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellLayerReportMech.h"
#include "Engines/Match3/Models/Mechs/PooledCellElementList.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3 {

class Goal;
class GoalMech;
class GrassSackMech;
class IGrassMechListener;
class IGrassSpawnAffectMech;

// Grass: a floor of one or two levels under the tiles. It never blocks a
// tile, gravity or a hit; a strong real hit that reaches it (it reacts after
// the tile and every earlier reaction) takes a level, and grass at level 0
// is gone and counts for the grass goal. New level-2 grass can be spawned
// onto cells, which other mechs may refuse (IGrassSpawnAffectMech).
class GrassMech final : public Match3Core::BaseApiMech<MechApi>,
                        public ICellHitReactMech,
                        public IGoalProvideMech,
                        public ICellLayerReportMech {
public:
    // ---- ICellLayerReportMech ----
    void AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const override;
    ECellLayerBand CellLayerBand() const override { return ECellLayerBand::Grass; }

    static constexpr int HIT_REACT_ORDER = 10;
    static constexpr int GOAL_PRIORITY = 5;
    static constexpr int MAX_GRASS_LEVEL = GrassMechDescriptor::MAX_GRASS_LEVEL;

    void Load(Match3Core::BaseLevel& level) override;
    // 147 beside parquet, 148 without a grass goal.
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    // ---- ICellHitReactMech: never stops a hit ----
    void ReactOnCellHit(BoardCell& targetCell, Hit& hit) override;
    void MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker& /*marker*/, BoardCell& /*targetCell*/,
                                                      Hit& /*hypoHit*/) override
    {
    }
    bool WillHaveEffectOnCellStrongHit(BoardCell& targetCell) override { return HasElementAtCell(targetCell); }
    int HitReactOrder() const override { return HIT_REACT_ORDER; }

    // ---- IGoalProvideMech ----
    int GoalPriority() const override { return GOAL_PRIORITY; }
    // False while grass would be left behind on the current page.
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& ownRoundGoals,
                                                    const Match3Core::GridRect& currentPageArea,
                                                    const Match3Core::GridRect& nextPageArea) override;
    std::optional<Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int goalSubId) override;
    // The visible grass, then the search, then every sack still to burst.
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& goal) override;
    // The first level-1 grass whose cell is not hidden behind an absorber.
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int goalSubId) override;

    // Level-2 grass on the cell when it is a board cell of the current page
    // that no spawn-affecting mech refuses: new grass widens every open grass
    // goal by one; level-1 grass is raised without touching the goals.
    void TrySpawnMaxLevelElementAtCell(BoardCell* targetCell);
    bool TestCellIsGoodForGrassSpawn(BoardCell* targetCell);

    bool HasElementAtCell(const BoardCell& cell) const { return cell.grassElement != nullptr; }
    // Level grass in level order, then spawned grass.
    const std::vector<std::unique_ptr<GrassElement>>& Elements() const { return _elements.Elements(); }
    Goal* MainGoal() const { return _mainGoal; }

    Engine::Observers<IGrassMechListener> listeners;

private:
    GrassElement& TakeElement(BoardCell& cell, int level);
    void DestroyElement(GrassElement& element);

    PooledCellElementList<GrassElement> _elements;
    std::vector<IGrassSpawnAffectMech*> _grassSpawnAffectMechs;
    GoalMech* _goalMech = nullptr;
    GrassSackMech* _grassSackMech = nullptr;
    Goal* _mainGoal = nullptr;
};

} // namespace Norvellan::Match3
