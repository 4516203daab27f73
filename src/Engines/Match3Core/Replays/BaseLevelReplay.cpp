/*
 * Switches a level's binding to playback, either with a replay handed in or with one decoded from
 * text; both ways end in LoadForPlayback, so replay and mode change together.
 */
#include "Engines/Match3Core/Replays/BaseLevelReplay.h"

#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Replays/BaseReplay.h"

#include <stdexcept>

namespace Norvellan::Match3Core {

void BaseLevelReplay::LoadForPlayback(std::shared_ptr<const BaseReplay> replayForPlayback)
{
    // Checked before any member changes, so a throw leaves the earlier mode and replay in place.
    if (!replayForPlayback)
        throw std::invalid_argument("replayForPlayback");
    _replayForPlayback = std::move(replayForPlayback);
    _mode = ReplayMode::Playback;
}

bool BaseLevelReplay::TryLoadForPlayback(std::string_view replayCodeForPlayback,
                                         BaseReplayDecoder::DecodeErrorType& errorType)
{
    std::unique_ptr<BaseReplay> replay;
    if (!BaseM3::Get().ReplayDecoder().TryCreateReplayFromString(replayCodeForPlayback, replay, errorType))
        return false;
    LoadForPlayback(std::move(replay));
    return true;
}

} // namespace Norvellan::Match3Core
