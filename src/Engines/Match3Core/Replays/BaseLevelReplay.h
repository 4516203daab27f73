#pragma once

namespace Norvellan::Match3Core {

class BaseReplay;

enum class ReplayMode {
    Record = 0,
    Playback = 1,
};

// A level's replay binding: whether its next round records, or plays back the
// given replay. The replay to play back is the caller's; the binding only
// refers to it.
class BaseLevelReplay {
public:
    ReplayMode Mode() const { return _mode; }
    const BaseReplay* ReplayForPlayback() const { return _replayForPlayback; }

    // Record mode; the playback replay is left as it is.
    void LoadForRecord() { _mode = ReplayMode::Record; }
    void LoadForPlayback(const BaseReplay& replayForPlayback)
    {
        _replayForPlayback = &replayForPlayback;
        _mode = ReplayMode::Playback;
    }
    void Clear()
    {
        _replayForPlayback = nullptr;
        _mode = ReplayMode::Record;
    }

private:
    ReplayMode _mode = ReplayMode::Record;
    const BaseReplay* _replayForPlayback = nullptr;
};

} // namespace Norvellan::Match3Core
