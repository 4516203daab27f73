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

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : _name(std::move(name)), _samples(std::move(samples)), _channels(channels < 1 ? 1 : channels),
      _frequency(frequency < 1 ? 44100 : frequency), _id(NextClipId())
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
    const double step = 2.0 * std::numbers::pi * static_cast<double>(hertz) / static_cast<double>(frequency);
    for (std::size_t i = 0; i < frames; ++i)
        samples[i] = amplitude * static_cast<float>(std::sin(step * static_cast<double>(i)));
    return Create(std::move(name), std::move(samples), 1, frequency);
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path, std::string name)
{
    SDL_AudioSpec wavFormat;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &wavFormat, &buffer, &length)) {
        Log::Warning("Can't read audio file " + path + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS, wavFormat.channels, wavFormat.freq) < 0) {
        Log::Warning("Can't convert audio file " + path + ": " + SDL_GetError());
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::Warning("Can't convert audio file " + path + ": " + SDL_GetError());
        return nullptr;
    }
    std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    std::vector<float> samples(bytes / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    if (name.empty()) {
        std::size_t slash = path.find_last_of("/\\");
        name = path.substr(slash == std::string::npos ? 0 : slash + 1);
        std::size_t dot = name.rfind('.');
        if (dot != std::string::npos)
            name.resize(dot);
    }
    return Create(std::move(name), std::move(samples), wavFormat.channels, wavFormat.freq);
}

std::size_t AudioClip::FrameCount() const { return _samples.size() / static_cast<std::size_t>(_channels); }

float AudioClip::Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(_frequency); }

bool AudioClip::LoadAudioData()
{
    _loadState = EAudioDataLoadState::Loaded;
    return true;
}

bool AudioClip::UnloadAudioData()
{
    AudioSystem::ReleaseClip(*this);
    _loadState = EAudioDataLoadState::Unloaded;
    return true;
}

} // namespace Engine
