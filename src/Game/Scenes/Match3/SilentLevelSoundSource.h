#pragma once

#include "Game/Scenes/Match3/ILevelSoundSource.h"

#include <string>

namespace Norvellan::Game {

// A level sound source that plays nothing: for builds and tests without the
// audio module's sources.
class SilentLevelSoundSource final : public ILevelSoundSource {
public:
    bool IsPlaying() const override { return false; }
    const std::string& ClipName() const override { return _clip; }
    float PlaybackTime() const override { return 0.0f; }
    void Play(const std::string& clipName, float, bool, Core::AudioController::EType, float) override
    {
        _clip = clipName;
    }

private:
    std::string _clip;
};

} // namespace Norvellan::Game
