#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/Mechs/DonutBox/DonutBox.h"
#include "Engines/Match3/Models/Mechs/DonutBox/DonutTile.h"
#include "Engines/Match3/Models/Mechs/Hooks/IProgressionReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileKillListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileMovingListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileOwnMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IWeakHitSenseMech.h"
#include "Engines/Match3/Models/Mechs/SquareObject/HitDamagedSquareMech.h"
#include "Engines/Match3/Models/Mechs/TileReceiverKit.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3 {

class DonutTileGenerationSource;
class IDonutBoxMechListener;

// Donut boxes of 2x2 cells and loose donut tiles. Any real hit on a box
// (a match beside it too) takes a closure, then a donut, each donut one
// step of the goal; the hit on the last donut destroys the box. A hit source
// takes one closure, or the first donut, until the board rests. A hit donut
// tile is collected. The generators make donut tiles within the round's
// total and the on-page limit.
class DonutBoxMech final : public HitDamagedSquareMech<DonutBox>,
                           public IWeakHitSenseMech,
                           public ITileOwnMech,
                           public ITileKillListenMech,
                           public IProgressionReactMech,
                           public ITileMovingListenMech {
public:
    static constexpr int DESTROYED_BOX_CELL_LOCK_TIME = 500;
    static constexpr int COLLECTED_TILE_CELL_LOCK_TIME = 1000;

    DonutBoxMech();
    ~DonutBoxMech() override;

    void Load(Match3Core::BaseLevel& level) override;
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    bool TestGenerationSourceIsEnabled(bool checkCreationAllowed) const;
    DonutTile& GetTileForGenerationSource() { return CreateTile(); }

    // ---- hindrance and goals: the boxes, then the donut tiles ----
    void MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker) override;
    bool WillDamageHindranceOnStrongCellHit(BoardCell& targetCell) override;
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& ownRoundGoals,
                                                    const Match3Core::GridRect& currentPageArea,
                                                    const Match3Core::GridRect& nextPageArea) override;
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& goal) override;
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int goalSubId) override;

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

    // ---- tiles and pages ----
    void OnBeforeTileKill(Tile& tileToKill, bool isSilent) override;
    void ReactOnProgressionPageChanged() override { _tiles.ReactOnProgressionPageChanged(); }
    void OnTileEnteredActivePage(Tile& enteredTile) override { _tiles.OnTileEnteredActivePage(enteredTile); }
    void OnTileLeftActivePage(Tile& leftTile) override { _tiles.OnTileLeftActivePage(leftTile); }

    // The boxes still standing, in level order.
    const std::vector<DonutBox*>& Boxes() const { return Objects(); }
    // Every live donut tile, in creation order.
    const std::vector<DonutTile*>& Tiles() const { return _tiles.tiles; }
    bool HasBoxAtCell(const BoardCell& cell) const { return FindBoxAtCell(cell) != nullptr; }
    DonutBox* FindBoxAtCell(const BoardCell& cell) const { return At(cell); }
    const Match3Core::M3CountRelation& TileCreationProgress() const { return _tiles.CreationProgress(); }

    Engine::Observers<IDonutBoxMechListener> listeners;

private:
    void ReactOnRealHit(DonutBox& box, Hit& hit) override;
    bool IsAtItsLastHit(const DonutBox& box) const override { return box.DonutCount == 1; }
    // Closures left plus donuts inside: the hits it still needs.
    int LayerLevel(const DonutBox& box) const override;
    void OnObjectDestroyed(DonutBox& box) override;
    int GoalCountOfDestroyed(const DonutBox& box) const override { return box.DonutCount; }
    void NotifyDamaged(DonutBox& box);
    DonutTile& CreateTile();

    TileReceiverKit<DonutTile> _tiles;
    std::unique_ptr<DonutTileGenerationSource> _tileGenerationSource;
};

} // namespace Norvellan::Match3
