/*
 * Drives a round's playback and builds replays from a running round. Load takes the mode and
 * replay from the level, Start finds the input mech, and from then on the controller reports the
 * next recorded time and feeds the actions due at it. When the log runs out, the mode falls back
 * to Record and the round continues on live input. The input mech pointer doubles as the sign that
 * the round has started, in both modes.
 */
#include "Engines/Match3Core/Replays/BaseReplayController.h"

#include "Engines/Match3Core/Models/BaseLevelRound.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/Mechs/Input/IBaseInputMech.h"
#include "Engines/Match3Core/Replays/BaseReplay.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3Core {

void BaseReplayController::Load(BaseLevel& level)
{
    ++_generation;
    _loadedLevel = &level;
    _mode = level.Replay().Mode();
    if (_mode == ReplayMode::Record)
        return;

    // The shared pointer is stored before the raw log pointer is taken from it, because it keeps
    // that log alive.
    _playbackReplay = level.Replay().SharedReplayForPlayback();
    if (!_playbackReplay)
        throw M3Exception(*this, "replay for playback required!");
    _playbackReplay->ExportDataToLevel(level);
    _playbackInputActionLogItems = &_playbackReplay->inputActionLogItems;
    _playbackInputActionLogItemsCount = _playbackInputActionLogItems->size();
    _nextPlaybackActionIndex = 0;

    // Sent before the empty-log check, so listeners hear the start before the finish even when
    // there is nothing to play.
    _levelRound.baseListeners.Notify(&IBaseLevelRoundListener::OnLevelRoundReplayPlaybackStarted);

    if (_playbackInputActionLogItemsCount == 0)
        FinishPlayback();
    else
        _nextPlaybackActionTime = (*_playbackInputActionLogItems)[0].time;
}

void BaseReplayController::Start()
{
    _inputMech = _levelRound.FindMech<IBaseInputMech>();
    if (!_inputMech)
        throw M3Exception(*this, "mech of IBaseInputMech type required!");
}

int BaseReplayController::GetNearestPlaybackActionTimeStamp() const
{
    // Nothing is fed before the round has started (a load that failed
    // leaves it so) or after it was cleared, whatever the mode says.
    if (_mode != ReplayMode::Playback || !_playbackInputActionLogItems || !_inputMech)
        return NO_ACTION_TIME_STAMP;
    // Recorded times never go backwards; a text that says otherwise has its
    // late action fed now rather than turning the round's clock back.
    const int now = _levelRound.PassedTime();
    return _nextPlaybackActionTime < now ? now : _nextPlaybackActionTime;
}

void BaseReplayController::TriggerNearestPlaybackActions()
{
    if (_mode != ReplayMode::Playback || !_playbackInputActionLogItems || !_inputMech)
        return;
    const std::vector<BaseInputActionLogItem>* log = _playbackInputActionLogItems;
    // The recorded time, not the raised one that GetNearestPlaybackActionTimeStamp may answer,
    // since it is compared with the log's own times below.
    const int time = _nextPlaybackActionTime;
    const unsigned generation = _generation;
    for (;;) {
        if (_nextPlaybackActionIndex >= log->size()) {
            FinishPlayback();
            return;
        }
        // An item without an action is passed over, but the index still moves past it.
        if (const auto& action = (*log)[_nextPlaybackActionIndex].action)
            _inputMech->TryTriggerAction(action);
        // An action may end the round (and clear this controller) as it runs.
        if (_generation != generation || _mode != ReplayMode::Playback)
            return;
        ++_nextPlaybackActionIndex;
        if (_nextPlaybackActionIndex >= _playbackInputActionLogItemsCount
            || _nextPlaybackActionIndex >= log->size()) {
            FinishPlayback();
            return;
        }
        _nextPlaybackActionTime = (*log)[_nextPlaybackActionIndex].time;
        // With times 5, 5, 9 one call feeds the first two actions and returns with 9 as the next
        // time.
        if (_nextPlaybackActionTime != time)
            return;
    }
}

void BaseReplayController::FinishPlayback()
{
    // Mode and time change before the listeners are told, so one that asks IsPlaybackMode already
    // gets false.
    _mode = ReplayMode::Record;
    _nextPlaybackActionTime = NO_ACTION_TIME_STAMP;
    _levelRound.baseListeners.Notify(&IBaseLevelRoundListener::OnLevelRoundReplayPlaybackFinished);
}

void BaseReplayController::Clear()
{
    ++_generation;
    _inputMech = nullptr;
    _loadedLevel = nullptr;
    _playbackInputActionLogItems = nullptr;
    _playbackReplay.reset();
    _playbackInputActionLogItemsCount = 0;
    _nextPlaybackActionIndex = 0;
}

void BaseReplayController::GetReplay(BaseReplay& outputReplay) const
{
    // Cleared before the check, so a round that has not started yields an empty replay and not the
    // output's old content.
    outputReplay.Clear();
    if (!_inputMech || !_loadedLevel)
        return;
    outputReplay.ImportDataFromLevel(*_loadedLevel);
    outputReplay.inputActionLogItems = _inputMech->GetActionLogItems();
}

} // namespace Norvellan::Match3Core
