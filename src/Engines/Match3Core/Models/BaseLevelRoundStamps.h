#pragma once

// The round's stamp loop, for the two places that build it: the round's own
// Update and a host's UpdateUntilWatchedStepEnd, whose watch it inlines.

#include "Engines/Match3Core/Models/BaseLevelRound.h"
#include "Engines/Match3Core/Replays/BaseReplayController.h"
#include "Engines/Match3Core/Utils/M3CrossChecks.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>
#include <cstdint>
#include <string>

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

// Development builds keep the regular stamp as each stamp would have left it
// and compare, and read the replay's mode at every stamp.
inline constexpr bool CROSS_CHECK_STAMP_LOOP_SHORTCUTS = Match3Core::CROSS_CHECKS;

inline int BaseLevelRound::AdvancedRegularStamp(int next)
{
    return next > MAX_PASSED_TIME - UPDATE_STEP_TIME ? NO_EVENT_TIME_STAMP : next + UPDATE_STEP_TIME;
}

inline int BaseLevelRound::CaughtUpRegularStamp(int next, int stamp)
{
    if (next >= stamp || next == NO_EVENT_TIME_STAMP)
        return next;
    // The first stamp of the same period at or after the given one, as the
    // advances one period at a time would have left it.
    const std::int64_t periods = (static_cast<std::int64_t>(stamp) - next + UPDATE_STEP_TIME - 1) / UPDATE_STEP_TIME;
    const std::int64_t caughtUp = next + periods * UPDATE_STEP_TIME;
    return caughtUp > MAX_PASSED_TIME ? NO_EVENT_TIME_STAMP : static_cast<int>(caughtUp);
}

inline void BaseLevelRound::AdvanceRegularUpdatesTimeStamp()
{
    _nextRegularUpdatesTimeStamp = AdvancedRegularStamp(_nextRegularUpdatesTimeStamp);
}

inline void BaseLevelRound::CatchUpRegularUpdatesTimeStamp(int stamp)
{
    _nextRegularUpdatesTimeStamp = CaughtUpRegularStamp(_nextRegularUpdatesTimeStamp, stamp);
}

inline void BaseLevelRound::CatchUpClearedRoundsRegularStamp(int stamp)
{
    // A round loaded again inside the task or action that cleared it keeps
    // the stamp its load set.
    if (_mechs.empty())
        CatchUpRegularUpdatesTimeStamp(stamp);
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
    // Only a replay played back feeds actions, and only the actions fed end
    // the playback (a load, which starts one, needs the round cleared first).
    bool playback = _replayController->IsPlaybackMode();
    // While no mech needs regular updates the regular stamp is left behind
    // the stamps passed: it is caught up where a mech needs one, before a
    // return and at the end, to what each stamp passed would have left.
    bool regularLags = false;
    // What each stamp would have left, in development builds.
    [[maybe_unused]] int checkedRegular = _nextRegularUpdatesTimeStamp;
    for (;;) {
        if constexpr (CROSS_CHECK_STAMP_LOOP_SHORTCUTS) {
            if (playback != _replayController->IsPlaybackMode())
                throw M3Exception(*this, "the replay's mode changed inside the stamp loop!");
        }
        // Read before any of them runs: the order within a stamp is fixed.
        const int taskStamp = _timeLine.GetNearestTaskTimeStamp();
        int regularStamp = NO_EVENT_TIME_STAMP;
        if (AnyMechNeedsRegularUpdate()) {
            if (regularLags) {
                CatchUpRegularUpdatesTimeStamp(_timeLine.PassedTime() + 1);
                regularLags = false;
            }
            regularStamp = _nextRegularUpdatesTimeStamp;
        }
        const int actionStamp = playback ? NearestPlaybackActionTimeStamp() : NO_EVENT_TIME_STAMP;
        const int stamp = std::min(taskStamp, std::min(regularStamp, actionStamp));
        if (stamp > target)
            break;
        if constexpr (CROSS_CHECK_STAMP_LOOP_SHORTCUTS)
            checkedRegular = CaughtUpRegularStamp(checkedRegular, stamp);
        _timeLine.SetPassedTime(stamp);
        if (taskStamp == stamp) {
            _timeLine.ExecuteTasksDueAt(stamp);
            if (generation != _clearGeneration) {
                CatchUpClearedRoundsRegularStamp(stamp);
                return;
            }
        }
        // A regular stamp the tasks meet still runs after them, for a mech
        // they gave work; with none awake it is passed over.
        if (AnyMechNeedsRegularUpdate()) {
            CatchUpRegularUpdatesTimeStamp(stamp);
            regularLags = false;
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
        } else {
            regularLags = true;
        }
        if constexpr (CROSS_CHECK_STAMP_LOOP_SHORTCUTS) {
            if (checkedRegular == stamp)
                checkedRegular = AdvancedRegularStamp(checkedRegular);
            const int regular = regularLags ? CaughtUpRegularStamp(_nextRegularUpdatesTimeStamp, stamp + 1)
                                            : _nextRegularUpdatesTimeStamp;
            if (regular != checkedRegular)
                throw M3Exception(*this, "the regular stamp left behind does not catch up to the passed one!",
                                  "stamp " + std::to_string(stamp) + ", regular " + std::to_string(regular)
                                      + ", expected " + std::to_string(checkedRegular));
        }
        if (actionStamp == stamp) {
            TriggerNearestPlaybackActions();
            if (generation != _clearGeneration) {
                if (regularLags)
                    CatchUpClearedRoundsRegularStamp(stamp + 1);
                return;
            }
            playback = _replayController->IsPlaybackMode();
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
