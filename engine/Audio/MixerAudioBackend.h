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

    // The game's clips are 22050 Hz mono: a device opened at their format
    // holds a clip at two bytes a sample (at 44.1 kHz stereo, eight) and
    // mixes a quarter of the samples; the system resamples for the speakers.
    static constexpr int CLIP_FREQUENCY = 22050;

    // Opens the device; false (with LastError) when there is none. The
    // buffer is about 23 ms at the clips' rate.
    bool Open(int frequency = CLIP_FREQUENCY, int channels = 1, int bufferFrames = 512);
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
