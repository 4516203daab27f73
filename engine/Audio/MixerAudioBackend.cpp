#include "Audio/MixerAudioBackend.h"

#include "Audio/AudioClip.h"
#include "Audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

namespace {
constexpr int INITIAL_CHANNELS = 32;

void PutU16(std::vector<Uint8>& out, std::uint16_t v)
{
    out.push_back(static_cast<Uint8>(v & 0xFF));
    out.push_back(static_cast<Uint8>(v >> 8));
}

void PutU32(std::vector<Uint8>& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<Uint8>((v >> (8 * i)) & 0xFF));
}

void PutTag(std::vector<Uint8>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// A 16-bit PCM WAV image of the clip; the mixer converts it to the device format.
std::vector<Uint8> EncodeWav(const AudioClip& clip)
{
    const auto& samples = clip.Samples();
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto channels = static_cast<std::uint16_t>(clip.Channels());
    const auto rate = static_cast<std::uint32_t>(clip.Frequency());
    std::vector<Uint8> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1); // PCM
    PutU16(out, channels);
    PutU32(out, rate);
    PutU32(out, rate * channels * 2);
    PutU16(out, static_cast<std::uint16_t>(channels * 2));
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (float s : samples) {
        float clamped = std::clamp(s, -1.0f, 1.0f);
        auto v = static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
        PutU16(out, static_cast<std::uint16_t>(v));
    }
    return out;
}

// The device sums its channels and clips what goes past full scale. A level's
// finale sounds a dozen loud clips at once (its boosters going off, their
// matches and the win), so every voice plays at half its volume and the sum
// keeps that room.
constexpr float HEADROOM = 0.5f;

int MixVolume(float volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * HEADROOM * MIX_MAX_VOLUME));
}
} // namespace

MixerAudioBackend::MixerAudioBackend() = default;

MixerAudioBackend::~MixerAudioBackend() { Close(); }

bool MixerAudioBackend::Open(int frequency, int channels, int bufferFrames)
{
    if (_isOpen)
        return true;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            _lastError = SDL_GetError();
            return false;
        }
        _ownsAudioSubsystem = true;
    }
    if (Mix_OpenAudio(frequency, AUDIO_S16SYS, channels, bufferFrames) != 0) {
        _lastError = Mix_GetError();
        if (_ownsAudioSubsystem) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            _ownsAudioSubsystem = false;
        }
        return false;
    }
    int allocated = Mix_AllocateChannels(INITIAL_CHANNELS);
    _channelVoice.assign(static_cast<std::size_t>(allocated), 0);
    _isOpen = true;
    return true;
}

void MixerAudioBackend::Close()
{
    if (!_isOpen)
        return;
    Mix_HaltChannel(-1);
    for (auto& entry : _chunks)
        Mix_FreeChunk(entry.second);
    _chunks.clear();
    _voiceChannel.clear();
    _channelVoice.clear();
    Mix_CloseAudio();
    if (_ownsAudioSubsystem)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _ownsAudioSubsystem = false;
    _isOpen = false;
}

Mix_Chunk* MixerAudioBackend::Prepare(const AudioClip& clip)
{
    auto it = _chunks.find(clip.Id());
    if (it != _chunks.end())
        return it->second;
    // A file clip goes from its file straight into the device's format: its
    // samples are never held as floats beside the chunk.
    Mix_Chunk* chunk = nullptr;
    if (!clip.Path().empty()) {
        chunk = Mix_LoadWAV(clip.Path().c_str());
    } else {
        std::vector<Uint8> wav = EncodeWav(clip);
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    }
    if (!chunk) {
        _lastError = Mix_GetError();
        return nullptr;
    }
    _chunks[clip.Id()] = chunk;
    return chunk;
}

int MixerAudioBackend::ChannelOf(VoiceId voice) const
{
    auto it = _voiceChannel.find(voice);
    if (it == _voiceChannel.end())
        return -1;
    int channel = it->second;
    if (channel < 0 || static_cast<std::size_t>(channel) >= _channelVoice.size()
        || _channelVoice[static_cast<std::size_t>(channel)] != voice)
        return -1;
    return channel;
}

VoiceId MixerAudioBackend::Play(const AudioClip& clip, float volume, float pitch, bool loop)
{
    (void)pitch;
    if (!_isOpen || clip.FrameCount() == 0)
        return 0;
    Mix_Chunk* chunk = Prepare(clip);
    if (!chunk)
        return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) { // every channel busy: make room and try once more
        int allocated = Mix_AllocateChannels(static_cast<int>(_channelVoice.size()) * 2);
        _channelVoice.resize(static_cast<std::size_t>(allocated), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) {
            _lastError = Mix_GetError();
            return 0;
        }
    }
    Mix_Volume(channel, MixVolume(volume));
    VoiceId id = AudioSystem::NewVoiceId();
    VoiceId& previous = _channelVoice[static_cast<std::size_t>(channel)];
    if (previous != 0)
        _voiceChannel.erase(previous);
    previous = id;
    _voiceChannel[id] = channel;
    return id;
}

void MixerAudioBackend::Stop(VoiceId voice)
{
    int channel = ChannelOf(voice);
    if (channel >= 0)
        Mix_HaltChannel(channel);
    _voiceChannel.erase(voice);
    if (channel >= 0)
        _channelVoice[static_cast<std::size_t>(channel)] = 0;
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume)
{
    int channel = ChannelOf(voice);
    if (channel >= 0)
        Mix_Volume(channel, MixVolume(volume));
}

void MixerAudioBackend::SetPaused(VoiceId voice, bool paused)
{
    int channel = ChannelOf(voice);
    if (channel < 0)
        return;
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const
{
    int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0;
}

void MixerAudioBackend::ReleaseClip(const AudioClip& clip)
{
    auto it = _chunks.find(clip.Id());
    if (it == _chunks.end())
        return;
    for (std::size_t ch = 0; ch < _channelVoice.size(); ++ch) {
        if (Mix_GetChunk(static_cast<int>(ch)) == it->second && Mix_Playing(static_cast<int>(ch))) {
            Mix_HaltChannel(static_cast<int>(ch));
            _voiceChannel.erase(_channelVoice[ch]);
            _channelVoice[ch] = 0;
        }
    }
    Mix_FreeChunk(it->second);
    _chunks.erase(it);
}

} // namespace Engine
