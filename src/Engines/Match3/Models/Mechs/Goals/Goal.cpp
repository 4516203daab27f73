/*
 * Decides whether one goal is complete from its count, its completion locks and the collected
 * flag. Each change of progress, and the release of the last lock, ends in NotifyDestination,
 * after the fields are updated, so the destination reads the new values. Adding a lock or loading
 * a state tells no one.
 */
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"

#include "Engines/Match3/Models/Mechs/Goals/GoalState.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalDestinationMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3 {

// A Collect goal ignores count and gets COLLECT_TOTAL_COUNT; it completes through
// SetCollectionComplete, not by number.
Goal::Goal(IGoalDestinationMech* destMech, int destSubId, IGoalProvideMech& providerMech, int subId, int count,
           GoalMode mode)
    : DestMech(destMech),
      DestSubId(destSubId),
      ProviderMech(&providerMech),
      SubId(subId),
      Progress(mode == GoalMode::Collect ? COLLECT_TOTAL_COUNT : count, 0, false),
      Mode(mode)
{
}

bool Goal::IsComplete() const
{
    if (_isForcedCompleteForDebug)
        return true;
    if (_completionLockCount != 0)
        return false;
    if (Mode == GoalMode::Collect)
        return _collectionComplete;
    return Progress.IsComplete();
}

void Goal::IncrementCount(int delta)
{
    // Both tests are needed: with 5 of 5 counted and a lock held, IsComplete is false, yet the
    // full count must still refuse a delta. Collect goals keep counting even after completion.
    if (Mode != GoalMode::Collect) {
        if (IsComplete() || Progress.IsComplete())
            return;
    }
    Progress.Increment(delta);
    NotifyDestination();
}

void Goal::SetCount(int count)
{
    if (_isForcedCompleteForDebug)
        return;
    Progress.ResetCurrentCount(count);
    NotifyDestination();
}

void Goal::RemoveCompletionLock()
{
    if (_completionLockCount <= 0)
        throw Match3Core::M3Exception(*this, "invalid lock count");
    --_completionLockCount;
    // The count has not moved, but a goal that was full under its locks becomes complete at this
    // moment.
    if (_completionLockCount == 0)
        NotifyDestination();
}

void Goal::SetCollectionComplete()
{
    _collectionComplete = true;
    NotifyDestination();
}

void Goal::ForceCompleteForDebug()
{
    if (_isForcedCompleteForDebug)
        return;
    _isForcedCompleteForDebug = true;
    Progress.SetComplete();
    _collectionComplete = true;
    NotifyDestination();
}

// The debug flag is not part of the state, so a forced goal stays complete after LoadState.
void Goal::SaveState(GoalState& state) const
{
    state.completionLockCount = _completionLockCount;
    state.collectionComplete = _collectionComplete;
    Progress.SaveState(state.progress);
}

void Goal::LoadState(const GoalState& state)
{
    _completionLockCount = state.completionLockCount;
    _collectionComplete = state.collectionComplete;
    Progress.LoadState(state.progress);
}

std::string Goal::ToString() const
{
    const int providerId = ProviderMech ? ProviderMech->Id() : 0;
    return "goal(" + std::to_string(providerId) + ":" + std::to_string(SubId) + ")";
}

void Goal::NotifyDestination()
{
    if (DestMech)
        DestMech->OnGoalProgressChanged(*this);
}

} // namespace Norvellan::Match3
