#pragma once

#include "Core/Event.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/IBoostTileTriggerActionBlockMech.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/INearbyPosActionReactMech.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/INearbyPosActionTemporaryAffectMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityMovingTemporaryAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hit/ITileHitAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IFixTilesInCellAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizableMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileFixReactMech.h"
#include "Engines/Match3/Models/Mechs/Parquet/IParquetCarryMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Norvellan::Match3 {

class Combo;
class ComboProcess;

// Takes a swap gesture between two boost tiles before any single booster:
// picks the combo of the pair, spends the turn and runs the combo's process.
// While processes run it keeps their cells out of gravity, further gestures
// and booster taps (as each combo decides), lets no tile rest in their start
// cells and reports itself unstable; after the last one it asks the match
// mech to look over the visible board. Running combos are not saved with the
// round state.
class ComboMech final : public Match3Core::BaseApiMech<MechApi>,
                        public IParquetCarryMech,
                        public INearbyPosActionReactMech,
                        public IGravityMovingTemporaryAffectMech,
                        public IBoostTileTriggerActionBlockMech,
                        public IStabilizableMech,
                        public IFixTilesInCellAffectMech,
                        public ITileHitAffectMech,
                        public INearbyPosActionTemporaryAffectMech,
                        public ITileFixReactMech {
public:
    static constexpr int NEARBY_POS_ACTION_REACT_PRIORITY = 100;

    // The seven combos, in the order the pair of tiles is tested.
    ComboMech();
    ~ComboMech() override;

    void Load(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override { return nullptr; }
    void SaveState(Match3Core::BaseMechState& /*state*/) override {}
    void LoadState(const Match3Core::BaseMechState& /*state*/) override {}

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

    int NearbyPosActionReactPriority() const override { return NEARBY_POS_ACTION_REACT_PRIORITY; }
    // True when both cells hold boost tiles and neither is a start cell of a
    // running combo; the combo is then started.
    bool TryPerformNearbyPosAction(BoardCell& fromCell, BoardCell& toCell) override;

    bool BlocksGravityMovingTemporary(Tile& tileToMove, BoardCell& fromCell, BoardCell& toCell) override;
    bool TestBlocksBoostTrigger(BoardCell& cell) override;

    Engine::Event<>& HasBecomeStable() override { return _hasBecomeStable; }
    Engine::Event<>& HasBecomeUnstable() override { return _hasBecomeUnstable; }
    bool IsStable() const override { return _processes.empty(); }

    // No tile rests in a start cell of a running combo.
    bool AllowsFixTilesInCell(BoardCell& targetCell) override;
    bool TestAllowsTileHit(Tile& tile) override;
    bool BlocksNearbyPosActionTemporary(Tile& tileToMove, BoardCell& fromCell, BoardCell& toCell) override;
    bool BlocksNearbyPosActionFromCellTemporary(Tile& tileToMove, BoardCell& fromCell) override;

    void OnTileFixedInCell(Tile& fixedTile, BoardCell& fixedCell) override;

    void StartComboProcess(BoardCell& fromCell, BoardCell& toCell);
    // The first combo that accepts the pair; "combo is not found for boost
    // mech ids: {0} and {1}" when none does.
    Combo& GetComboByStartTileTypes(int tile1MechId, int tile2MechId) const;
    // Reached through the process's SetIsDone.
    void OnComboProcessDone(ComboProcess& process);
    // The combo mech's cell-hit event, raised by a process just before it
    // hits a cell or starts an effect there.
    void BeforeCellHitFromProcessEventInvoke(ComboProcess& process, BoardCell& cell);

    // The combo of that kind (its view sets the listener through it).
    template <class TCombo>
    TCombo& GetCombo() const
    {
        for (const auto& combo : _combos)
            if (auto* typed = dynamic_cast<TCombo*>(combo))
                return *typed;
        throw std::runtime_error("combo not found");
    }

    MechApi& Api() const { return *api; }
    // Running processes of all combos, in start order.
    const std::vector<ComboProcess*>& Processes() const { return _processes; }

private:
    struct ComboSet;
    std::unique_ptr<ComboSet> _comboSet;
    std::array<Combo*, 7> _combos;
    std::vector<ComboProcess*> _processes;
    Engine::Event<> _hasBecomeStable;
    Engine::Event<> _hasBecomeUnstable;
    Engine::Event<IParquetCarryProcess&, BoardCell&> _cellHitMadeFromParquetCarryProcessEvent;
    Engine::Event<IParquetCarryProcess&> _parquetCarryProcessStartEvent;
    Engine::Event<IParquetCarryProcess&> _parquetCarryProcessDoneEvent;
};

} // namespace Norvellan::Match3
