#pragma once

namespace Norvellan::Match3Core {

// The host's listener of replay playback; the replay controller calls it.
class IBaseLevelRoundListener {
public:
    virtual ~IBaseLevelRoundListener() = default;
    virtual void OnLevelRoundReplayPlaybackStarted() = 0;
    virtual void OnLevelRoundReplayPlaybackFinished() = 0;
};

} // namespace Norvellan::Match3Core
