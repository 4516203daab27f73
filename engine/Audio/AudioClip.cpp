/*
 * Holds sound samples and, for clips made by FromWavFile, reads them on demand. Such a clip starts
 * with just a path; the const getters call ReadFormat or ReadSamples, which fill the mutable
 * fields through ReadWav on first use. Two flags record what has been read, and UnloadAudioData
 * clears them so that the next getter goes back to the file. Clips built from given samples start
 * with both flags set and never read a file.
 */
#include "Audio/AudioClip.h"

#include "Audio/AudioSystem.h"
#include "Core/Log.h"

#include <SDL.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <numbers>

namespace Engine {

namespace {
std::uint64_t NextClipId()
{
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}
} // namespace

// Channel counts below 1 become 1 and rates below 1 become 44100, which keeps the divisions here
// and in Length() away from zero. Six samples on two channels make three frames.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : _name(std::move(name)), _samples(std::move(samples)), _channels(channels < 1 ? 1 : channels),
      _frequency(frequency < 1 ? 44100 : frequency), _frames(_samples.size() / static_cast<std::size_t>(_channels)),
      _id(NextClipId())
{
}

AudioClip::~AudioClip() { AudioSystem::ReleaseClip(*this); }

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels, int frequency)
{
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::CreateTone(std::string name, float hertz, float seconds, int frequency,
    float amplitude)
{
    std::size_t frames = seconds > 0.0f ? static_cast<std::size_t>(seconds * static_cast<float>(frequency)) : 0;
    std::vector<float> samples(frames);
    // The phase advance per frame: 441 Hz at a rate of 44100 gives one cycle every 100 frames.
    const double step = 2.0 * std::numbers::pi * static_cast<double>(hertz) / static_cast<double>(frequency);
    for (std::size_t i = 0; i < frames; ++i)
        samples[i] = amplitude * static_cast<float>(std::sin(step * static_cast<double>(i)));
    return Create(std::move(name), std::move(samples), 1, frequency);
}

namespace {

// The file's channels, rate and sample frames and, when asked, its samples as
// floats; false (logged) when it can't be read.
bool ReadWav(const std::string& path, int& channels, int& frequency, std::size_t& frames, std::vector<float>* samples)
{
    SDL_AudioSpec wavFormat;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &wavFormat, &buffer, &length)) {
        Log::Warning("Can't read audio file " + path + ": " + SDL_GetError());
        return false;
    }
    channels = wavFormat.channels < 1 ? 1 : wavFormat.channels;
    frequency = wavFormat.freq;
    // Bytes in one sample frame: 16-bit stereo takes 4, so 4000 bytes of data hold 1000 frames.
    const auto frameBytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(wavFormat.format) / 8) * static_cast<std::size_t>(channels);
    frames = frameBytes ? length / frameBytes : 0;
    if (!samples) {
        SDL_FreeWAV(buffer);
        return true;
    }
    SDL_AudioCVT cvt;
    // Source and target differ in sample format alone; channel count and rate pass through
    // unchanged.
    if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS, wavFormat.channels, wavFormat.freq) < 0) {
        Log::Warning("Can't convert audio file " + path + ": " + SDL_GetError());
        SDL_FreeWAV(buffer);
        return false;
    }
    // SDL converts in place, so the buffer must have room for len_mult times the input. Going from
    // 16-bit samples to floats, for one, doubles the data.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::Warning("Can't convert audio file " + path + ": " + SDL_GetError());
        return false;
    }
    std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    samples->resize(bytes / sizeof(float));
    std::memcpy(samples->data(), work.data(), samples->size() * sizeof(float));
    return true;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path, std::string name)
{
    std::vector<float> samples;
    int channels = 1;
    int frequency = 44100;
    std::size_t frames = 0;
    if (!ReadWav(path, channels, frequency, frames, &samples))
        return nullptr;
    if (name.empty()) {
        // Either kind of slash ends the folder part, and only the last dot cuts: "sfx/hit.wav"
        // gives "hit", "a.b.wav" gives "a.b".
        std::size_t slash = path.find_last_of("/\\");
        name = path.substr(slash == std::string::npos ? 0 : slash + 1);
        std::size_t dot = name.rfind('.');
        if (dot != std::string::npos)
            name.resize(dot);
    }
    return Create(std::move(name), std::move(samples), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::FromWavFile(std::string name, std::string path)
{
    // One channel and 44100 are only starting values; clearing both flags below makes the getters
    // read the file's own first.
    auto clip = Create(std::move(name), {}, 1, 44100);
    clip->_path = std::move(path);
    clip->_formatRead = false;
    clip->_samplesRead = false;
    clip->_loadState = EAudioDataLoadState::Unloaded;
    return clip;
}

void AudioClip::ReadFormat() const
{
    if (_formatRead)
        return;
    // Set before reading, so a file that fails is not tried again until UnloadAudioData clears the
    // flag.
    _formatRead = true;
    // A file that can't be read plays as silence, reported once.
    if (!ReadWav(_path, _channels, _frequency, _frames, nullptr)) {
        _frames = 0;
        // Marks the samples as read too, or Samples() would open the unreadable file again and log
        // a second warning.
        _samplesRead = true;
    }
    _channels = _channels < 1 ? 1 : _channels;
    _frequency = _frequency < 1 ? 44100 : _frequency;
}

void AudioClip::ReadSamples() const
{
    if (_samplesRead)
        return;
    _samplesRead = true;
    _formatRead = true;
    if (!ReadWav(_path, _channels, _frequency, _frames, &_samples))
        _samples.clear();
    _channels = _channels < 1 ? 1 : _channels;
    _frequency = _frequency < 1 ? 44100 : _frequency;
    // Counted from the converted samples, so a failed read, which leaves them empty, gives 0
    // frames.
    _frames = _samples.size() / static_cast<std::size_t>(_channels);
}

const std::vector<float>& AudioClip::Samples() const
{
    ReadSamples();
    return _samples;
}

int AudioClip::Channels() const
{
    ReadFormat();
    return _channels;
}

int AudioClip::Frequency() const
{
    ReadFormat();
    return _frequency;
}

std::size_t AudioClip::FrameCount() const
{
    ReadFormat();
    return _frames;
}

float AudioClip::Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(Frequency()); }

bool AudioClip::LoadAudioData()
{
    // Only the format is read here. An unreadable file still ends up Loaded, with zero frames.
    ReadFormat();
    _loadState = EAudioDataLoadState::Loaded;
    return true;
}

bool AudioClip::UnloadAudioData()
{
    AudioSystem::ReleaseClip(*this);
    // A file clip reads its file again when next used.
    if (!_path.empty()) {
        _samples.clear();
        // clear() alone keeps the allocation; this asks for the memory to be given back.
        _samples.shrink_to_fit();
        _formatRead = false;
        _samplesRead = false;
    }
    _loadState = EAudioDataLoadState::Unloaded;
    return true;
}

} // namespace Engine
