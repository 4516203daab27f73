#pragma once

#include "Audio/AudioClip.h"
#include "Audio/IAudioBackend.h"
#include "Scene/Component.h"

#include <vector>

namespace Engine {

// Plays clips on its scene object through the audio system's backend. A
// source plays only while active and enabled; disabling or destroying it stops
// what it plays.
class AudioSource : public Component {
public:
    const AudioClipPtr& Clip() const { return _clip; }
    // A different clip stops the one playing.
    void SetClip(AudioClipPtr clip);
    // 0..1; applies to what is playing at once.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    // Takes effect from the next Play.
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // Whether enabling the source starts its clip.
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }

    // Starts the clip from its beginning (restarting it when playing).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    // Plays a clip once over whatever the source plays, at Volume() x volumeScale.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopVoices();

    AudioClipPtr _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _playOnAwake = true;
    bool _paused = false;
    VoiceId _voice = 0;
    std::vector<VoiceId> _oneShots;
    std::vector<AudioClipPtr> _oneShotClips; // kept alive while they may play
};

} // namespace Engine
