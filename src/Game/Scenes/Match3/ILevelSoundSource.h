#pragma once

#include "CommonCore/Audio/AudioController.h"

#include <string>

namespace Norvellan::Game {

// One audio source of the scene's level sound pool; the audio module backs
// it with a real source.
class ILevelSoundSource {
public:
    virtual ~ILevelSoundSource() = default;

    virtual bool IsPlaying() const = 0;
    // The clip it plays or last played.
    virtual const std::string& ClipName() const = 0;
    // Seconds into the clip.
    virtual float PlaybackTime() const = 0;
    // Replaces whatever the source plays.
    virtual void Play(const std::string& clipName, float volume, bool loop, Core::AudioController::EType type,
                      float pitch) = 0;
};

} // namespace Norvellan::Game
