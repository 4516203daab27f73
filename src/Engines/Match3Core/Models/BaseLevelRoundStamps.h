#pragma once

// The round's stamp loop, for the two places that build it: the round's own
// Update and a host's UpdateUntilWatchedStepEnd, whose watch it inlines.

#include "Engines/Match3Core/Models/BaseLevelRound.h"
#include "Engines/Match3Core/Replays/BaseReplayController.h"

#include <algorithm>
#include <cstdint>

namespace Norvellan::Match3Core {

// Update's watch: none, so the loop asks nothing after a stamp.
struct BaseLevelRoundNoWatch {
    bool operator()() const { return false; }
};

template <class TWatch>
void BaseLevelRound::UpdateUntilWatchedStepEnd(int deltaTime, int stepTime, const TWatch& watch)
{
    RunStamps(deltaTime, stepTime, &watch);
}

inline void BaseLevelRound::AdvanceRegularUpdatesTimeStamp()
{
    _nextRegularUpdatesTimeStamp = _nextRegularUpdatesTimeStamp > MAX_PASSED_TIME - UPDATE_STEP_TIME
                                       ? NO_EVENT_TIME_STAMP
                                       : _nextRegularUpdatesTimeStamp + UPDATE_STEP_TIME;
}

inline void BaseLevelRound::CatchUpRegularUpdatesTimeStamp(int stamp)
{
    const int next = _nextRegularUpdatesTimeStamp;
    if (next >= stamp || next == NO_EVENT_TIME_STAMP)
        return;
    // The first stamp of the same period at or after the given one, as the
    // advances one period at a time would have left it.
    const std::int64_t periods = (static_cast<std::int64_t>(stamp) - next + UPDATE_STEP_TIME - 1) / UPDATE_STEP_TIME;
    const std::int64_t caughtUp = next + periods * UPDATE_STEP_TIME;
    _nextRegularUpdatesTimeStamp = caughtUp > MAX_PASSED_TIME ? NO_EVENT_TIME_STAMP : static_cast<int>(caughtUp);
}

template <class TWatch>
void BaseLevelRound::RunStamps(int deltaTime, int stepTime, const TWatch* watch)
{
    if (deltaTime < 1)
        return;
    const int start = _timeLine.PassedTime();
    const std::int64_t wanted = static_cast<std::int64_t>(start) + deltaTime;
    int target = wanted > MAX_PASSED_TIME ? MAX_PASSED_TIME : static_cast<int>(wanted);
    const std::uint32_t generation = _clearGeneration;
    for (;;) {
        // Read before any of them runs: the order within a stamp is fixed.
        const int taskStamp = _timeLine.GetNearestTaskTimeStamp();
        // Regular stamps where no mech has work are not stopped at; the
        // stamp is caught up below, so one due at this stamp still runs
        // after its tasks, for a mech they gave work.
        const int regularStamp = AnyMechNeedsRegularUpdate() ? _nextRegularUpdatesTimeStamp : NO_EVENT_TIME_STAMP;
        // Only a replay played back feeds actions; the test is a plain read.
        const int actionStamp =
            _replayController->IsPlaybackMode() ? NearestPlaybackActionTimeStamp() : NO_EVENT_TIME_STAMP;
        const int stamp = std::min(taskStamp, std::min(regularStamp, actionStamp));
        if (stamp > target)
            break;
        CatchUpRegularUpdatesTimeStamp(stamp);
        _timeLine.SetPassedTime(stamp);
        if (taskStamp == stamp) {
            _timeLine.ExecuteTasksDueAt(stamp);
            if (generation != _clearGeneration)
                return;
        }
        if (_nextRegularUpdatesTimeStamp == stamp) {
            for (IUpdatableMech* mech : _updatableMechs) {
                if (!mech->NeedsRegularUpdate())
                    continue;
                mech->Update(UPDATE_STEP_TIME);
                if (generation != _clearGeneration)
                    return;
            }
            AdvanceRegularUpdatesTimeStamp();
        }
        if (actionStamp == stamp) {
            TriggerNearestPlaybackActions();
            if (generation != _clearGeneration)
                return;
        }
        if (watch && stamp < target && (*watch)()) {
            // Stamps are later than the start: the stamp's step is the first
            // one at the latest.
            const std::int64_t steps =
                std::max<std::int64_t>(1, (static_cast<std::int64_t>(stamp) - start + stepTime - 1) / stepTime);
            const std::int64_t stepEnd = start + steps * stepTime;
            if (stepEnd < target)
                target = static_cast<int>(stepEnd);
        }
    }
    // Every regular stamp up to the target has passed.
    if (target < MAX_PASSED_TIME)
        CatchUpRegularUpdatesTimeStamp(target + 1);
    else
        _nextRegularUpdatesTimeStamp = NO_EVENT_TIME_STAMP;
    _timeLine.SetPassedTime(target);
}

} // namespace Norvellan::Match3Core
