#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class EAudioDataLoadState { Unloaded, Loaded };

// A sound asset: interleaved float samples (-1..1) with a channel count and a
// sample rate. The samples are the asset itself; "audio data" is what the
// playing backend prepares from them, released by UnloadAudioData and made
// again when the clip next plays. Shared by the databases and sources that use it.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int channels, int frequency);
    // A mono sine tone (generated clips for tests and placeholders).
    static std::shared_ptr<AudioClip> CreateTone(std::string name, float hertz, float seconds,
        int frequency = 44100, float amplitude = 0.5f);
    // Reads a WAV file; null (logged) when it can't be read.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path, std::string name = {});

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int Frequency() const { return _frequency; }
    // Sample frames (samples per channel).
    std::size_t FrameCount() const;
    // Seconds.
    float Length() const;
    const std::vector<float>& Samples() const { return _samples; }
    // Unique for the run; backends key their prepared data by it.
    std::uint64_t Id() const { return _id; }

    EAudioDataLoadState LoadState() const { return _loadState; }
    bool LoadAudioData();
    // Releases the backend's data (stopping voices that play it). True when done.
    bool UnloadAudioData();

private:
    std::string _name;
    std::vector<float> _samples;
    int _channels;
    int _frequency;
    std::uint64_t _id;
    EAudioDataLoadState _loadState = EAudioDataLoadState::Loaded;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

} // namespace Engine
