#pragma once

#include "Core/Event.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/IBoostTileTriggerActionReactMech.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/INearbyPosActionReactMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/BaseBoostTileMechState.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/BoostEffectOptions.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/BoostSwapProcess.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/BoostTileMechLinks.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMechProcess.h"
#include "Engines/Match3/Models/Mechs/Generator/TileGenerationSource.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/Hooks/IProgressionReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizableMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileKillListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileMovingListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileOwnMech.h"
#include "Engines/Match3/Models/Mechs/Match/IMatchBonusTileCreateMech.h"
#include "Engines/Match3/Models/Mechs/Parquet/IParquetCarryMech.h"
#include "Engines/Match3/Models/Mechs/Swap/SwapProcess.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Models/Mechs/RoundKeptBuffers.h"
#include "Engines/Match3Core/Models/StateTool.h"
#include "Engines/Match3Core/Models/TypedState.h"
#include "Engines/Match3Core/Utils/M3DownCast.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3Pool.h"

#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Norvellan::Match3 {

class BoostTileGoalMech;
class HitMech;
class MatchDetectionData;
class MatchType;

// What the four boosters share: making and owning their tiles, the four ways
// a tile is set off (swap, double tap, strong hit, direct calls of other
// rules), the firing itself (cell lock, kill with its goal count, effect),
// the turn of a player-made firing, the running effect processes with the
// stability events, and the events the parquet floor follows.
//
// A derived mech gives the two react priorities, the match test and
// CreateTileForMatch; implements TriggerEffect, releasing the options once
// its processes have started (ReleaseEffectOptions); appends each new
// process to _processes and calls OnStartNewProcess; calls
// CellHitEventInvokeFromProcess before every cell its processes hit and
// OnWaveProcessDone exactly once per finished process; and in Load calls the
// base Load first, then places the level's tiles.
//
// IBoostTileMech is a virtual base, so a booster's own interface may derive
// from it too (ILineMech).
template <class TTile, class TEffectOptions, class TProcess>
class BaseBoostTileMech : public Match3Core::BaseApiMech<MechApi>,
                          public virtual IBoostTileMech,
                          public ITileOwnMech,
                          public ITileKillListenMech,
                          public IProgressionReactMech,
                          public ITileMovingListenMech,
                          public IParquetCarryMech,
                          public IMatchBonusTileCreateMech,
                          public INearbyPosActionReactMech,
                          public IBoostTileTriggerActionReactMech,
                          public IStabilizableMech {
    static_assert(std::is_base_of_v<Tile, TTile>, "a boost tile derives from Tile");
    static_assert(std::is_base_of_v<BoostEffectOptions, TEffectOptions>,
                  "effect options derive from BoostEffectOptions");
    static_assert(std::is_base_of_v<IBoostTileMechProcess, TProcess>, "an effect process is an IBoostTileMechProcess");

public:
    using TilePool = Match3Core::M3Pool<TTile, Match3Core::BaseTile>;
    using EffectOptionsPool = Match3Core::M3Pool<TEffectOptions>;

    // Both pools belong to the round and are shared by every mech of the kind.
    static constexpr int TILE_POOL_SIZE = 20;
    static constexpr int EFFECT_OPTIONS_POOL_SIZE = 20;
    // A firing keeps the tile's cell locked this long.
    static constexpr int TRIGGER_CELL_LOCK_TIME = 250;
    // A swapped boost tile fires this long after the move ends.
    static constexpr int SWAP_TRIGGER_DELAY = 100;

    // Always enabled; every tile it makes is the mech's plain CreateTile.
    class BoostTileGenerationSource final : public TileGenerationSource {
    public:
        explicit BoostTileGenerationSource(BaseBoostTileMech& parentMech) : _parentMech(parentMech) {}

        bool IsEnabledForGeneratorMech(bool /*checkCreationAllowed*/) override { return true; }
        Tile& CreateTile() override { return _parentMech.CreateTile(); }

    private:
        BaseBoostTileMech& _parentMech;
    };

    BaseBoostTileMech() : _defaultTileGenerationSource(*this)
    {
        // The kill notice below keeps Tiles: a mech that overrides it to hear
        // other tiles raises the kill mark while it must.
        HearOwnTileKillsOnly(this);
        ListenForTrackingOnly();
    }

    // ---- Mech life cycle ----
    // Before any tile or process of the mech: the lists take the room of
    // the last load's.
    void Init(const Match3Core::BaseMechDescriptor& descriptor, Match3Core::BaseMechApi* mechApi) override
    {
        BaseApiMech::Init(descriptor, mechApi);
        BoostKeptLists::Take(mechApi, Tiles, _processes, _boostSwapProcesses, _issuedEffectOptions);
    }

    void Load(Match3Core::BaseLevel& level) override
    {
        BaseApiMech::Load(level);
        _links.Find(*api);
        _boostTileGoalMech = _links.BoostTileGoal();
    }

    void Dispose() override
    {
        Tiles.clear();
        std::vector<TProcess*> running;
        running.swap(_processes);
        for (TProcess* process : running)
            process->Release();
        // The list's room back, unless a release started another process.
        running.clear();
        if (_processes.empty())
            _processes.swap(running);
        _boostSwapProcesses.clear();
        while (!_issuedEffectOptions.empty()) {
            std::unique_ptr<TEffectOptions> options = std::move(_issuedEffectOptions.back());
            _issuedEffectOptions.pop_back();
            if (api)
                EffectOptionsPool_().ReleaseItem(std::move(options));
        }
        BoostKeptLists::Give(api, Tiles, _processes, _boostSwapProcesses, _issuedEffectOptions);
        _links.Clear();
        _boostTileGoalMech = nullptr;
    }

    std::unique_ptr<Match3Core::BaseMechState> CreateState() override
    {
        return std::make_unique<BaseBoostTileMechState>();
    }

    void SaveState(Match3Core::BaseMechState& state) override
    {
        auto& saved = Match3Core::TypedState<BaseBoostTileMechState>(*this, state);
        Match3Core::StateTool::SaveTileCollection(Tiles, saved.tiles);
    }

    void LoadState(const Match3Core::BaseMechState& state) override
    {
        const auto& saved = Match3Core::TypedState<BaseBoostTileMechState>(*this, state);
        Match3Core::StateTool::LoadTileCollection<TTile>(Tiles, saved.tiles);
    }

    // ---- IBoostTileMech ----
    Tile& CreateTile() override { return CreateConcreteTile(); }

    void TriggerBoostEffect(BoostEffectOptions& effectOptions) override
    {
        if (auto* options = Match3Core::M3DownCast<TEffectOptions>(&effectOptions))
            TriggerEffect(*options);
    }

    void TryKillTile(Tile& tile) override
    {
        if (auto* ownTile = Match3Core::M3DownCast<TTile>(&tile))
            KillTile(*ownTile);
    }

    void TryTriggerTile(Tile& tile) override
    {
        if (auto* ownTile = Match3Core::M3DownCast<TTile>(&tile))
            TriggerTile(*ownTile, nullptr);
    }

    // Options from the pool at the cell nearest to the tile; none for a tile
    // of another kind.
    TEffectOptions* GetEffectOptions(Tile& sourceTile, IParquetCarryProcess* parentParquetCarryProcess) override
    {
        if (!Match3Core::M3DownCast<TTile>(&sourceTile))
            return nullptr;
        TEffectOptions& options = TakeEffectOptions();
        options.Init(sourceTile.NearestGridCell(), parentParquetCarryProcess);
        return &options;
    }

    // Options from the pool at a cell without a tile (combos, derived mechs).
    TEffectOptions& GetEffectOptions(const Match3Core::GridCell& epicenterPos)
    {
        TEffectOptions& options = TakeEffectOptions();
        options.Init(epicenterPos, nullptr);
        return options;
    }

    // Back to the pool; options this mech did not hand out are ignored.
    void ReleaseEffectOptions(BoostEffectOptions& effectOptions)
    {
        const auto found = std::find_if(_issuedEffectOptions.begin(), _issuedEffectOptions.end(),
                                        [&effectOptions](const std::unique_ptr<TEffectOptions>& issued) {
                                            return issued.get() == &effectOptions;
                                        });
        if (found == _issuedEffectOptions.end())
            return;
        std::unique_ptr<TEffectOptions> options = std::move(*found);
        _issuedEffectOptions.erase(found);
        EffectOptionsPool_().ReleaseItem(std::move(options));
    }

    // ---- ITileOwnMech ----
    TileGenerationSource* GetOwnTileGenerationSource(int /*ownTileVariantSubId*/) override
    {
        return &_defaultTileGenerationSource;
    }

    int GetOwnTileSubId(const Tile& /*ownTile*/) override { return 1; }

    void MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker& marker, Tile& ownTile) override
    {
        if (BoardCell* cell = ownTile.fixedCell)
            _links.MarkOwnTileHitReaction(marker, *cell);
    }

    // A real strong hit fires the tile; a weak or hypothetical one does nothing.
    void ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit) override
    {
        if (hit.Strength() != HitStrength::Strong || hit.IsHypo())
            return;
        if (auto* ownTile = Match3Core::M3DownCast<TTile>(&targetOwnTile))
            TriggerTile(*ownTile, nullptr);
    }

    void MarkJetHitCellsForOwnTileHitStopReactionRemoval(IJetHitCellMarker& /*marker*/, Tile& /*ownTile*/,
                                                         Hit& /*hypoHit*/) override
    {
    }

    bool WillHaveEffectOnOwnTileStrongHit(Tile& /*targetOwnTile*/) override { return true; }

    // ---- ITileKillListenMech: Tiles follows kills made by any rule ----
    void OnBeforeTileKill(Tile& tileToKill, bool /*isSilent*/) override
    {
        if (tileToKill.ParentMech() != this)
            return;
        const auto found = std::find(Tiles.begin(), Tiles.end(), &tileToKill);
        if (found != Tiles.end())
            Tiles.erase(found);
    }

    // ---- IProgressionReactMech, ITileMovingListenMech ----
    void ReactOnProgressionPageChanged() override {}
    // Not told (the mech listens for the tracking only).
    void OnTileEnteredActivePage(Tile& /*enteredTile*/) override {}
    void OnTileLeftActivePage(Tile& /*leftTile*/) override {}

    // ---- IParquetCarryMech ----
    Engine::Event<IParquetCarryProcess&, BoardCell&>& CellHitMadeFromParquetCarryProcessEvent() override
    {
        return _cellHitMadeFromParquetCarryProcessEvent;
    }
    Engine::Event<IParquetCarryProcess&>& ParquetCarryProcessStartEvent() override
    {
        return _parquetCarryProcessStartEvent;
    }
    Engine::Event<IParquetCarryProcess&>& ParquetCarryProcessDoneEvent() override
    {
        return _parquetCarryProcessDoneEvent;
    }

    // ---- INearbyPosActionReactMech: the player swaps a boost tile ----
    bool TryPerformNearbyPosAction(BoardCell& fromCell, BoardCell& toCell) override
    {
        BoardCell* initialBoostCell = nullptr;
        if (fromCell.fixedTile && IsOwnTile(*fromCell.fixedTile))
            initialBoostCell = &fromCell;
        else if (toCell.fixedTile && IsOwnTile(*toCell.fixedTile))
            initialBoostCell = &toCell;
        else
            return false;
        _boostSwapProcesses.push_back(std::make_unique<BoostSwapProcess>(fromCell, toCell, *initialBoostCell));
        BoostSwapProcess& boostSwapProc = *_boostSwapProcesses.back();
        _parquetCarryProcessStartEvent.Raise(boostSwapProc);
        _links.StartSwap(fromCell, toCell, [this](SwapProcess& swapProc) { OnSwapProcessDone(swapProc); });
        return true;
    }

    // ---- IBoostTileTriggerActionReactMech: the player taps a boost tile twice ----
    bool TryPerformBoostTriggerAction(BoardCell& cell) override
    {
        if (!cell.fixedTile || !IsOwnTile(*cell.fixedTile))
            return false;
        TTile& tile = static_cast<TTile&>(*cell.fixedTile);
        const int tileId = tile.Id();
        TriggerTile(tile, nullptr);
        SpendTurn(tileId);
        return true;
    }

    // ---- IStabilizableMech: unstable while an effect process runs ----
    bool IsStable() const override { return _processes.empty(); }
    bool AllProcessEnded() const { return _processes.empty(); }
    Engine::Event<>& HasBecomeStable() override { return _hasBecomeStable; }
    Engine::Event<>& HasBecomeUnstable() override { return _hasBecomeUnstable; }

    // ---- The firing ----
    // Options (the swap as their cause), a 250 ms lock of the tile's cell,
    // the kill, then the effect with the epicentre included.
    void TriggerTile(TTile& tile, BoostSwapProcess* fromBoostSwapProc)
    {
        BoostEffectOptions* options = GetEffectOptions(tile, fromBoostSwapProc);
        if (!options)
            return;
        if (BoardCell* cell = tile.fixedCell)
            api->AddTemporaryCellLock(*cell, TRIGGER_CELL_LOCK_TIME);
        KillTile(tile);
        options->SetEpicenterIncludedInProcess();
        TriggerBoostEffect(*options);
    }

    // Kills a tile the mech still owns and counts it for the boost tile goal,
    // whatever caused the kill; a tile killed already is left alone.
    void KillTile(TTile& tile)
    {
        if (std::find(Tiles.begin(), Tiles.end(), &tile) == Tiles.end())
            return;
        OnTileKill(tile);
        api->KillTile(tile, false);
        _links.CountGoalAction(Id());
    }

    // Called by a derived process when it has finished, exactly once.
    void OnWaveProcessDone(TProcess& process)
    {
        const auto found = std::find(_processes.begin(), _processes.end(), &process);
        if (found == _processes.end())
            throw Match3Core::M3Exception(*this, "effect process is not running!");
        _processes.erase(found);
        HandleOnWaveProcessDone(process);
        process.Release();
        if (_processes.empty())
            _hasBecomeStable.Raise();
    }

    // The parquet floor's cell hit, then the observers'; called before the hit.
    void CellHitEventInvokeFromProcess(TProcess& proc, BoardCell& cell)
    {
        _cellHitMadeFromParquetCarryProcessEvent.Raise(proc, cell);
        CellHitMadeEvent.Raise(cell);
    }

    // A turn for a firing of the player's, named by the boost tile.
    void SpendTurn(int boostTileId) { _links.SpendTurn(boostTileId); }

    // For the derived mechs' processes.
    MechApi& Api() const { return *api; }
    HitMech& GetHitMech() const { return _links.RequireHit(); }

    // The mech's boost tiles that exist, in creation order.
    std::vector<TTile*> Tiles;
    // Every cell one of the mech's effect processes hits.
    Engine::Event<BoardCell&> CellHitMadeEvent;

protected:
    // ---- Overridable operations ----
    // Starts the effect; empty here.
    virtual void TriggerEffect(TEffectOptions& /*effectOptions*/) {}
    // Just before one of the mech's tiles is killed through KillTile.
    virtual void OnTileKill(TTile& /*tile*/) {}
    // An effect process has ended.
    virtual void HandleOnWaveProcessDone(TProcess& process) { _parquetCarryProcessDoneEvent.Raise(process); }
    // Right after a derived mech appended a new process to _processes.
    virtual void OnStartNewProcess(TProcess& proc)
    {
        _hasBecomeUnstable.Raise();
        _parquetCarryProcessStartEvent.Raise(proc);
    }
    // A new tile of the mech from the round's pool, colourless, listed in Tiles.
    virtual TTile& CreateConcreteTile()
    {
        TTile& tile = api->CreateTile<TTile>(this, TilePool_(), false, false, 0);
        Tiles.push_back(&tile);
        return tile;
    }

    // The end of a swap started by TryPerformNearbyPosAction: the tiles have
    // passed each other and are unfixed. The boost tile's cell stays locked
    // and the tile hit-locked until it fires, 100 ms later.
    virtual void OnSwapProcessDone(SwapProcess& swapProc)
    {
        BoostSwapProcess* boostSwapProc = GetBoostSwapProcess(swapProc);
        if (!boostSwapProc)
            throw Match3Core::M3Exception(*this, "boost swap process not found!");
        const bool boostMovedToFromCell = swapProc.toTile && IsOwnTile(*swapProc.toTile);
        Tile* boostTile = boostMovedToFromCell ? swapProc.toTile : swapProc.fromTile;
        Tile* otherTile = boostMovedToFromCell ? swapProc.fromTile : swapProc.toTile;
        BoardCell& boostCell = boostMovedToFromCell ? *swapProc.fromCell : *swapProc.toCell;
        BoardCell& otherCell = boostMovedToFromCell ? *swapProc.toCell : *swapProc.fromCell;
        if (!boostTile || !IsOwnTile(*boostTile)) {
            // The boost tile was killed on the way: nothing fires, no turn.
            if (otherTile)
                api->FixTileInCell(*otherTile, otherCell, false);
            FinalizeBoostSwapProcess(*boostSwapProc);
            return;
        }
        api->AddCellLock(boostCell);
        SpendTurn(boostTile->Id());
        ApplyBoostSwapProcessEffects(*boostSwapProc);
        if (otherTile)
            api->FixTileInCell(*otherTile, otherCell, false);
        api->FixTileInCell(*boostTile, boostCell, false);
        boostSwapProc->boostTile = boostTile;
        boostSwapProc->boostTileCell = &boostCell;
        _links.AddTileHitLock(*boostTile);
        api->ScheduleAction(SWAP_TRIGGER_DELAY, [this, boostSwapProc] { UnlockCellAndTriggerTile(*boostSwapProc); });
    }

    // The swap that moves the cells' tiles, as this mech started it.
    BoostSwapProcess* GetBoostSwapProcess(const SwapProcess& swapProc) const
    {
        for (const auto& boostSwapProc : _boostSwapProcesses)
            if (boostSwapProc->fromCell == swapProc.fromCell && boostSwapProc->toCell == swapProc.toCell)
                return boostSwapProc.get();
        return nullptr;
    }

    // The boost tile carries the floor into the cell it moved into.
    void ApplyBoostSwapProcessEffects(BoostSwapProcess& boostSwapProc)
    {
        if (BoardCell* cell = boostSwapProc.GetInitialOtherCell())
            _cellHitMadeFromParquetCarryProcessEvent.Raise(boostSwapProc, *cell);
    }

    void UnlockCellAndTriggerTile(BoostSwapProcess& boostSwapProc)
    {
        // A rule may have killed the tile meanwhile: only the cell lock is left to undo.
        Tile* boostTile = boostSwapProc.boostTile.Get();
        if (boostTile && IsOwnTile(*boostTile)) {
            _links.RemoveTileHitLock(*boostTile);
            TriggerTile(static_cast<TTile&>(*boostTile), &boostSwapProc);
        }
        if (BoardCell* cell = boostSwapProc.boostTileCell)
            api->RemoveCellLock(*cell);
        FinalizeBoostSwapProcess(boostSwapProc);
    }

    void FinalizeBoostSwapProcess(BoostSwapProcess& boostSwapProc)
    {
        const auto found = std::find_if(_boostSwapProcesses.begin(), _boostSwapProcesses.end(),
                                        [&boostSwapProc](const std::unique_ptr<BoostSwapProcess>& listed) {
                                            return listed.get() == &boostSwapProc;
                                        });
        if (found == _boostSwapProcesses.end())
            return;
        std::unique_ptr<BoostSwapProcess> owned = std::move(*found);
        _boostSwapProcesses.erase(found);
        _parquetCarryProcessDoneEvent.Raise(*owned);
    }

    // A tile of this mech's kind that it still owns.
    bool IsOwnTile(const Tile& tile) const
    {
        return tile.ParentMech() == this && Match3Core::M3DownCast<const TTile>(&tile) != nullptr;
    }

    TilePool& TilePool_() const { return api->RoundShared<TilePool>(TILE_POOL_SIZE); }
    EffectOptionsPool& EffectOptionsPool_() const { return api->RoundShared<EffectOptionsPool>(EFFECT_OPTIONS_POOL_SIZE); }

    const BoostTileMechLinks& Links() const { return _links; }

    // The round's boost tile goal mech, or none without such a goal.
    BoostTileGoalMech* _boostTileGoalMech = nullptr;
    // The effect processes now running, in start order.
    std::vector<TProcess*> _processes;
    // The swaps of one of this mech's tiles now running.
    std::vector<std::unique_ptr<BoostSwapProcess>> _boostSwapProcesses;
    BoostTileGenerationSource _defaultTileGenerationSource;

private:
    // The options handed out and not yet back: the mech keeps them, so a
    // record a caller never returns is not lost.
    TEffectOptions& TakeEffectOptions()
    {
        _issuedEffectOptions.push_back(EffectOptionsPool_().GetItem());
        return *_issuedEffectOptions.back();
    }

    using BoostKeptLists = Match3Core::RoundKeptBuffers<BaseBoostTileMech, std::vector<TTile*>, std::vector<TProcess*>,
                                                        std::vector<std::unique_ptr<BoostSwapProcess>>,
                                                        std::vector<std::unique_ptr<TEffectOptions>>>;

    BoostTileMechLinks _links;
    std::vector<std::unique_ptr<TEffectOptions>> _issuedEffectOptions;
    Engine::Event<> _hasBecomeStable;
    Engine::Event<> _hasBecomeUnstable;
    Engine::Event<IParquetCarryProcess&, BoardCell&> _cellHitMadeFromParquetCarryProcessEvent;
    Engine::Event<IParquetCarryProcess&> _parquetCarryProcessStartEvent;
    Engine::Event<IParquetCarryProcess&> _parquetCarryProcessDoneEvent;
};

} // namespace Norvellan::Match3
