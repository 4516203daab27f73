#pragma once

#include "Engines/Match3Core/Replays/BaseReplayDecoder.h"

#include <memory>
#include <string_view>

namespace Norvellan::Match3Core {

class BaseReplay;

enum class ReplayMode {
    Record = 0,
    Playback = 1,
};

// A level's replay binding: whether its next round records, or plays back the
// given replay. The binding shares the replay with whoever handed it over; a
// replay decoded by TryLoadForPlayback is held by the binding alone.
class BaseLevelReplay {
public:
    ReplayMode Mode() const { return _mode; }
    // Read only in Playback mode; none at first.
    const BaseReplay* ReplayForPlayback() const { return _replayForPlayback.get(); }
    // The same, shared: a round playing it back keeps it alive.
    const std::shared_ptr<const BaseReplay>& SharedReplayForPlayback() const { return _replayForPlayback; }

    // Record mode; the playback replay is left as it is.
    void LoadForRecord() { _mode = ReplayMode::Record; }
    // A replay is required (std::invalid_argument otherwise).
    void LoadForPlayback(std::shared_ptr<const BaseReplay> replayForPlayback);
    // Decodes the text with the engine object's decoder; on success as
    // LoadForPlayback with the new replay, on failure nothing changes.
    bool TryLoadForPlayback(std::string_view replayCodeForPlayback, BaseReplayDecoder::DecodeErrorType& errorType);
    void Clear()
    {
        _replayForPlayback.reset();
        _mode = ReplayMode::Record;
    }

private:
    ReplayMode _mode = ReplayMode::Record;
    std::shared_ptr<const BaseReplay> _replayForPlayback;
};

} // namespace Norvellan::Match3Core
