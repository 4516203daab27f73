#pragma once

#include "Audio/IAudioBackend.h"

#include <map>
#include <string>

namespace Engine {

// Plays nothing but keeps every voice's state: a voice of a non-looping clip
// ends once the clip's length (over its pitch) has passed on the App's
// unscaled clock (headless: the stepped frames, never the wall clock), and is
// forgotten when the next voice starts.
class SilentAudioBackend final : public IAudioBackend {
public:
    struct Voice {
        std::uint64_t clipId = 0;
        std::string clipName;
        float length = 0.0f;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool paused = false;
        double startedAt = 0.0; // unscaled time when it (re)started counting
        double playedBefore = 0.0; // seconds played before the last pause
    };

    const char* Name() const override { return "silent"; }
    VoiceId Play(const AudioClip& clip, float volume, float pitch, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetMuted(bool muted) override { _muted = muted; }
    bool IsMuted() const { return _muted; }
    bool IsPlaying(VoiceId voice) const override;
    void ReleaseClip(const AudioClip& clip) override;

    // The voice, or null once stopped or forgotten (tests inspect what would be heard).
    const Voice* FindVoice(VoiceId voice) const;
    std::size_t PlayingCount() const;

private:
    double PlayedSeconds(const Voice& v) const;

    std::map<VoiceId, Voice> _voices;
    bool _muted = false;
};

} // namespace Engine
