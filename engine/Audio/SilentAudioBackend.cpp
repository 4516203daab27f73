/*
 * Simulates playback without a device: each voice is a record in _voices, and whether it still
 * plays is worked out from the clock when asked, with no update step. Play adds the record,
 * SetPaused banks elapsed time in playedBefore or restarts startedAt, and PlayedSeconds joins the
 * two for IsPlaying. A voice that has played out stays findable until a later Play sweeps it away.
 */
#include "Audio/SilentAudioBackend.h"

#include "App/Time.h"
#include "Audio/AudioClip.h"
#include "Audio/AudioSystem.h"

namespace Engine {

VoiceId SilentAudioBackend::Play(const AudioClip& clip, float volume, float pitch, bool loop)
{
    // Voices that have played out go as new ones come, so a long run without
    // a device does not pile up one entry per sound ever played.
    std::erase_if(_voices, [this](const auto& entry) {
        const Voice& v = entry.second;
        // IsPlaying is false for a paused voice too, so paused is tested apart; otherwise the next
        // sound started would erase a voice waiting to resume.
        return !v.loop && !v.paused && !IsPlaying(entry.first);
    });
    VoiceId id = AudioSystem::NewVoiceId();
    Voice v;
    v.clipId = clip.Id();
    v.clipName = clip.Name();
    v.length = clip.Length();
    v.volume = volume;
    v.pitch = pitch;
    v.loop = loop;
    v.startedAt = Time::RealtimeSinceStartup();
    _voices[id] = v;
    return id;
}

void SilentAudioBackend::Stop(VoiceId voice) { _voices.erase(voice); }

void SilentAudioBackend::SetVolume(VoiceId voice, float volume)
{
    auto it = _voices.find(voice);
    if (it != _voices.end())
        it->second.volume = volume;
}

double SilentAudioBackend::PlayedSeconds(const Voice& v) const
{
    if (v.paused)
        return v.playedBefore;
    return v.playedBefore + (Time::RealtimeSinceStartup() - v.startedAt);
}

void SilentAudioBackend::SetPaused(VoiceId voice, bool paused)
{
    auto it = _voices.find(voice);
    if (it == _voices.end() || it->second.paused == paused)
        return;
    Voice& v = it->second;
    // PlayedSeconds has to run while paused is still false: once it is set, the stretch since
    // startedAt would be left out.
    if (paused)
        v.playedBefore = PlayedSeconds(v);
    else
        v.startedAt = Time::RealtimeSinceStartup();
    v.paused = paused;
}

bool SilentAudioBackend::IsPlaying(VoiceId voice) const
{
    auto it = _voices.find(voice);
    if (it == _voices.end())
        return false;
    const Voice& v = it->second;
    if (v.paused)
        return false;
    if (v.loop)
        return true;
    // A pitch of zero or below counts as 1. A 3 second clip at pitch 2 ends after 1.5 seconds, as
    // 1.5 * 2 is no longer below 3.
    float pitch = v.pitch > 0.0f ? v.pitch : 1.0f;
    return PlayedSeconds(v) * pitch < v.length;
}

void SilentAudioBackend::ReleaseClip(const AudioClip& clip)
{
    std::erase_if(_voices, [&clip](const auto& entry) { return entry.second.clipId == clip.Id(); });
}

const SilentAudioBackend::Voice* SilentAudioBackend::FindVoice(VoiceId voice) const
{
    auto it = _voices.find(voice);
    return it == _voices.end() ? nullptr : &it->second;
}

std::size_t SilentAudioBackend::PlayingCount() const
{
    std::size_t n = 0;
    for (const auto& entry : _voices)
        if (IsPlaying(entry.first))
            ++n;
    return n;
}

} // namespace Engine
