#pragma once

#include "Engines/Match3/Models/Mechs/Goals/GoalMode.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <climits>
#include <string>

namespace Norvellan::Match3 {

class IGoalDestinationMech;
class IGoalProvideMech;
struct GoalState;

// One live goal: what a provider's (mech, sub id) pair has achieved against
// the level's count, and who hears about it. A Count or All goal that is
// complete never changes again, so a finished goal cannot be undone by a
// later negative delta.
class Goal {
public:
    // The total of a Collect goal: open-ended.
    static constexpr int COLLECT_TOTAL_COUNT = INT_MAX;

    Goal(IGoalDestinationMech* destMech, int destSubId, IGoalProvideMech& providerMech, int subId, int count,
         GoalMode mode);

    // Forced for debug; else never while a completion lock is held; else the
    // count for Count and All, the provider's word for Collect.
    bool IsComplete() const;

    void IncrementCount(int delta);
    // Nothing in the rules calls it; kept for tools.
    void SetCount(int count);
    void AddCompletionLock() { ++_completionLockCount; }
    // "invalid lock count" below zero; the destination is told when the last
    // lock goes.
    void RemoveCompletionLock();
    void SetCollectionComplete();
    void ForceCompleteForDebug();

    void SaveState(GoalState& state) const;
    // Counts as saved, without any shift and without notification.
    void LoadState(const GoalState& state);

    int CompletionLockCount() const { return _completionLockCount; }
    bool CollectionComplete() const { return _collectionComplete; }

    // "goal(provider:sub id)".
    std::string ToString() const;
    std::string GetM3SenderTitle() const { return ToString(); }

    IGoalDestinationMech* DestMech;
    int DestSubId;
    IGoalProvideMech* ProviderMech;
    int SubId;
    Match3Core::M3CountRelation Progress;
    GoalMode Mode;

private:
    void NotifyDestination();

    bool _isForcedCompleteForDebug = false;
    int _completionLockCount = 0;
    bool _collectionComplete = false;
};

} // namespace Norvellan::Match3
