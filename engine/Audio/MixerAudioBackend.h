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
// no resampling per voice). Every voice keeps HEADROOM of the device's range
// for the others; copies of one clip started together, which add up sample
// for sample, together take no more than one copy of a full-scale clip.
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
    // The share of full scale a voice at volume 1 plays at.
    static constexpr float HEADROOM = 0.5f;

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
    void SetMuted(bool muted) override;
    bool IsPlaying(VoiceId voice) const override;
    void ReleaseClip(const AudioClip& clip) override;

    // The mixer's volume of the voice's channel (0..MIX_MAX_VOLUME); -1 for
    // a voice it no longer plays.
    int DeviceVolume(VoiceId voice) const;

private:
    struct Prepared {
        Mix_Chunk* chunk = nullptr;
        float peak = 1.0f; // its largest sample, of full scale
    };
    struct Voice {
        int channel = -1;
        std::uint64_t clipId = 0;
        double startedAt = 0.0; // the app's unscaled clock: one value a frame
        float volume = 1.0f; // as asked
        float gain = 1.0f; // what of it plays, for the copies started with it
    };

    const Prepared* Prepare(const AudioClip& clip);
    // What of volume a copy started at startedAt plays, beside the copies
    // started with it before the voice before.
    float GainBesideCopies(std::uint64_t clipId, float peak, float volume, double startedAt, VoiceId before) const;
    void RegainCopies(std::uint64_t clipId, double startedAt);
    int ChannelOf(VoiceId voice) const;

    bool _isOpen = false;
    bool _ownsAudioSubsystem = false;
    std::string _lastError;
    bool _deviceIsS16 = true;
    double _togetherSeconds = 0.0; // started within one device buffer: in step
    std::map<std::uint64_t, Prepared> _chunks; // by clip id
    std::vector<VoiceId> _channelVoice; // voice on each mixer channel
    std::map<VoiceId, Voice> _voices;
};

} // namespace Engine
