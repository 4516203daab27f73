#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class EAudioDataLoadState { Unloaded, Loaded };

// A sound asset: interleaved float samples (-1..1) with a channel count and a
// sample rate. "Audio data" is what the playing backend prepares from the
// samples, released by UnloadAudioData and made again when the clip next
// plays. A clip of a file reads its format (channels, rate, length) when
// first used and its samples only when asked for them: a backend that reads
// the file itself holds the clip once, in its own format, and a database of
// many clips costs nothing until they play. Unloading lets the samples go.
// Shared by the databases and sources that use it. Main thread only.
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
    // A clip of a WAV file read when first used; one that can't be read is
    // logged then and plays as silence.
    static std::shared_ptr<AudioClip> FromWavFile(std::string name, std::string path);

    const std::string& Name() const { return _name; }
    int Channels() const;
    int Frequency() const;
    // Sample frames (samples per channel).
    std::size_t FrameCount() const;
    // Seconds.
    float Length() const;
    const std::vector<float>& Samples() const;
    // The file a clip of a file reads; empty for a clip of given samples.
    const std::string& Path() const { return _path; }
    // Unique for the run; backends key their prepared data by it.
    std::uint64_t Id() const { return _id; }

    EAudioDataLoadState LoadState() const { return _loadState; }
    bool LoadAudioData();
    // Releases the backend's data (stopping voices that play it). True when done.
    bool UnloadAudioData();

private:
    // A file clip's format, read on first use; its samples, when asked.
    void ReadFormat() const;
    void ReadSamples() const;

    std::string _name;
    std::string _path; // empty: the samples were given
    mutable std::vector<float> _samples;
    mutable int _channels;
    mutable int _frequency;
    mutable std::size_t _frames = 0;
    mutable bool _formatRead = true;
    mutable bool _samplesRead = true;
    std::uint64_t _id;
    EAudioDataLoadState _loadState = EAudioDataLoadState::Loaded;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

} // namespace Engine
