#pragma once

#include "Core/Event.h"
#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/BoostActions/BoostActionType.h"
#include "Engines/Match3/Models/Mechs/BoostActions/IBoostActionMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizableMech.h"
#include "Engines/Match3/Models/Mechs/Parquet/IParquetCarryMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"

#include <map>
#include <memory>
#include <vector>

namespace Norvellan::Match3 {

class GloveAction;
class HammerAction;
class IBoostActionAffectMech;
class IBoostActionMechListener;
class InputMech;
class MaulAction;
class TutorialMech;

// The player's in-level boosters on the board: the hammer, the maul and the
// glove, reached through their input actions. Each use is a delayed strike
// or swap timed to the view's animation, with cell locks that keep the board
// still where the booster lands. No use spends a turn. The mech's own state
// is always stable: the pending strikes are timeline tasks and the locks
// hold the cells.
class BoostActionMech final : public Match3Core::BaseApiMech<MechApi>,
                              public IStabilizableMech,
                              public IParquetCarryMech,
                              public IBoostActionMech {
public:
    BoostActionMech();
    ~BoostActionMech() override;

    void Load(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override { return nullptr; }
    void SaveState(Match3Core::BaseMechState& /*state*/) override {}
    void LoadState(const Match3Core::BaseMechState& /*state*/) override {}

    // Hammer and maul with one position, the glove with two (source,
    // destination); true when the action started. Refused while input is
    // locked, with no position, or with any position off the current page.
    bool TryTriggerBoostActionAtPos(BoostActionType type, std::span<const Match3Core::GridCell> poses) override;
    bool TryTriggerGloveFirstCellAction(const Match3Core::GridCell& pos) override;
    // A board cell that is enabled, not hidden, and that no affect mech closes.
    bool TestTriggerBoostActionAtCellAllowed(const Match3Core::GridCell& pos);
    bool TestBoostActionAllowedByTutorial() const;
    bool TestBoostActionAllowedByTutorial(const Match3Core::GridCell& atPos) const;

    bool IsStable() const override { return true; }
    Engine::Event<>& HasBecomeStable() override { return _hasBecomeStable; }
    Engine::Event<>& HasBecomeUnstable() override { return _hasBecomeUnstable; }

    Engine::Event<IParquetCarryProcess&, BoardCell&>& CellHitMadeFromParquetCarryProcessEvent() override
    {
        return _cellHitMadeFromParquetCarryProcess;
    }
    Engine::Event<IParquetCarryProcess&>& ParquetCarryProcessStartEvent() override
    {
        return _parquetCarryProcessStart;
    }
    Engine::Event<IParquetCarryProcess&>& ParquetCarryProcessDoneEvent() override { return _parquetCarryProcessDone; }
    void DispatchParquetCarryProcessStartEvent(IParquetCarryProcess& process) { _parquetCarryProcessStart.Raise(process); }
    void DispatchParquetCarryProcessDoneEvent(IParquetCarryProcess& process) { _parquetCarryProcessDone.Raise(process); }
    void DispatchCellHitMadeFromParquetCarryProcessEvent(IParquetCarryProcess& process, BoardCell& cell)
    {
        _cellHitMadeFromParquetCarryProcess.Raise(process, cell);
    }

    // Made at load; null before.
    HammerAction* GetHammerAction() const { return _hammerAction.get(); }
    MaulAction* GetMaulAction() const { return _maulAction.get(); }
    GloveAction* GetGloveAction() const { return _gloveAction.get(); }

    MechApi& Api() const { return *api; }

    Engine::Observers<IBoostActionMechListener> listeners;
    // Successful uses of each kind in this round (the level analytics sum
    // and price them).
    std::map<BoostActionType, int> successfulTriggerCountsByType;

private:
    TutorialMech* _tutorialMech = nullptr;
    InputMech* _inputMech = nullptr;
    std::vector<IBoostActionAffectMech*> _boostActionAffectMechs;
    std::unique_ptr<HammerAction> _hammerAction;
    std::unique_ptr<MaulAction> _maulAction;
    std::unique_ptr<GloveAction> _gloveAction;
    Engine::Event<> _hasBecomeStable;
    Engine::Event<> _hasBecomeUnstable;
    Engine::Event<IParquetCarryProcess&, BoardCell&> _cellHitMadeFromParquetCarryProcess;
    Engine::Event<IParquetCarryProcess&> _parquetCarryProcessStart;
    Engine::Event<IParquetCarryProcess&> _parquetCarryProcessDone;
};

} // namespace Norvellan::Match3
