#pragma once

#include "Audio/AudioClip.h"

namespace Engine {
class AudioSource;
}

namespace Norvellan::Helpers {

// The audio-source helpers of the shared extensions. A null source does nothing.
class NVExtensionAudio {
public:
    NVExtensionAudio() = delete;

    // When the clip exists, plays it once on the source at volume 1.
    static void PlaySFX(Engine::AudioSource* source, const Engine::AudioClipPtr& clip);
    // When the clip exists, plays it once at volume, over whatever the source plays.
    static void PlaySFX(Engine::AudioSource* source, const Engine::AudioClipPtr& clip, float volume);
    // Plays the source's own clip once at volume 1, when it has one.
    static void PlaySFX(Engine::AudioSource* source);
    // Makes the clip the source's clip and starts playing it.
    static void PlayMusic(Engine::AudioSource* source, const Engine::AudioClipPtr& clip);
};

} // namespace Norvellan::Helpers
