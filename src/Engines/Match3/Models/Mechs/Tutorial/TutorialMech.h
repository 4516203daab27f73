#pragma once

#include "Core/Event.h"
#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/IBoostTileTriggerActionBlockMech.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/INearbyPosActionStableAffectMech.h"
#include "Engines/Match3/Models/Mechs/BoostActions/IBoostActionAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IDestabilizationReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizableMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizationReactMech.h"
#include "Engines/Match3/Models/Mechs/MechStartOrder.h"
#include "Engines/Match3/Models/Mechs/Tutorial/AllowedActionsSet.h"
#include "Engines/Match3/Models/Mechs/Tutorial/ITutorialActivityMech.h"
#include "Engines/Match3/Models/Mechs/Tutorial/ITutorialMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"

#include <atomic>
#include <vector>

namespace Norvellan::Match3 {

class InputMech;
class ITutorialMechListener;

// The scripted first moves of a tutorial level. Each step allows only some
// input (a swap between given cells, a tap on a booster in given cells, a
// booster action on given cells); while the allowed move plays out every
// input is forbidden through one input lock, and once the board has settled
// the next step begins. When the steps are used up, or the game aborts the
// tutorial, every restriction is lifted. The mech restricts input only
// through the blocking hooks the input mechs ask; it never moves tiles.
class TutorialMech final : public Match3Core::BaseApiMech<MechApi>,
                           public IStabilizationReactMech,
                           public IBoostTileTriggerActionBlockMech,
                           public IBoostActionAffectMech,
                           public IDestabilizationReactMech,
                           public IStabilizableMech,
                           public INearbyPosActionStableAffectMech,
                           public ITutorialMech,
                           public ITutorialActivityMech {
public:
    static constexpr int STABILIZATION_REACT_ORDER = 50;

    // The game's tutorial switch, copied in by its tutorial controller; while
    // false the mech never starts and ignores stabilisation. Atomic because
    // bot and replay rounds on other threads read it.
    static inline std::atomic<bool> TUTORIAL_ENABLED{true};

    void Load(Match3Core::BaseLevel& level) override;
    int StartOrder() const override { return MechStartOrder::TUTORIAL; }
    void Start() override { TryStart(); }
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    int StabilizationReactOrder() const override { return STABILIZATION_REACT_ORDER; }
    void ReactOnSystemStabilization() override;
    bool TestBlocksBoostTrigger(BoardCell& cell) override;
    bool TestAllowTriggerBoostActionAtCell(const Match3Core::GridCell& pos) override;
    void HandleAllMechDestabilized() override;
    Engine::Event<>& HasBecomeStable() override { return _hasBecomeStable; }
    Engine::Event<>& HasBecomeUnstable() override { return _hasBecomeUnstable; }
    // The tutorial never holds the board unstable.
    bool IsStable() const override { return true; }
    bool BlocksNearbyPosActionWithCellsStably(BoardCell& cell1, BoardCell& cell2) override;
    bool BlocksCellForNearbyPosActionStably(BoardCell& targetCell) override;

    // The game allows the start once the round is ready.
    void AllowStart();
    // Ends the tutorial for the round; the listener is not told.
    void AbortOnCurrentRound();
    // Moves on from a step that only shows something (the view, on a tap).
    void GoToNextCellInputBlockStep(bool suppressEvents);
    bool IsCurrentAllowedActionsSetOnlyHider() const;
    bool IsActive() const override { return _isActive; }
    bool IsReadyForStep() const { return _isActive; }
    bool IsStarted() const { return _isStarted; }
    bool IsForbiddingAll() const { return _forbidAll; }
    int CurrentIndex() const { return _currentIndex; }
    const AllowedActionsSet* CurrentAllowedActionsSet() const { return _currentAllowedActionsSet; }
    const std::vector<AllowedActionsSet>& AllowedActionsSets() const { return _allowedActionsSets; }

    // The restriction comes only from the hooks above; these always allow.
    bool TestAllowsDblTapAction(const Match3Core::GridCell& /*cellPos*/) override { return true; }
    bool TestAllowsNearbyPosAction(BoardCell& /*fromCell*/, BoardCell& /*toCell*/) override { return true; }
    bool TestCellIsGoodForNearbyPosAction(BoardCell& /*fromCell*/) override { return true; }
    bool TestAllowsBoostAction() const { return true; }
    bool TestAllowsBoostAction(const Match3Core::GridCell& /*atPos*/) const { return true; }
    // The skip-tutorial input action ends the tutorial for the round, as the
    // game's skip does, so a replay of a skipped tutorial plays the same.
    void SkipAll() override
    {
        if (!isDone)
            AbortOnCurrentRound();
    }
    // The tutorial-next-step input action, on a hider-only step of an
    // active tutorial whose move is not playing out.
    bool TryGoToNextHiderOnlyStep() override;

    // The tutorial has ended in this round (completed or aborted).
    bool isDone = false;
    Engine::Observers<ITutorialMechListener> listeners;

private:
    void TryStart();
    void HandleCellInputBlockStep(int stepIndex, bool suppressEvents);
    // Lets the engine's stabilisation cycle run again without the tutorial.
    void RaiseRestart();
    // Restrictions apply: a step is current and its move has not started.
    bool IsRestricting() const { return _isActive && !_forbidAll && _currentAllowedActionsSet; }
    void ReleaseInputLock();

    InputMech* _inputMech = nullptr;
    std::vector<AllowedActionsSet> _allowedActionsSets;
    const AllowedActionsSet* _currentAllowedActionsSet = nullptr;
    int _currentIndex = -1;
    bool _forbidAll = false;
    bool _isActive = false;
    bool _isStarted = false;
    bool _startAllowed = false;
    Engine::Event<> _hasBecomeStable;
    Engine::Event<> _hasBecomeUnstable;
};

} // namespace Norvellan::Match3
