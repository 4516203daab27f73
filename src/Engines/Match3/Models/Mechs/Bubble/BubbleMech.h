#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Bubble/IBubbleMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellLayerReportMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IProgressionReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileKillListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileMovingListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileSpawnOrReplaceAffectMech.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/ISpreadableElementSpawnAffectMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"
#include "Engines/Match3Core/Utils/M3OrderedSet.h"

namespace Norvellan::Match3 {

class GoalMech;
class HitMech;
class IBubbleMechListener;

// A bubble is a mark carried by a tile: the element keeps the set of tiles
// that carry one. It pops whenever its tile is killed, for whatever reason,
// and every pop is one step of the bubble goal. While a cell's tile carries a
// bubble, nothing spawns into the cell, replaces its tile or spreads into it.
class BubbleMech final : public Match3Core::BaseApiMech<MechApi>,
                         public IGoalProvideMech,
                         public ITileKillListenMech,
                         public IProgressionReactMech,
                         public ITileMovingListenMech,
                         public ISpreadableElementSpawnAffectMech,
                         public ITileSpawnOrReplaceAffectMech,
                         public IBubbleMech,
                         public ICellLayerReportMech {
public:
    // ---- ICellLayerReportMech ----
    void AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const override;
    ECellLayerBand CellLayerBand() const override { return ECellLayerBand::Bubble; }

    static constexpr int GOAL_PRIORITY = 4;

    void Load(Match3Core::BaseLevel& level) override;
    // Puts the level's bubbles on their tiles once the simple tiles are there.
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    // The tile's owner takes bubbles on its tiles.
    bool TestBubbleSpawnOnTileSupported(Tile& parentTile) const;
    // Within both limits a supported tile gets a bubble; the page count
    // follows when the tile enters the page.
    void TryGenerateBubbleOnTile(Tile& targetTile) override;
    bool HasBubbleAtCell(const BoardCell& cell) const;

    void OnBeforeTileKill(Tile& tileToKill, bool isSilent) override;
    void ReactOnProgressionPageChanged() override;
    void OnTileEnteredActivePage(Tile& enteredTile) override;
    // Raises "Нарушен учет пузырей на доске!" when the page count would go below 0.
    void OnTileLeftActivePage(Tile& leftTile) override;
    bool AllowsSpreadableElementSpreading(BoardCell& fromCell, BoardCell& toCell) override;
    bool AllowsTileSpawnOrReplaceAtCell(BoardCell& cell) override;

    // ---- IGoalProvideMech ----
    int GoalPriority() const override { return GOAL_PRIORITY; }
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& ownRoundGoals,
                                                    const Match3Core::GridRect& currentPageArea,
                                                    const Match3Core::GridRect& nextPageArea) override;
    std::optional<Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int goalSubId) override;
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& goal) override;
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int goalSubId) override;

    // In slot order: a tile added after removals takes the slot freed last.
    const Match3Core::M3OrderedSet<Tile*>& BubbledTiles() const { return _bubbledTiles; }
    const Match3Core::M3CountRelation& BubbleCreationProgress() const { return _bubbleCreationProgress; }
    const Match3Core::M3CountRelation& OnActivePageBubbleCountBalance() const { return _onActivePageBubbleCountBalance; }

    Engine::Observers<IBubbleMechListener> listeners;

private:
    Match3Core::M3OrderedSet<Tile*> _bubbledTiles;
    Match3Core::M3CountRelation _bubbleCreationProgress;
    Match3Core::M3CountRelation _onActivePageBubbleCountBalance;
    GoalMech* _goalMech = nullptr;
    HitMech* _hitMech = nullptr;
};

} // namespace Norvellan::Match3
