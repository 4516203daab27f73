/*
 * Brings a round to its end and reports the reason to the listeners once. Spending the last turn
 * leads from OnTurnSpend through StartOutOfTurnsCheck to ReactOnSystemStabilization, which asks
 * for a prolong decision, and the answer arrives in HandleProlongDecisionReceived. The end of
 * magic time, a failed shuffle and a manual exit take their own input lock and go straight to
 * Finish. Load has to run before Start, since Start subscribes to the input mech that Load found.
 */
#include "Engines/Match3/Models/Mechs/Finish/FinishMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/FailProlong/FailProlongMech.h"
#include "Engines/Match3/Models/Mechs/Finish/FinishMechFinishReason.h"
#include "Engines/Match3/Models/Mechs/Finish/IFinishMechListener.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3/Models/Mechs/MagicTime/IMagicTimeEndNotifyMech.h"
#include "Engines/Match3/Models/Mechs/Shuffle/ShuffleMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"

namespace Norvellan::Match3 {

void FinishMech::Load(Match3Core::BaseLevel& /*level*/)
{
    _isFinished = false;
    _isWaitingForStabilisation = false;
    _isStable = true;
    _holdsOutOfTurnsLock = false;
    _outOfTurnsCheckPending = false;
    _finishReason = nullptr;
    _inputMech = api->FindMech<InputMech>();
    _turnMech = api->FindMech<TurnMech>();
    _goalMech = api->FindMech<GoalMech>();
    _failProlongMech = api->FindMech<FailProlongMech>();
}

// The handlers capture this, so the subscriptions are kept in members that Dispose resets.
void FinishMech::Start()
{
    if ((_shuffleMech = api->FindMech<ShuffleMech>()))
        _shuffleFailed = _shuffleMech->ShuffleFailed().Subscribe([this] { HandleShuffleFailed(); });
    if ((_magicTimeMech = api->FindMech<IMagicTimeEndNotifyMech>()))
        _magicTimeEnded = _magicTimeMech->MagicTimeEnded().Subscribe([this] { HandleMagicTimeEnded(); });
    if (_inputMech)
        _inputLockReleased = _inputMech->InputLockReleased().Subscribe([this] { HandleInputLockReleased(); });
}

void FinishMech::Dispose()
{
    _isWaitingForStabilisation = false;
    _outOfTurnsCheckPending = false;
    _shuffleFailed.Reset();
    _magicTimeEnded.Reset();
    _inputLockReleased.Reset();
    _shuffleMech = nullptr;
    _magicTimeMech = nullptr;
    _inputMech = nullptr;
    EndListeners(listeners);
}

void FinishMech::OnTurnSpend()
{
    if (!TurnsAreUsedUp())
        return;
    if (!IsInputEnabled()) {
        // Our own lock means the check is under way already.
        if (!_holdsOutOfTurnsLock && _finishReason == nullptr)
            _outOfTurnsCheckPending = true;
        return;
    }
    StartOutOfTurnsCheck();
}

void FinishMech::HandleInputLockReleased()
{
    if (!_outOfTurnsCheckPending)
        return;
    // One release uses up the mark. The conditions are tested anew, because turns may have been
    // added or the round may have ended since the mark was set.
    _outOfTurnsCheckPending = false;
    if (_finishReason == nullptr && TurnsAreUsedUp() && IsInputEnabled())
        StartOutOfTurnsCheck();
}

void FinishMech::StartOutOfTurnsCheck()
{
    _outOfTurnsCheckPending = false;
    if (_inputMech)
        _inputMech->AddLockCount();
    _holdsOutOfTurnsLock = true;
    _isWaitingForStabilisation = true;
    // A board already at rest is handled at once; otherwise a later stabilisation does it. The
    // waiting flag has to be set before this call, which returns at once without it.
    if (api->AreAllMechIsStable())
        ReactOnSystemStabilization();
}

void FinishMech::ReactOnSystemStabilization()
{
    if (!_isWaitingForStabilisation)
        return;
    // Cleared first, so that the next stabilisation does not ask for a second decision.
    _isWaitingForStabilisation = false;
    // The last goal fell with the last turn: magic time wins the round, and
    // the input lock stays.
    if (AllRoundGoalsCompleted())
        return;
    _isStable = false;
    // Raised before the request, because the answer can come within the call: without a
    // fail-prolong mech it does, and the handler then raises the stable event.
    _hasBecomeUnstable.Raise();
    if (_failProlongMech)
        _failProlongMech->RequestForProlongDecision([this](bool hasProlonged) { HandleProlongDecisionReceived(hasProlonged); });
    else
        HandleProlongDecisionReceived(false);
}

void FinishMech::HandleProlongDecisionReceived(bool hasProlonged)
{
    // Accepting gives back the one lock taken in StartOutOfTurnsCheck. Declining keeps it, so
    // input stays locked after the loss.
    if (hasProlonged) {
        _holdsOutOfTurnsLock = false;
        if (_inputMech)
            _inputMech->RemoveLockCount();
    } else {
        Finish(FinishMechFinishReason::PlayerLostRound);
    }
    _isStable = true;
    _hasBecomeStable.Raise();
}

void FinishMech::HandleMagicTimeEnded()
{
    if (_inputMech)
        _inputMech->AddLockCount();
    _isFinished = true;
    Finish(FinishMechFinishReason::PlayerWonRound);
}

void FinishMech::HandleShuffleFailed()
{
    if (_inputMech)
        _inputMech->AddLockCount();
    Finish(FinishMechFinishReason::PlayerLostRound);
}

bool FinishMech::AllowsManualExit() const
{
    return !IsEnding() && IsInputEnabled();
}

bool FinishMech::IsEnding() const
{
    // Used-up turns count as an ending even while the prolong offer is open; turns added by an
    // accepted offer make this false again.
    return _isFinished || _finishReason != nullptr || TurnsAreUsedUp() || AllRoundGoalsCompleted();
}

void FinishMech::HandleManualExit()
{
    if (!AllowsManualExit())
        return;
    _isWaitingForStabilisation = false;
    if (_inputMech)
        _inputMech->AddLockCount();
    Finish(FinishMechFinishReason::PlayerQuitRound);
}

void FinishMech::Finish(const FinishMechFinishReason& reason)
{
    if (_finishReason != nullptr)
        return;
    // Stored before the listeners are told, so one that asks for the reason during the call gets
    // it. The pointer stays valid because the reasons are static instances.
    _finishReason = &reason;
    _outOfTurnsCheckPending = false;
    listeners.Notify(&IFinishMechListener::OnLevelRoundFinished, reason);
}

bool FinishMech::IsInputEnabled() const
{
    // Without an input mech input counts as enabled, so the out-of-turns check is not put off.
    return _inputMech == nullptr || _inputMech->IsInputEnabled();
}

bool FinishMech::TurnsAreUsedUp() const
{
    return _turnMech != nullptr && _turnMech->TurnsCountBalance.IsComplete();
}

bool FinishMech::AllRoundGoalsCompleted() const
{
    return _goalMech != nullptr && _goalMech->TestAllRoundGoalsCompleted();
}

} // namespace Norvellan::Match3
