#pragma once

#include "Game/Scenes/Match3/ILevelSoundSource.h"

#include <string>

namespace Norvellan::Game {

// A level sound source that plays nothing: for builds and tests without the
// audio module's sources. Having played nothing it has no clip, and keeps no
// copy of the names it is given.
class SilentLevelSoundSource final : public ILevelSoundSource {
public:
    bool IsPlaying() const override { return false; }
    const std::string& ClipName() const override { return _noClip; }
    float PlaybackTime() const override { return 0.0f; }
    void Play(const std::string&, float, bool, Core::AudioController::EType, float) override {}

private:
    const std::string _noClip;
};

} // namespace Norvellan::Game
