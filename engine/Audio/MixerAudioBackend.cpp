#include "Audio/MixerAudioBackend.h"

#include "App/Time.h"
#include "Audio/AudioClip.h"
#include "Audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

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
// matches and the win), so every voice plays at HEADROOM of its volume and the
// sum keeps that room.
int MixVolume(float volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MixerAudioBackend::HEADROOM * MIX_MAX_VOLUME));
}

// The largest sample of a chunk in the device's 16-bit format, of full scale.
float PeakOf(const Mix_Chunk& chunk)
{
    int largest = 0;
    const Uint32 samples = chunk.alen / sizeof(Sint16);
    for (Uint32 i = 0; i < samples; ++i) {
        Sint16 sample = 0;
        std::memcpy(&sample, chunk.abuf + static_cast<std::size_t>(i) * sizeof(Sint16), sizeof(Sint16));
        largest = std::max(largest, std::abs(static_cast<int>(sample)));
    }
    return static_cast<float>(largest) / 32768.0f;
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
    // The master volume outlives a closed device: a new one opens sounding.
    Mix_MasterVolume(MIX_MAX_VOLUME);
    int allocated = Mix_AllocateChannels(INITIAL_CHANNELS);
    _channelVoice.assign(static_cast<std::size_t>(allocated), 0);
    int openedFrequency = frequency;
    Uint16 openedFormat = AUDIO_S16SYS;
    int openedChannels = channels;
    if (Mix_QuerySpec(&openedFrequency, &openedFormat, &openedChannels) == 0 || openedFrequency <= 0)
        openedFrequency = frequency;
    _deviceIsS16 = openedFormat == AUDIO_S16SYS;
    // Voices started within one device buffer of each other start on the
    // same sample of the mix, or close to it.
    _togetherSeconds = static_cast<double>(bufferFrames) / static_cast<double>(openedFrequency);
    _isOpen = true;
    return true;
}

void MixerAudioBackend::Close()
{
    if (!_isOpen)
        return;
    Mix_HaltChannel(-1);
    for (auto& entry : _chunks)
        Mix_FreeChunk(entry.second.chunk);
    _chunks.clear();
    _voices.clear();
    _channelVoice.clear();
    Mix_CloseAudio();
    if (_ownsAudioSubsystem)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _ownsAudioSubsystem = false;
    _isOpen = false;
}

const MixerAudioBackend::Prepared* MixerAudioBackend::Prepare(const AudioClip& clip)
{
    auto it = _chunks.find(clip.Id());
    if (it != _chunks.end())
        return &it->second;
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
    Prepared& prepared = _chunks[clip.Id()];
    prepared.chunk = chunk;
    prepared.peak = _deviceIsS16 ? PeakOf(*chunk) : 1.0f;
    return &prepared;
}

float MixerAudioBackend::GainBesideCopies(std::uint64_t clipId, float peak, float volume, double startedAt,
                                          VoiceId before) const
{
    // Copies of one clip started together sum to the clip times their
    // volumes: past 1 / peak that sum clips, whatever room each keeps. A copy
    // that would go past it plays softer, down to silent.
    if (volume <= 0.0f || peak <= 0.0f)
        return 1.0f;
    float together = 0.0f;
    for (const auto& [id, v] : _voices)
        if (id < before && v.clipId == clipId && std::abs(startedAt - v.startedAt) <= _togetherSeconds
            && ChannelOf(id) >= 0 && Mix_Playing(v.channel))
            together += v.volume * v.gain;
    return std::clamp((1.0f / peak - together) / volume, 0.0f, 1.0f);
}

void MixerAudioBackend::RegainCopies(std::uint64_t clipId, double startedAt)
{
    // A copy stopped early (its source taken for another sound) leaves its
    // room to the copies started with it, which would go on softer or silent.
    const auto prepared = _chunks.find(clipId);
    if (prepared == _chunks.end())
        return;
    for (auto& [id, v] : _voices) {
        if (v.clipId != clipId || std::abs(startedAt - v.startedAt) > _togetherSeconds || ChannelOf(id) < 0)
            continue;
        v.gain = GainBesideCopies(clipId, prepared->second.peak, v.volume, v.startedAt, id);
        Mix_Volume(v.channel, MixVolume(v.volume * v.gain));
    }
}

int MixerAudioBackend::ChannelOf(VoiceId voice) const
{
    auto it = _voices.find(voice);
    if (it == _voices.end())
        return -1;
    int channel = it->second.channel;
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
    const Prepared* prepared = Prepare(clip);
    if (!prepared)
        return 0;
    volume = std::clamp(volume, 0.0f, 1.0f);
    const double now = Time::RealtimeSinceStartup();
    const float gain = GainBesideCopies(clip.Id(), prepared->peak, volume, now, std::numeric_limits<VoiceId>::max());
    int channel = Mix_PlayChannel(-1, prepared->chunk, loop ? -1 : 0);
    if (channel < 0) { // every channel busy: make room and try once more
        int allocated = Mix_AllocateChannels(static_cast<int>(_channelVoice.size()) * 2);
        _channelVoice.resize(static_cast<std::size_t>(allocated), 0);
        channel = Mix_PlayChannel(-1, prepared->chunk, loop ? -1 : 0);
        if (channel < 0) {
            _lastError = Mix_GetError();
            return 0;
        }
    }
    Mix_Volume(channel, MixVolume(volume * gain));
    VoiceId id = AudioSystem::NewVoiceId();
    VoiceId& previous = _channelVoice[static_cast<std::size_t>(channel)];
    if (previous != 0)
        _voices.erase(previous);
    previous = id;
    _voices[id] = Voice{channel, clip.Id(), now, volume, gain};
    return id;
}

void MixerAudioBackend::Stop(VoiceId voice)
{
    int channel = ChannelOf(voice);
    if (channel >= 0)
        Mix_HaltChannel(channel);
    const auto it = _voices.find(voice);
    if (it == _voices.end())
        return;
    const Voice stopped = it->second;
    _voices.erase(it);
    if (channel < 0)
        return;
    _channelVoice[static_cast<std::size_t>(channel)] = 0;
    if (stopped.gain > 0.0f)
        RegainCopies(stopped.clipId, stopped.startedAt);
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume)
{
    int channel = ChannelOf(voice);
    if (channel < 0)
        return;
    Voice& v = _voices[voice];
    v.volume = std::clamp(volume, 0.0f, 1.0f);
    Mix_Volume(channel, MixVolume(v.volume * v.gain));
}

int MixerAudioBackend::DeviceVolume(VoiceId voice) const
{
    int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) ? Mix_Volume(channel, -1) : -1;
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

void MixerAudioBackend::SetMuted(bool muted)
{
    // The mixer's master volume scales every channel as it mixes, leaving
    // each voice's own volume (and its headroom) as it was.
    Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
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
        if (Mix_GetChunk(static_cast<int>(ch)) == it->second.chunk && Mix_Playing(static_cast<int>(ch))) {
            Mix_HaltChannel(static_cast<int>(ch));
            _voices.erase(_channelVoice[ch]);
            _channelVoice[ch] = 0;
        }
    }
    Mix_FreeChunk(it->second.chunk);
    _chunks.erase(it);
}

} // namespace Engine
