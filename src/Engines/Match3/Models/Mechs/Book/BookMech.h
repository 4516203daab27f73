#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/Mechs/Book/BookTile.h"
#include "Engines/Match3/Models/Mechs/Book/Bookcase.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellLayerReportMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHinderingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IMultiCellObjectOwnMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileOwnMech.h"
#include "Engines/Match3/Models/Mechs/TileReceiverMech.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Norvellan::Match3 {

class GoalMech;
class HitMech;
class IBookMechListener;
class BookTileGenerationSource;

// Bookcases of 2-3 x 2-3 cells and book tiles of every colour. A book hit
// strongly flies into the first empty slot of the next bookcase in target
// order; each landing steps the goal; a full bookcase leaves and frees its
// cells. The generators make books up to the empty slots and the on-page
// limit.
class BookMech final : public TileReceiverMech<BookTile>,
                       public ITileOwnMech,
                       public IGoalProvideMech,
                       public IHinderingMech,
                       public IMultiCellObjectOwnMech,
                       public ICellLayerReportMech {
public:
    // From the landing that fills a bookcase to its removal start, and from
    // there to the removal.
    static constexpr int REMOVAL_START_DELAY = 200;
    static constexpr int REMOVAL_DELAY = 350;
    static constexpr int GOAL_PRIORITY = 1;

    BookMech();
    ~BookMech() override;

    void Load(Match3Core::BaseLevel& level) override;
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    bool TestGenerationSourceIsEnabled(bool checkCreationAllowed) const;
    BookTile& GetTileForGenerationSource(int colorId) { return _receiver.CreateTile(this, true, true, colorId); }
    // Duration of a flight to the slot; one draw of the round's randomizer.
    int GetBookTransferDuration(BookTile& book, const Bookcase::Slot& slot);

    // ---- ITileOwnMech: a sub id is a colour id ----
    TileGenerationSource* GetOwnTileGenerationSource(int ownTileVariantSubId) override;
    int GetOwnTileSubId(const Tile& ownTile) override { return ownTile.ColorId(); }
    void MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker& marker, Tile& ownTile) override;
    void ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit) override;
    void MarkJetHitCellsForOwnTileHitStopReactionRemoval(IJetHitCellMarker& /*marker*/, Tile& /*ownTile*/,
                                                         Hit& /*hypoHit*/) override
    {
    }
    bool WillHaveEffectOnOwnTileStrongHit(Tile& /*targetOwnTile*/) override { return true; }

    // ---- IGoalProvideMech ----
    int GoalPriority() const override { return GOAL_PRIORITY; }
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& ownRoundGoals,
                                                    const Match3Core::GridRect& currentPageArea,
                                                    const Match3Core::GridRect& nextPageArea) override;
    std::optional<Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int goalSubId) override;
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& /*goal*/) override { MarkHarvesting(marker); }
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int goalSubId) override;

    // ---- occupied cells ----
    void UnoccupyCellTileSlot(BoardCell& targetCell) override;
    void MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker) override;
    bool WillDamageHindranceOnStrongCellHit(BoardCell& targetCell) override;
    IMultiCellObject* GetMultiCellObjectAtCell(BoardCell& cell) override;

    // A bookcase's cell: its empty slots.
    void AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const override;

    bool HasBookcaseAtCell(const BoardCell& cell) const;

    // Every live book, in creation order.
    const std::vector<BookTile*>& Books() const { return _receiver.tiles; }
    // The bookcases still standing, in target order.
    const std::vector<Bookcase*>& Bookcases() const { return _bookcases; }
    Goal* MainGoal() const { return _mainGoal; }
    const Match3Core::M3CountRelation& TileCreationProgress() const { return _receiver.CreationProgress(); }

    Engine::Observers<IBookMechListener> listeners;

private:
    bool HasBlockingObjectAtCell(const BoardCell& cell) const override { return HasBookcaseAtCell(cell); }
    void KillBook(BookTile& book);
    Bookcase::Slot* GetNextTargetSlot() const;
    void FinishBookTransferProcess(Bookcase::Slot& slot);
    void FinishBookLandingProcessAndStartBookcaseRemoval(Bookcase& bookcase);
    void RemoveBookcase(Bookcase& bookcase, bool forced);
    bool IsStanding(const Bookcase& bookcase) const;

    std::map<int, std::unique_ptr<BookTileGenerationSource>> _tileGenerationSourcesByColorId;
    // Every bookcase of the level by idx; a state load may bring a removed one back.
    std::vector<std::unique_ptr<Bookcase>> _levelBookcases;
    std::vector<Bookcase*> _bookcases;
    GoalMech* _goalMech = nullptr;
    HitMech* _hitMech = nullptr;
    Goal* _mainGoal = nullptr;
};

} // namespace Norvellan::Match3
