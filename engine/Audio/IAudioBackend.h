#pragma once

#include <cstdint>

namespace Engine {

class AudioClip;

// One playing instance of a clip. 0 names none; ids are never reused in a run,
// so a voice of a closed backend is simply unknown to the next one.
using VoiceId = std::uint64_t;

// What plays the sound: a silent stand-in or a real device.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    virtual const char* Name() const = 0;
    // Starts the clip; 0 when it could not be started.
    virtual VoiceId Play(const AudioClip& clip, float volume, float pitch, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    // Quiets every voice, those started meanwhile too, until unmuted; each
    // keeps playing and its own volume.
    virtual void SetMuted(bool muted) = 0;
    // Started, not stopped and not yet at the end of a non-looping clip.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Drops what was prepared for the clip, stopping the voices that play it.
    virtual void ReleaseClip(const AudioClip& clip) = 0;
};

} // namespace Engine
