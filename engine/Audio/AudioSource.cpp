/*
 * Drives one main voice, which Play restarts and Pause holds, plus one-shot voices that run beside
 * it. A voice id of 0 means there is no main voice. Entries at the same index of _oneShots and
 * _oneShotClips belong together and are added and removed in step. Stop ends both kinds, while
 * pausing and SetVolume reach the main voice only.
 */
#include "Audio/AudioSource.h"

#include "Audio/AudioSystem.h"
#include "Core/Log.h"
#include "Scene/GameObject.h"

#include <algorithm>

namespace Engine {

void AudioSource::SetClip(AudioClipPtr clip)
{
    if (clip == _clip)
        return;
    // The voice is stopped before _clip is replaced, since that may drop the last reference to the
    // clip being played.
    if (_voice)
        AudioSystem::Backend().Stop(_voice);
    _voice = 0;
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (_voice)
        AudioSystem::Backend().SetVolume(_voice, _volume);
}

void AudioSource::Play()
{
    if (!IsActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source (" + (IsDestroyed() ? std::string("destroyed") : Name()) + ")");
        return;
    }
    IAudioBackend& backend = AudioSystem::Backend();
    if (_voice)
        backend.Stop(_voice);
    _voice = 0;
    _paused = false;
    if (!_clip)
        return;
    if (_clip->LoadState() != EAudioDataLoadState::Loaded)
        _clip->LoadAudioData();
    _voice = backend.Play(*_clip, _volume, _pitch, _loop);
}

void AudioSource::Stop()
{
    StopVoices();
    _paused = false;
}

void AudioSource::StopVoices()
{
    IAudioBackend& backend = AudioSystem::Backend();
    if (_voice)
        backend.Stop(_voice);
    _voice = 0;
    for (VoiceId v : _oneShots)
        backend.Stop(v);
    _oneShots.clear();
    _oneShotClips.clear();
}

void AudioSource::Pause()
{
    if (_voice && !_paused) {
        AudioSystem::Backend().SetPaused(_voice, true);
        _paused = true;
    }
}

void AudioSource::UnPause()
{
    if (_voice && _paused) {
        AudioSystem::Backend().SetPaused(_voice, false);
        _paused = false;
    }
}

// One-shots don't count here, only the main voice.
bool AudioSource::IsPlaying() const { return _voice != 0 && AudioSystem::Backend().IsPlaying(_voice); }

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale)
{
    if (!clip)
        return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source (" + (IsDestroyed() ? std::string("destroyed") : Name()) + ")");
        return;
    }
    IAudioBackend& backend = AudioSystem::Backend();
    // Forget one-shots that have ended so the lists stay short.
    for (std::size_t i = _oneShots.size(); i > 0; --i) {
        // Walking from the back keeps the indexes still to be visited valid after an erase.
        if (!backend.IsPlaying(_oneShots[i - 1])) {
            _oneShots.erase(_oneShots.begin() + static_cast<std::ptrdiff_t>(i - 1));
            _oneShotClips.erase(_oneShotClips.begin() + static_cast<std::ptrdiff_t>(i - 1));
        }
    }
    if (clip->LoadState() != EAudioDataLoadState::Loaded)
        clip->LoadAudioData();
    // A volume of 0.5 with a scale of 3 gives 1.5, which is clamped to 1.
    VoiceId v = backend.Play(*clip, std::clamp(_volume * volumeScale, 0.0f, 1.0f), _pitch, false);
    // An id of 0 means nothing to track, so the clip isn't kept either.
    if (v) {
        _oneShots.push_back(v);
        _oneShotClips.push_back(std::move(clip));
    }
}

void AudioSource::OnEnable()
{
    // This applies at each enabling, not just the first, and the clip starts over because
    // OnDisable stopped it.
    if (_playOnAwake && _clip)
        Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

} // namespace Engine
