#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/ActivePageTileCountBalanceHelper.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellLayerReportMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IProgressionReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizableMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizationReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileKillListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileMovingListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileOwnMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileSpawnOrReplaceAffectMech.h"
#include "Engines/Match3/Models/Mechs/Kite/KiteGenerator.h"
#include "Engines/Match3/Models/Mechs/Kite/KiteSwapProcess.h"
#include "Engines/Match3/Models/Mechs/Kite/KiteTile.h"
#include "Engines/Match3/Models/Mechs/LollipopBox/ILollipopBoxAffectMech.h"
#include "Engines/Match3/Models/Mechs/MechInstability.h"
#include "Engines/Match3/Models/Mechs/Turns/ITurnReactMech.h"
#include "Engines/Match3/Models/Mechs/Tv/ITvAffectMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <map>
#include <memory>
#include <vector>

namespace Norvellan::Match3 {

class GoalMech;
class HitMech;
class IGravityMovingTemporaryAffectMech;
class IKiteLiftAffectMech;
class IKiteMechListener;
class InputMech;
class KiteTileGenerationSource;

// Kites are coloured tiles that match like any other; a strong hit collects
// one (a step of the kite goal). After every spent turn, once the board is
// at rest, each kite on the page rises one cell, changing places with the
// tile above it over ACTION_DURATION; one with nothing enabled above flies
// off and is lost, freeing room for one more. New kites come only from the
// level's kite generators, which charge after a turn (by chance) and put a
// kite into their cell on a later turn. While kites and generators act the
// element is unstable and holds an input lock.
class KiteMech final : public Match3Core::BaseApiMech<MechApi>,
                       public ITileOwnMech,
                       public ITileKillListenMech,
                       public IProgressionReactMech,
                       public ITileMovingListenMech,
                       public IGoalProvideMech,
                       public ITurnReactMech,
                       public IStabilizationReactMech,
                       public IStabilizableMech,
                       public ITileSpawnOrReplaceAffectMech,
                       public ILollipopBoxAffectMech,
                       public ITvAffectMech,
                       public ICellLayerReportMech {
public:
    // ---- ICellLayerReportMech ----
    void AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const override;
    ECellLayerBand CellLayerBand() const override { return ECellLayerBand::Kite; }

    // Of a rise, of a kite's birth, and of the instability after a charge.
    static constexpr int ACTION_DURATION = 800;
    static constexpr int TILE_POOL_SIZE = 10;
    static constexpr int SWAP_PROCESS_POOL_SIZE = 15;
    static constexpr int GOAL_PRIORITY = 3;
    static constexpr int STABILIZATION_REACT_ORDER = 5;
    // A collected kite's cell stays locked this long.
    static constexpr int KILL_CELL_LOCK_TIME = 250;
    // And the cell a kite flew off from.
    static constexpr int LEAVE_CELL_LOCK_TIME = 500;

    KiteMech();
    ~KiteMech() override;

    void Load(Match3Core::BaseLevel& level) override;
    // 134 without a kite goal, 135 with more level kites than it asks for,
    // 136 without a generator.
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    // A new kite counted as created, not on the board yet; without a colour
    // the painter colours it (at load).
    KiteTile& CreateTile(bool hasColor, int colorId);
    KiteTile& GetTileForGenerationSource(int colorId) { return CreateTile(true, colorId); }

    // ---- ITileOwnMech ----
    // Null for a colour the engine does not have.
    TileGenerationSource* GetOwnTileGenerationSource(int ownTileVariantSubId) override;
    int GetOwnTileSubId(const Tile& ownTile) override { return ownTile.ColorId(); }
    void MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker& marker, Tile& ownTile) override;
    // A real strong hit collects the kite.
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

    // ---- Turns and stability ----
    // The turn's actions run now when the board is at rest, else once it is.
    void OnTurnSpend() override;
    int StabilizationReactOrder() const override { return STABILIZATION_REACT_ORDER; }
    void ReactOnSystemStabilization() override;
    bool IsStable() const override { return _instability.IsStable(); }
    Engine::Event<>& HasBecomeStable() override { return _instability.HasBecomeStable(); }
    Engine::Event<>& HasBecomeUnstable() override { return _instability.HasBecomeUnstable(); }

    // ---- Keeping other elements away from a rise ----
    bool AllowsTileSpawnOrReplaceAtCell(BoardCell& cell) override;
    bool AllowsLollipopBoxAimingToTile(Tile& tile) override { return !IsTileInActiveRise(tile); }
    bool AllowsLollipopBoxAimingToCell(BoardCell& cell) override { return !IsCellInActiveRise(cell); }
    bool AllowsTvAimingToTile(Tile& tile) override { return !IsTileInActiveRise(tile); }
    bool AllowsTvAimingToCell(BoardCell& cell) override { return !IsCellInActiveRise(cell); }

    // Every live kite, in creation order.
    const std::vector<KiteTile*>& Kites() const { return _kites; }
    // In level order.
    const std::vector<std::unique_ptr<KiteGenerator>>& Generators() const { return _generators; }
    const std::vector<std::unique_ptr<KiteSwapProcess>>& ActiveSwapProcesses() const { return _activeSwapProcesses; }
    Goal* MainGoal() const { return _mainGoal; }
    const Match3Core::M3CountRelation& TileCreationProgress() const { return _tileCreationProgress; }
    const ActivePageTileCountBalanceHelper& ActivePageTileCountBalance() const { return *_activePageTileCountBalanceHelper; }
    int ChargedGeneratorCount() const { return _chargedGeneratorCount; }

    Engine::Observers<IKiteMechListener> listeners;

private:
    using SwapProcessPool = Match3Core::M3Pool<KiteSwapProcess>;

    void PerformActions();
    void TryLiftKiteFromCell(BoardCell& fromCell, KiteTile& kite);
    void LiftUpKite(KiteTile& kite, BoardCell& toCell, bool portalMode);
    void OnLiftUpProcessFinished(KiteSwapProcess& process);
    void DestroyKite(KiteTile& kite);
    void PerformGeneratorsActions();
    bool TestActiveGeneratorIsGoodForGeneration(const KiteGenerator& generator);
    void TryChargeGenerator(KiteGenerator& generator);
    void TryGenerateFromChargedGenerator(KiteGenerator& generator);
    void OnGenerationProcessFinished(KiteGenerator& generator, KiteTile& kite, int kiteId);
    bool LiftAffectMechsAllow(BoardCell& fromCell, BoardCell& toCell) const;
    bool IsTileInActiveRise(const Tile& tile) const;
    bool IsCellInActiveRise(const BoardCell& cell) const;
    bool IsOwnKite(const Tile* tile) const { return tile && tile->ParentMech() == this; }
    void AddInstability();
    void RemoveInstability();
    SwapProcessPool& SwapProcesses() const;

    std::map<int, std::unique_ptr<KiteTileGenerationSource>> _tileGenerationSourcesByColorId;
    std::vector<KiteTile*> _kites;
    std::vector<std::unique_ptr<KiteGenerator>> _generators;
    // One slot per generator: the turn's shuffled order.
    std::vector<int> _generatorIndexes;
    std::vector<std::unique_ptr<KiteSwapProcess>> _activeSwapProcesses;
    Match3Core::M3CountRelation _tileCreationProgress;
    std::unique_ptr<ActivePageTileCountBalanceHelper> _activePageTileCountBalanceHelper;
    std::vector<IKiteLiftAffectMech*> _liftAffectMechs;
    std::vector<IGravityMovingTemporaryAffectMech*> _gravityMovingTemporaryAffectMechs;
    GoalMech* _goalMech = nullptr;
    HitMech* _hitMech = nullptr;
    InputMech* _inputMech = nullptr;
    Goal* _mainGoal = nullptr;
    MechInstability _instability;
    bool _actionsScheduled = false;
    int _chargedGeneratorCount = 0;
};

} // namespace Norvellan::Match3
