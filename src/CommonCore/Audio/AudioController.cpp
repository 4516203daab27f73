/*
 * Plays clips by name from the registered databases, on a given AudioSource or on one shared by
 * the components of a class. Init copies the sound and music switches from the settings and
 * listens for changes; CheckSoundState compares the copies with the settings and stops or restarts
 * the shared sources. Music on shared sources fades in and out through coroutines, whose handles
 * are kept so that a later play or stop can end them. Everything lives in one static AudioState,
 * and at least one database must be added before a clip can play.
 */
#include "CommonCore/Audio/AudioController.h"

#include "App/Routine.h"
#include "App/RoutineHandle.h"
#include "Audio/AudioSource.h"
#include "CommonCore/Audio/AudioDatabase.h"
#include "CommonCore/Juggler/Juggler.h"
#include "CommonCore/Settings/BaseSettingsController.h"
#include "Core/Log.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"

#include <algorithm>
#include <map>
#include <vector>

namespace Norvellan::Core {

using Engine::AudioSource;
using Engine::Log;

namespace {

// Ten steps of 0.1, one each 0.1 seconds, cover the volume range from 0 to 1 in about a second.
constexpr float FADE_STEP = 0.1f;
constexpr float FADE_STEP_SECONDS = 0.1f;
constexpr int FADE_MAX_STEPS = 10;
constexpr float MUSIC_VOLUME = 0.7f;

struct AudioState {
    // Plain pointers that nothing here deletes: a database must stay alive while it is listed.
    std::vector<AudioDatabase*> audioDatabaseCatalog;
    // By component class name; ordered so that every pass over them is reproducible.
    std::map<std::string, AudioController::ExtendedAudioSource, std::less<>> sharedAudioSources;
    Engine::Ref<Engine::GameObject> sharedSourcesGo;
    bool isInitialized = false;
    BaseSettingsController* playerSettings = nullptr;
    // Identifies the listener added in Init, which Dispose and ResetForTests need to remove it.
    Engine::EventHandle settingsHandle = 0;
    bool soundsEnabled = false;
    bool musicsEnabled = false;
    // Keeps CheckSoundState from starting music when the setting is switched on while the page is
    // hidden.
    bool isVisible = true;
    // Handles of finished fades stay here too, until StopMusic clears the list.
    std::vector<Engine::RoutineHandle> musicFadeInCoroutines;
    // Each music fade-out with the source it runs on.
    struct FadeOut {
        Engine::RoutineHandle routine;
        Engine::Ref<AudioSource> source;
    };
    std::vector<FadeOut> musicFadeOuts;
};

AudioState& AudioStore()
{
    static AudioState state;
    return state;
}

Engine::Routine FadeInCoroutine(Engine::Ref<AudioSource> source, float targetVolume)
{
    AudioSource* s = source.Get();
    if (!s)
        co_return;
    // Silenced before Play, so that the restart is not heard at the earlier volume.
    s->SetVolume(0.0f);
    s->Stop();
    s->Play();
    int counter = 0;
    while ((s = source.Get()) != nullptr) {
        if (s->Volume() >= targetVolume)
            co_return;
        s->SetVolume(s->Volume() + FADE_STEP);
        co_yield Engine::Wait::Seconds(FADE_STEP_SECONDS);
        if (++counter >= FADE_MAX_STEPS)
            co_return;
    }
}

// Runs all ten steps before stopping, unless the source disappears. From 0.7 the volume is down
// after about seven steps, the clamp holds it from going below zero, and Stop follows after about
// a second.
Engine::Routine FadeOutCoroutine(Engine::Ref<AudioSource> source)
{
    for (int i = 0; i < FADE_MAX_STEPS; ++i) {
        AudioSource* s = source.Get();
        if (!s)
            co_return;
        s->SetVolume(std::max(0.0f, s->Volume() - FADE_STEP));
        co_yield Engine::Wait::Seconds(FADE_STEP_SECONDS);
    }
    if (AudioSource* s = source.Get())
        s->Stop();
}

Engine::AudioClipPtr GetClipFromAudiobase(std::string_view clipName)
{
    // Databases are searched in the order they were added, so the first one that knows the name
    // wins. Without a match the callers set a null clip on their source.
    for (AudioDatabase* database : AudioStore().audioDatabaseCatalog)
        if (Engine::AudioClipPtr clip = database->GetClipByName(clipName))
            return clip;
    Log::Warning("Can't find clipName=" + std::string(clipName) + " in audiobaseCatalog");
    return nullptr;
}

bool DatabasesMissing(std::string_view clipName)
{
    if (!AudioStore().audioDatabaseCatalog.empty())
        return false;
    Log::Warning("Audio database not loaded, try playClip: " + std::string(clipName));
    return true;
}

template <typename F>
void ForSharedSources(AudioController::EType type, F&& f)
{
    // Entries whose source was destroyed are skipped but stay in the map. The callback must not
    // add or erase entries while this loop runs.
    for (auto& [name, entry] : AudioStore().sharedAudioSources)
        if (entry.type == type)
            if (AudioSource* source = entry.audioSource.Get())
                f(*source);
}

void StopRoutines(const std::vector<Engine::RoutineHandle>& handles)
{
    for (Engine::RoutineHandle handle : handles)
        Juggler::StopCoroutine(handle);
}

// A clip set on a source that is fading out ends those fades: whatever is asked
// for on it now, the same music again or another, keeps its volume and plays on.
void StopFadeOutsOn(const AudioSource& source)
{
    // The predicate stops each matching fade as it removes it, so no coroutine is left running
    // without a list entry.
    std::erase_if(AudioStore().musicFadeOuts, [&source](const AudioState::FadeOut& fade) {
        if (fade.source.Get() != &source)
            return false;
        Juggler::StopCoroutine(fade.routine);
        return true;
    });
}

void StopFadeOuts()
{
    for (const AudioState::FadeOut& fade : AudioStore().musicFadeOuts)
        Juggler::StopCoroutine(fade.routine);
}

} // namespace

bool AudioController::IsInitialized() { return AudioStore().isInitialized; }
bool AudioController::SoundsEnabled() { return AudioStore().soundsEnabled; }
bool AudioController::MusicsEnabled() { return AudioStore().musicsEnabled; }

AudioSource* AudioController::FindSharedAudioSource(std::string_view className)
{
    // The map's transparent comparison allows the lookup by string_view without building a string.
    // Null means either an unknown class or a source that has been destroyed.
    auto it = AudioStore().sharedAudioSources.find(className);
    return it == AudioStore().sharedAudioSources.end() ? nullptr : it->second.audioSource.Get();
}

void AudioController::Init(BaseSettingsController* settings)
{
    AudioState& s = AudioStore();
    if (s.isInitialized) {
        Log::Warning("AudioController already initialized");
        return;
    }
    if (!settings) {
        Log::Error("Can't init AudioController, settings are null");
        return;
    }
    // The pointer is kept and read on every later check, so the settings must live until Dispose.
    s.playerSettings = settings;
    s.soundsEnabled = settings->IsSoundsEnabled();
    s.musicsEnabled = settings->IsMusicEnabled();
    s.settingsHandle = settings->OnChanged().Add([] { CheckSoundState(); });
    // The page visibility callback exists only in web builds; OnVisibilityChanged stays unconnected here.
    if (s.musicsEnabled)
        PlayMusic();
    s.isInitialized = true;
}

void AudioController::CheckSoundState() { CheckSoundState(false); }

void AudioController::CheckSoundState(bool checkInnerState)
{
    AudioState& s = AudioStore();
    if (!s.playerSettings) {
        Log::Warning("Can't check sound state, AudioController not initialized");
        return;
    }
    // Switching sounds off stops the shared ones, but switching them on starts nothing; the next
    // PlayClip is heard again.
    bool sounds = s.playerSettings->IsSoundsEnabled();
    if (sounds != s.soundsEnabled || checkInnerState) {
        s.soundsEnabled = sounds;
        if (!s.soundsEnabled)
            StopSounds();
    }
    bool music = s.playerSettings->IsMusicEnabled();
    // The copy is updated even when hidden, so music switched on while hidden no longer counts as
    // a change later. The forced check made on becoming visible is what starts it then.
    if (music != s.musicsEnabled || checkInnerState) {
        s.musicsEnabled = music;
        if (!s.musicsEnabled)
            StopMusic(false);
        else if (s.isVisible)
            PlayMusic();
    }
}

void AudioController::OnVisibilityChanged(bool state)
{
    AudioState& s = AudioStore();
    // Recorded before the early return, since CheckSoundState relies on it even when visibility is
    // not meant to control the sound.
    s.isVisible = state;
    if (!CheckSoundOnVisibilityChanged)
        return;
    if (state) {
        CheckSoundState(true);
    } else {
        // Clears just the copies, not the settings: a PlayClip made while hidden prepares its
        // source without playing, and CheckSoundState reads the real values back on return.
        s.soundsEnabled = false;
        s.musicsEnabled = false;
        StopMusic(true);
        StopSounds();
    }
}

void AudioController::Dispose()
{
    AudioState& s = AudioStore();
    if (!s.isInitialized) {
        Log::Error("AudioController not initialized!");
        return;
    }
    // Sources are stopped before the databases that supplied their clips are disposed. The shared
    // sources themselves stay in the map.
    StopSounds();
    StopMusic(true);
    for (AudioDatabase* database : s.audioDatabaseCatalog)
        database->Dispose();
    s.audioDatabaseCatalog.clear();
    // Removed while the pointer is still held; left connected, each later settings change would
    // only log the warning in CheckSoundState.
    if (s.playerSettings)
        s.playerSettings->OnChanged().Remove(s.settingsHandle);
    s.settingsHandle = 0;
    s.playerSettings = nullptr;
    s.isInitialized = false;
}

void AudioController::AddDatabase(AudioDatabase* database)
{
    AudioState& s = AudioStore();
    if (!database) {
        Log::Error("Can't add AudioDatabase, target AudioDatabase is null");
        return;
    }
    // Compares pointers and not names. Two databases with the same name can both be listed, and
    // lookups by name then find the earlier one.
    if (std::find(s.audioDatabaseCatalog.begin(), s.audioDatabaseCatalog.end(), database)
        != s.audioDatabaseCatalog.end()) {
        Log::Warning("Can't add AudioDatabase, target AudioDatabase is exists");
        return;
    }
    s.audioDatabaseCatalog.push_back(database);
}

AudioDatabase* AudioController::FindAudiobase(std::string_view audiobaseName)
{
    for (AudioDatabase* database : AudioStore().audioDatabaseCatalog)
        if (database->Name() == audiobaseName)
            return database;
    return nullptr;
}

bool AudioController::HasDatabase(std::string_view audiobaseName) { return FindAudiobase(audiobaseName) != nullptr; }

// Takes out the first database of that name; a second one with the same name stays and answers the
// next lookup.
void AudioController::RemoveDatabase(std::string_view audiobaseName)
{
    AudioDatabase* database = FindAudiobase(audiobaseName);
    if (!database) {
        Log::Warning("Can't find Audiobase with name=" + std::string(audiobaseName));
        return;
    }
    database->Dispose();
    auto& catalog = AudioStore().audioDatabaseCatalog;
    catalog.erase(std::find(catalog.begin(), catalog.end(), database));
}

AudioSource* AudioController::FindAudioSource(Engine::Component* component)
{
    // The component must be non-null and alive, which the callers check first. The shared source
    // is preferred, so once a class has one, its components use that even if they carry an
    // AudioSource of their own.
    AudioState& s = AudioStore();
    auto it = s.sharedAudioSources.find(component->GetTypeName());
    if (it != s.sharedAudioSources.end()) {
        if (AudioSource* shared = it->second.audioSource.Get())
            return shared;
        // Its object was destroyed (a scene reset): the class gets a new one.
        s.sharedAudioSources.erase(it);
    }
    return component->GetComponent<AudioSource>();
}

void AudioController::PlayClip(Engine::Component* component, std::string_view clipName, float volume, bool loop,
    EType type)
{
    AudioState& s = AudioStore();
    if (DatabasesMissing(clipName))
        return;
    if (!component || component->IsDestroyed()) {
        Log::Error("Can't play audio clip " + std::string(clipName) + ", component is null");
        return;
    }
    AudioSource* source = FindAudioSource(component);
    if (!source) {
        Log::Info("Can't play audio clip " + std::string(clipName) + ", AudioSource not found, create shared source");
        // This calls PlayClip again with the same arguments, and the second pass finds the new
        // shared source, so the recursion ends there.
        CreateSharedAudioSource(component, clipName, volume, loop, type);
        return;
    }
    Engine::AudioClipPtr clip = GetClipFromAudiobase(clipName);
    StopFadeOutsOn(*source);
    // Music starts from silence: stopped first, what it replaces (perhaps
    // fading out) is never given the new volume, nor left sounding with music off.
    if (type == EType::Music)
        source->Stop();
    // Set even while music or sounds are off. A shared music source thus has its clip and loop
    // ready when PlayMusic starts it later, though it then fades to MUSIC_VOLUME and not to this
    // volume.
    source->SetVolume(volume);
    source->SetLoop(loop);
    source->SetClip(std::move(clip));
    if (type == EType::Music) {
        if (s.musicsEnabled)
            s.musicFadeInCoroutines.push_back(
                Juggler::StartCoroutine(FadeInCoroutine(Engine::Ref<AudioSource>(source), volume)));
    } else if (s.soundsEnabled) {
        source->Play();
    }
}

void AudioController::CreateSharedAudioSource(Engine::Component* component, std::string_view deferredClipName,
    float volume, bool loop, EType type)
{
    AudioState& s = AudioStore();
    // One parent holds all shared sources and survives scene loads; it is made again if it no
    // longer exists.
    if (!s.sharedSourcesGo) {
        Engine::GameObject* parent = Engine::GameObject::Create("SharedAudioSources");
        Engine::SceneManager::DontDestroyOnLoad(parent);
        s.sharedSourcesGo = Engine::Ref<Engine::GameObject>(parent);
    }
    std::string className = component->GetTypeName();
    Engine::GameObject* holder =
        Engine::GameObject::Create(className + "_AudioSource", &s.sharedSourcesGo->GetTransform());
    auto* source = holder->AddComponent<AudioSource>();
    // No clip is set yet, and whether to play is decided by PlayClip from the switches.
    source->SetPlayOnAwake(false);
    // The type of the class's first clip is stored here and decides whether the music or the sound
    // passes act on this source.
    s.sharedAudioSources[className] = ExtendedAudioSource{Engine::Ref<AudioSource>(source), type};
    PlayClip(component, deferredClipName, volume, loop, type);
}

// Plays at the given volume at once, music included, with no fade. StopMusic and StopSounds go
// through the shared sources, so a source from elsewhere plays on until its owner stops it.
void AudioController::PlayClip(AudioSource* audioSource, std::string_view clipName, float volume, bool loop,
    EType type, float pitch)
{
    AudioState& s = AudioStore();
    if (DatabasesMissing(clipName))
        return;
    if (!audioSource || audioSource->IsDestroyed()) {
        Log::Error("Can't play audio clip " + std::string(clipName) + ", AudioSource is null");
        return;
    }
    StopFadeOutsOn(*audioSource);
    audioSource->SetClip(GetClipFromAudiobase(clipName));
    audioSource->SetVolume(volume);
    audioSource->SetLoop(loop);
    audioSource->SetPitch(pitch);
    // A type that is neither Music nor Sound ignores both switches and plays.
    bool on = type == EType::Music ? s.musicsEnabled : type == EType::Sound ? s.soundsEnabled : true;
    if (on)
        audioSource->Play();
}

void AudioController::StopClip(Engine::Component* component)
{
    // A null or destroyed component goes straight to the warning, because FindAudioSource would
    // read its type name.
    AudioSource* source = component && !component->IsDestroyed() ? FindAudioSource(component) : nullptr;
    if (!source) {
        std::string name = component && !component->IsDestroyed() ? component->Name() : std::string("null");
        Log::Warning("Can't stop audio clip on " + name + ", AudioSource not found");
        return;
    }
    source->Stop();
}

void AudioController::StopClip(AudioSource* audioSource)
{
    if (!audioSource || audioSource->IsDestroyed()) {
        Log::Warning("Can't stop audio source, AudioSource not found");
        return;
    }
    audioSource->Stop();
}

bool AudioController::UnloadClip(Engine::Component* component, bool destroyAudioSource)
{
    bool valid = component && !component->IsDestroyed();
    AudioSource* source = valid ? FindAudioSource(component) : nullptr;
    bool result = false;
    if (source && source->Clip()) {
        // The result tells whether the clip data was released; on failure the clip stays on the
        // source.
        result = source->Clip()->UnloadAudioData();
        if (result)
            source->SetClip(nullptr);
    } else {
        Log::Warning("Can't unload audio clip on " + (valid ? component->Name() : std::string("null"))
            + ", AudioSource not found");
    }
    // Done last, since the clip is reached through the source, and done whatever the unload
    // returned.
    if (destroyAudioSource)
        DestroySharedAudioSource(component);
    return result;
}

// Uses the component just for its type name, so the source goes away for every component of that
// class. The whole holder object is destroyed, and the entry is erased even if the source was
// already gone.
void AudioController::DestroySharedAudioSource(Engine::Component* component)
{
    AudioState& s = AudioStore();
    std::string className = component && !component->IsDestroyed() ? component->GetTypeName() : std::string("null");
    auto it = s.sharedAudioSources.find(className);
    if (it == s.sharedAudioSources.end()) {
        Log::Warning("Can't destroy SharedAudioSource=" + className + " AudioSource not found");
        return;
    }
    if (AudioSource* source = it->second.audioSource.Get())
        Engine::Object::Destroy(&source->GetGameObject());
    s.sharedAudioSources.erase(it);
}

void AudioController::StopAudio()
{
    // The switches are left as they are, so a later PlayClip is heard again.
    StopMusic(true);
    StopSounds();
}

void AudioController::PlayMusic()
{
    AudioState& s = AudioStore();
    // A fade-out left running would keep lowering the volume against the new fade-in and finally
    // stop the source. The music switch is not tested here; the callers do that.
    StopFadeOuts();
    s.musicFadeOuts.clear();
    ForSharedSources(EType::Music, [&s](AudioSource& source) {
        source.Stop();
        s.musicFadeInCoroutines.push_back(
            Juggler::StartCoroutine(FadeInCoroutine(Engine::Ref<AudioSource>(&source), MUSIC_VOLUME)));
    });
}

void AudioController::StopMusic(bool forced)
{
    AudioState& s = AudioStore();
    // Fade-ins end first, or they would raise the volume again during the fade-out. An unforced
    // stop leaves earlier fade-outs running and adds one for each shared music source.
    StopRoutines(s.musicFadeInCoroutines);
    if (forced)
        StopFadeOuts(); // they stay listed until PlayMusic
    s.musicFadeInCoroutines.clear();
    ForSharedSources(EType::Music, [&s, forced](AudioSource& source) {
        if (forced) {
            source.SetVolume(0.0f);
            source.Stop();
        } else {
            // Listed together with its source so that StopFadeOutsOn can end just the fades of the
            // source being reused.
            s.musicFadeOuts.push_back({Juggler::StartCoroutine(FadeOutCoroutine(Engine::Ref<AudioSource>(&source))),
                                       Engine::Ref<AudioSource>(&source)});
        }
    });
}

void AudioController::StopSounds()
{
    ForSharedSources(EType::Sound, [](AudioSource& source) { source.Stop(); });
}

void AudioController::ResetForTests()
{
    AudioState& s = AudioStore();
    // The listener goes first, because its handle is lost when the state is replaced. Shared
    // source objects are forgotten here, not destroyed.
    if (s.playerSettings)
        s.playerSettings->OnChanged().Remove(s.settingsHandle);
    s = AudioState{};
    CheckSoundOnVisibilityChanged = true;
}

} // namespace Norvellan::Core
