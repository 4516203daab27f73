#pragma once

#include "Scene/Object.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {
class AudioSource;
class Component;
} // namespace Engine

namespace Norvellan::Core {

class AudioDatabase;
class BaseSettingsController;

// The game's sound effects and music. Clips are looked up by name in the
// added databases. A clip plays on the audio source of the component that asks
// for it, or, when its object has none, on a shared source made once per
// component class ("<Class>_AudioSource" under "SharedAudioSources", kept
// across scene loads). The sound and music switches come from the settings and
// are followed when they change. Music fades in and out in steps of 0.1 every
// 0.1 s of game time, as routines of the frame driver (which must be started).
// Messages go to the engine's log directly. Main thread only.
class AudioController {
public:
    enum class EType : std::int32_t { Sound = 0, Music = 1 };

    struct ExtendedAudioSource {
        Engine::Ref<Engine::AudioSource> audioSource;
        EType type = EType::Sound;
    };

    AudioController() = delete;

    // Whether a change of the page's visibility (web builds) switches audio.
    static inline bool CheckSoundOnVisibilityChanged = true;

    static void Init(BaseSettingsController* settings);
    // Re-reads the switches; with checkInnerState even when they did not change.
    static void CheckSoundState(bool checkInnerState);
    // Stops all audio, unloads the databases and stops following the settings.
    // The shared sources stay.
    static void Dispose();

    static void AddDatabase(AudioDatabase* database);
    static void RemoveDatabase(std::string_view audiobaseName);
    // Whether a database of that name is in the list (a Dispose empties it).
    static bool HasDatabase(std::string_view audiobaseName);

    static void PlayClip(Engine::Component* component, std::string_view clipName, float volume = 1.0f,
        bool loop = false, EType type = EType::Sound);
    // Plays on the given source at once (no fade) when the clip's channel is
    // on; the source is not registered, so StopMusic and StopSounds leave it alone.
    static void PlayClip(Engine::AudioSource* audioSource, std::string_view clipName, float volume = 1.0f,
        bool loop = false, EType type = EType::Sound, float pitch = 1.0f);
    static void StopClip(Engine::Component* component);
    static void StopClip(Engine::AudioSource* audioSource);
    static bool UnloadClip(Engine::Component* component, bool destroyAudioSource = false);
    static void DestroySharedAudioSource(Engine::Component* component);

    // StopMusic(true), then StopSounds().
    static void StopAudio();
    // Fades the shared music sources out (forced: silences them at once).
    static void StopMusic(bool forced = false);
    static void StopSounds();

    // The page's visibility callback (web builds only; nothing calls it elsewhere).
    static void OnVisibilityChanged(bool state);

    static bool IsInitialized();
    static bool SoundsEnabled();
    static bool MusicsEnabled();
    // The shared source made for a component class, or null.
    static Engine::AudioSource* FindSharedAudioSource(std::string_view className);

    // Tests only: forgets everything, as if the class had never been used.
    static void ResetForTests();

private:
    static void CheckSoundState();
    static void PlayMusic();
    static Engine::AudioSource* FindAudioSource(Engine::Component* component);
    static void CreateSharedAudioSource(Engine::Component* component, std::string_view deferredClipName,
        float volume, bool loop, EType type);
    static AudioDatabase* FindAudiobase(std::string_view audiobaseName);
};

} // namespace Norvellan::Core
