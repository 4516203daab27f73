#pragma once

#include "Core/Event.h"
#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Finish/IFinishMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizableMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizationReactMech.h"
#include "Engines/Match3/Models/Mechs/Turns/ITurnReactMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"

namespace Norvellan::Match3 {

class FailProlongMech;
class FinishMechFinishReason;
class GoalMech;
class IFinishMechListener;
class IMagicTimeEndNotifyMech;
class InputMech;
class ShuffleMech;
class TurnMech;

// Decides how a round ends and tells the scene: won when magic time after
// the last goal has ended, lost when the player declines more turns or a
// shuffle finds no playable board, quit when the player leaves. When the
// turns run out it locks input, waits for the board to settle and then asks
// the fail-prolong mech for the player's decision, holding the stabilisation
// cycle until the answer comes. Every way to the end holds an input lock.
//
// An out-of-turns check that finds input locked by someone else (a shuffle,
// a page switch, the tutorial) as the last turn is spent is not dropped: it
// runs when the input lock is released.
class FinishMech final : public Match3Core::BaseApiMech<MechApi>,
                         public IStabilizationReactMech,
                         public ITurnReactMech,
                         public IStabilizableMech,
                         public IFinishMech {
public:
    static constexpr int STABILIZATION_REACT_ORDER = 20;

    void Load(Match3Core::BaseLevel& level) override;
    // Subscribes to the shuffle's failure, the end of magic time and the
    // release of the input lock.
    void Start() override;
    void Dispose() override;
    // The flags are not saved (snapshots are taken at rest).
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override { return nullptr; }
    void SaveState(Match3Core::BaseMechState&) override {}
    void LoadState(const Match3Core::BaseMechState&) override {}

    int StabilizationReactOrder() const override { return STABILIZATION_REACT_ORDER; }
    void ReactOnSystemStabilization() override;
    void OnTurnSpend() override;

    bool IsStable() const override { return _isStable; }
    Engine::Event<>& HasBecomeStable() override { return _hasBecomeStable; }
    Engine::Event<>& HasBecomeUnstable() override { return _hasBecomeUnstable; }

    // Nothing once won, while input is locked, when the turns are used up or
    // every round goal is complete.
    void HandleManualExit() override;
    bool AllowsManualExit() const override;
    // The round is on its way to its own end (finished, out of turns, every
    // goal complete): a manual exit is refused for that, lock or no lock.
    bool IsEnding() const;
    void HandleShuffleFailed();
    void HandleMagicTimeEnded();
    void HandleProlongDecisionReceived(bool hasProlonged);
    // The input mech's lock went back to zero.
    void HandleInputLockReleased();

    // How the round ended, or null while it goes on.
    const FinishMechFinishReason* RoundFinishReason() const { return _finishReason; }

    Engine::Observers<IFinishMechListener> listeners;

private:
    bool IsInputEnabled() const;
    bool TurnsAreUsedUp() const;
    bool AllRoundGoalsCompleted() const;
    void StartOutOfTurnsCheck();
    // The round's end is told once; a later report (a shuffle failing after a
    // declined offer, say) is dropped.
    void Finish(const FinishMechFinishReason& reason);

    InputMech* _inputMech = nullptr;
    TurnMech* _turnMech = nullptr;
    GoalMech* _goalMech = nullptr;
    FailProlongMech* _failProlongMech = nullptr;
    ShuffleMech* _shuffleMech = nullptr;
    IMagicTimeEndNotifyMech* _magicTimeMech = nullptr;
    Engine::EventSubscription _shuffleFailed;
    Engine::EventSubscription _magicTimeEnded;
    Engine::EventSubscription _inputLockReleased;

    Engine::Event<> _hasBecomeStable;
    Engine::Event<> _hasBecomeUnstable;
    const FinishMechFinishReason* _finishReason = nullptr;
    bool _isFinished = false;
    bool _isWaitingForStabilisation = false;
    bool _isStable = true;
    // The input lock of a running out-of-turns check, until a continuation is accepted.
    bool _holdsOutOfTurnsLock = false;
    // The last turn was spent under someone else's input lock.
    bool _outOfTurnsCheckPending = false;
};

} // namespace Norvellan::Match3
