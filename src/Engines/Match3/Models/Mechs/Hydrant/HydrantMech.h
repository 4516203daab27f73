#pragma once

#include "Core/Event.h"
#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Hit/ICellHitReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellLayerReportMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellTileSlotOccupyMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IHinderingMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizableMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IWeakHitSenseMech.h"
#include "Engines/Match3/Models/Mechs/Hydrant/Hydrant.h"
#include "Engines/Match3/Models/Mechs/Hydrant/HydrantWaveProcess.h"
#include "Engines/Match3/Models/Mechs/Parquet/IParquetCarryMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3 {

class HitMech;
class IHydrantMechListener;

// Hydrants: fixed objects that hits, weak ones too, charge. The third charge
// strikes: 875 ms later a wave leaves through every outlet and runs to the
// board's edge hitting every cell it crosses; 850 ms after that the hydrant
// takes charges again. A hydrant is never removed and never a goal.
class HydrantMech final : public Match3Core::BaseApiMech<MechApi>,
                          public ICellTileSlotOccupyMech,
                          public IHinderingMech,
                          public ICellHitReactMech,
                          public IWeakHitSenseMech,
                          public IParquetCarryMech,
                          public IStabilizableMech,
                          public ICellLayerReportMech {
public:
    static constexpr int HIT_REACT_ORDER = -10;
    static constexpr int WAVES_START_DELAY = 875;
    static constexpr int STRIKE_FINISH_DELAY = 850;

    void Load(Match3Core::BaseLevel& level) override;
    // 145 for a hydrant without outlets.
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    // Drops the running waves; their views hear them done, at no cell.
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    // ---- ICellTileSlotOccupyMech: a hydrant is never removed ----
    bool OccupiesCellTileSlot(BoardCell& cell) override { return HasHydrantAtCell(cell); }
    void UnoccupyCellTileSlot(BoardCell& /*cell*/) override {}
    void MarkJetHitCellsForUnoccupyCellTileSlot(IJetHitCellMarker& /*marker*/, BoardCell& /*cell*/) override {}

    // ---- IHinderingMech ----
    void MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& /*marker*/) override {}
    bool WillDamageHindranceOnStrongCellHit(BoardCell& /*cell*/) override { return false; }

    // ---- Hits ----
    int HitReactOrder() const override { return HIT_REACT_ORDER; }
    // An idle hydrant stops the hit and, unless it is hypothetical, takes a
    // charge; a busy one lets it pass.
    void ReactOnCellHit(BoardCell& targetCell, Hit& hit) override;
    void MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker& /*marker*/, BoardCell& /*targetCell*/,
                                                      Hit& /*hypoHit*/) override
    {
    }
    bool WillHaveEffectOnCellStrongHit(BoardCell& targetCell) override { return HasHydrantAtCell(targetCell); }

    // ---- IParquetCarryMech: the waves ----
    Engine::Event<IParquetCarryProcess&, BoardCell&>& CellHitMadeFromParquetCarryProcessEvent() override
    {
        return _cellHitMadeFromParquetCarryProcess;
    }
    Engine::Event<IParquetCarryProcess&>& ParquetCarryProcessStartEvent() override { return _parquetCarryProcessStart; }
    Engine::Event<IParquetCarryProcess&>& ParquetCarryProcessDoneEvent() override { return _parquetCarryProcessDone; }

    // ---- IStabilizableMech: unstable while waves run ----
    bool IsStable() const override { return _processes.empty(); }
    Engine::Event<>& HasBecomeStable() override { return _hasBecomeStable; }
    Engine::Event<>& HasBecomeUnstable() override { return _hasBecomeUnstable; }

    // ---- ICellLayerReportMech: a hydrant's charges ----
    void AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const override;

    bool HasHydrantAtCell(const BoardCell& cell) const { return cell.hydrant != nullptr; }
    Hydrant* GetHydrantAtCell(const BoardCell& cell) const { return cell.hydrant; }
    // In level order.
    const std::vector<std::unique_ptr<Hydrant>>& Hydrants() const { return _hydrants; }
    // The running waves, in start order.
    int RunningWaveCount() const { return static_cast<int>(_processes.size()); }

    Engine::Observers<IHydrantMechListener> listeners;

private:
    friend class HydrantWaveProcess;

    void TriggerHydrant(Hydrant& hydrant);
    void StartHydrantStrike(Hydrant& hydrant);
    void StartHydrantWaves(Hydrant& hydrant);
    void StartHydrantWave(Hydrant& hydrant, Match3Core::GridDir dir);
    void FinishHydrantStrike(Hydrant& hydrant);
    void OnWaveProcessDone(HydrantWaveProcess& process);
    void ReleaseProcess(std::unique_ptr<HydrantWaveProcess> process, BoardCell* endCell);

    std::vector<std::unique_ptr<Hydrant>> _hydrants;
    std::vector<std::unique_ptr<HydrantWaveProcess>> _processes;
    HydrantWaveProcessPool* _pool = nullptr;
    HitMech* _hitMech = nullptr;
    Engine::Event<IParquetCarryProcess&, BoardCell&> _cellHitMadeFromParquetCarryProcess;
    Engine::Event<IParquetCarryProcess&> _parquetCarryProcessStart;
    Engine::Event<IParquetCarryProcess&> _parquetCarryProcessDone;
    Engine::Event<> _hasBecomeStable;
    Engine::Event<> _hasBecomeUnstable;
};

} // namespace Norvellan::Match3
