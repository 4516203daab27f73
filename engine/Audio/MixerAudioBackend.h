#pragma once

#include "Audio/IAudioBackend.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace Engine {

// Plays through SDL2_mixer on the default audio device. Clips are converted to
// the device's format when first played. Pitch is not applied (the mixer has
// no resampling per voice).
class MixerAudioBackend final : public IAudioBackend {
public:
    MixerAudioBackend();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // Opens the device; false (with LastError) when there is none.
    bool Open(int frequency = 44100, int channels = 2, int bufferFrames = 1024);
    void Close();
    bool IsOpen() const { return _isOpen; }
    const std::string& LastError() const { return _lastError; }

    const char* Name() const override { return "sdl2_mixer"; }
    VoiceId Play(const AudioClip& clip, float volume, float pitch, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(VoiceId voice, bool paused) override;
    bool IsPlaying(VoiceId voice) const override;
    void ReleaseClip(const AudioClip& clip) override;

private:
    Mix_Chunk* Prepare(const AudioClip& clip);
    int ChannelOf(VoiceId voice) const;

    bool _isOpen = false;
    bool _ownsAudioSubsystem = false;
    std::string _lastError;
    std::map<std::uint64_t, Mix_Chunk*> _chunks; // by clip id
    std::vector<VoiceId> _channelVoice;           // voice on each mixer channel
    std::map<VoiceId, int> _voiceChannel;
};

} // namespace Engine
