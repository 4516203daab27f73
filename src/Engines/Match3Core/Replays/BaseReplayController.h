#pragma once

#include "Engines/Match3Core/Models/Mechs/Input/BaseInputAction.h"
#include "Engines/Match3Core/Replays/BaseLevelReplay.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Norvellan::Match3Core {

class BaseLevel;
class BaseLevelRound;
class BaseReplay;
class IBaseInputMech;

// Records or plays back a round's input; one per round, called only by it.
// While recording it does nothing itself (the input mech logs every accepted
// action) and builds a replay on request. While playing back it answers the
// time of the next recorded action and, when the round's clock reaches it,
// feeds the recorded actions of that time to the input mech as live input.
class BaseReplayController {
public:
    static constexpr int NO_ACTION_TIME_STAMP = 2147483647;

    explicit BaseReplayController(BaseLevelRound& levelRound) : _levelRound(levelRound) {}
    BaseReplayController(const BaseReplayController&) = delete;
    BaseReplayController& operator=(const BaseReplayController&) = delete;

    // First step of the round's Load: the mode from the level's binding; for
    // playback the replay's seed and tuning go into the level, the listener
    // hears that playback started, and an empty log ends it at once.
    void Load(BaseLevel& level);
    // Finds the round's input mech; after the mechs are loaded, before they start.
    void Start();
    // In playback the time of the next recorded action, else NO_ACTION_TIME_STAMP.
    int GetNearestPlaybackActionTimeStamp() const;
    // Feeds every recorded action of the next time stamp, in log order; the
    // input mech's answer is not looked at, so a refused action is skipped.
    void TriggerNearestPlaybackActions();
    // Back to Record; the listener hears that playback finished.
    void FinishPlayback();
    // Forgets the input mech, the level and the playback log; the mode stays.
    void Clear();
    // Clears the replay, then, once the round has started, fills it from the
    // level and with a copy of the input mech's log.
    void GetReplay(BaseReplay& outputReplay) const;
    bool IsPlaybackMode() const { return _mode == ReplayMode::Playback; }

    std::string GetM3SenderTitle() const { return "ReplayController"; }

private:
    BaseLevelRound& _levelRound;
    IBaseInputMech* _inputMech = nullptr;
    BaseLevel* _loadedLevel = nullptr;
    ReplayMode _mode = ReplayMode::Record;
    std::size_t _nextPlaybackActionIndex = 0;
    // The replay played back, shared with the level's binding so that a
    // binding changed during the round cannot pull the log away.
    std::shared_ptr<const BaseReplay> _playbackReplay;
    // Its log.
    const std::vector<BaseInputActionLogItem>* _playbackInputActionLogItems = nullptr;
    std::size_t _playbackInputActionLogItemsCount = 0;
    int _nextPlaybackActionTime = NO_ACTION_TIME_STAMP;
    // Counts Load and Clear calls, so feeding stops when an action ends the round.
    unsigned _generation = 0;
};

} // namespace Norvellan::Match3Core
