/*
 * Drives AudioController's static functions against a silent backend, stepping frames by hand, so
 * that playback, music fades and switches can be checked without sound output or real waiting. A
 * request names a component and a clip: the clip comes from the added databases and plays on the
 * component's own source, or else on one shared by its class and kept in the persistent scene.
 * Music on a shared source fades by tenths as frames pass, unless it is stopped by force, while
 * other sounds start and stop at once. The controller's state outlives a single test, so the
 * fixture resets it before and after each one.
 */
#include "CommonCore/Audio/AudioController.h"

#include "Audio/AudioSource.h"
#include "Audio/AudioSystem.h"
#include "Audio/SilentAudioBackend.h"
#include "CommonCore/Audio/AudioDatabase.h"
#include "CommonCore/Settings/BaseSettingsController.h"
#include "Support/FakeSettings.h"
#include "Scene/GameObject.h"
#include "Scene/Scene.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"
#include "Support/JugglerFixture.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace AudioControllerTests {

namespace {

using namespace Engine;
using Norvellan::Core::AudioController;
using Norvellan::Core::AudioDatabase;
using EType = AudioController::EType;

using Settings = TestSupport::FakeSettings;

// Components of the game that ask for sounds; they carry no audio source.
class Button final : public Component {};
class Lobby final : public Component {};

// GoogleTest builds a new fixture object for each test, so the log, settings and database start
// fresh. The controller, scene manager and audio system are reached through static calls instead
// and have to be reset by hand.
class AudioControllerTest : public TestSupport::JugglerFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the app that Frames steps is
        // there for the whole test.
        JugglerFixture::SetUp();
        SceneManager::Reset();
        AudioSystem::Use(std::make_unique<SilentAudioBackend>());
        AudioController::ResetForTests();
        // The null first entry is an empty catalog slot that adding the database and looking clips
        // up by name both have to get past.
        database = std::make_unique<AudioDatabase>("SharedAudioDatabase",
            std::vector<AudioClipPtr>{nullptr, AudioClip::CreateTone("default_click_v2", 440.0f, 0.25f, 8000),
                AudioClip::CreateTone("map_background", 220.0f, 2.0f, 8000),
                AudioClip::CreateTone("victory_background", 330.0f, 2.0f, 8000)});
    }
    void TearDown() override
    {
        // The controller lets go first, while the scene objects holding its shared sources and the
        // audio backend still exist; then the scenes go, and the backend after them.
        AudioController::ResetForTests();
        SceneManager::Reset();
        AudioSystem::Close();
        JugglerFixture::TearDown();
    }

    // Hands the controller plain pointers to fixture members. They stay valid because TearDown
    // resets the controller before the fixture destroys them. Tests that need no database, or
    // another settings object, call the controller directly.
    void Init()
    {
        AudioController::Init(&settings);
        AudioController::AddDatabase(database.get());
    }
    // Fade steps wait 0.1 s; frames of 0.125 s resume one step per frame.
    void Frames(int n) { app->StepFrames(n, 0.125f); }

    // Looks up without creating, so null means that no shared source exists for the class. The key
    // is the bare class name, without its namespace.
    AudioSource* Shared(const char* className) { return AudioController::FindSharedAudioSource(className); }

    TestSupport::LogCapture log;
    Settings settings;
    std::unique_ptr<AudioDatabase> database;
};

// With no database the request ends before a source is looked for: the warning is the whole log,
// and no shared source was made for the class.
TEST_F(AudioControllerTest, PlayBeforeAnyDatabaseOnlyWarns)
{
    AudioController::Init(&settings);
    auto* button = GameObject::Create("Play")->AddComponent<Button>();
    AudioController::PlayClip(button, "default_click_v2");
    EXPECT_EQ(log.Messages, (std::vector<std::string>{"Audio database not loaded, try playClip: default_click_v2"}));
    EXPECT_EQ(Shared("Button"), nullptr);
}

TEST_F(AudioControllerTest, ComponentsWithoutSourceShareOnePerClass)
{
    Init();
    auto* first = GameObject::Create("Play")->AddComponent<Button>();
    auto* second = GameObject::Create("Close")->AddComponent<Button>();
    AudioController::PlayClip(first, "default_click_v2");
    AudioSource* shared = Shared("Button");
    // An ASSERT is used where the next lines dereference the pointer, so a missing source ends the
    // test instead of crashing it.
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->Name(), "Button_AudioSource");
    EXPECT_EQ(shared->GetTransform().Parent()->Name(), "SharedAudioSources");
    // Living in the persistent scene is what lets the source outlast the scene load further down.
    EXPECT_EQ(shared->GetGameObject().GetScene()->Name(), SceneManager::PERSISTENT_SCENE_NAME);
    EXPECT_TRUE(shared->IsPlaying());
    EXPECT_EQ(shared->Clip()->Name(), "default_click_v2");
    // Count matches part of a message: the full text gives 1 here, and its tail alone gives 1
    // again after the second button, which shows that no second source was created.
    EXPECT_EQ(log.Count(LogType::Log,
                  "Can't play audio clip default_click_v2, AudioSource not found, create shared source"),
        1);

    // The second button sits on another object but has the same class, so it takes over the first
    // one's source and replaces the volume with its own 0.5.
    AudioController::PlayClip(second, "default_click_v2", 0.5f);
    EXPECT_EQ(Shared("Button"), shared);
    EXPECT_FLOAT_EQ(shared->Volume(), 0.5f);
    EXPECT_EQ(log.Count(LogType::Log, "create shared source"), 1);

    // A component whose object has its own source plays on it.
    GameObject* own = GameObject::Create("Own");
    auto* ownSource = own->AddComponent<AudioSource>();
    // The object has its own AudioSource beside the Lobby component, so the lookup stops there and
    // no source named after Lobby appears.
    AudioController::PlayClip(own->AddComponent<Lobby>(), "default_click_v2");
    EXPECT_TRUE(ownSource->IsPlaying());
    EXPECT_EQ(Shared("Lobby"), nullptr);

    // A scene load keeps the shared sources.
    SceneManager::RegisterScene("Level", [](Scene&) {});
    SceneManager::LoadScene("Level");
    EXPECT_EQ(Shared("Button"), shared);

    // An unknown clip name is a warning, not a failure. A newly created button asks, so the test
    // does not rely on the earlier ones after the scene load.
    AudioController::PlayClip(GameObject::Create("Again")->AddComponent<Button>(), "missing");
    EXPECT_EQ(log.Count(LogType::Warning, "Can't find clipName=missing in audiobaseCatalog"), 1);
}

TEST_F(AudioControllerTest, MusicFadesInByTenthsUpToItsVolume)
{
    Init();
    auto* lobby = GameObject::Create("Root")->AddComponent<Lobby>();
    AudioController::PlayClip(lobby, "map_background", 0.7f, true, EType::Music);
    AudioSource* music = Shared("Lobby");
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(music->IsPlaying());
    // The first reading is taken before a frame passes, because the first fade step runs inside
    // PlayClip: volumes[0] is already 0.1, and volumes[n] is the level after n frames.
    std::vector<float> volumes{music->Volume()};
    for (int i = 0; i < 9; ++i) {
        Frames(1);
        volumes.push_back(music->Volume());
    }
    // For a target of 0.7 the entries 0 to 6 run 0.1, 0.2 and so on to 0.7. The tolerance absorbs
    // the rounding of repeated tenths.
    for (int step = 0; step < 7; ++step)
        EXPECT_NEAR(volumes[static_cast<std::size_t>(step)], 0.1f * static_cast<float>(step + 1), 1e-5f) << step;
    EXPECT_GE(volumes[6], 0.7f); // reached in 7 steps, and kept
    EXPECT_FLOAT_EQ(volumes[9], volumes[6]);

    // Asking again restarts it from silence; a target of 1 takes all ten steps.
    AudioController::PlayClip(lobby, "victory_background", 1.0f, true, EType::Music);
    // The volume falls from 0.7 to 0.1 within the call, so the new clip does not start at the old
    // one's level.
    EXPECT_NEAR(music->Volume(), 0.1f, 1e-5f);
    EXPECT_EQ(music->Clip()->Name(), "victory_background");
    // Eight frames after the first step give 0.1 + 8 * 0.1 = 0.9, the ninth reaches 1.0, and three
    // more show that the fade does not run past its target.
    Frames(8);
    EXPECT_NEAR(music->Volume(), 0.9f, 1e-5f);
    Frames(1);
    EXPECT_FLOAT_EQ(music->Volume(), 1.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(music->Volume(), 1.0f);
}

TEST_F(AudioControllerTest, MusicSwitchFadesOutStopsAndFadesBackIn)
{
    Init();
    auto* lobby = GameObject::Create("Root")->AddComponent<Lobby>();
    AudioController::PlayClip(lobby, "map_background", 1.0f, true, EType::Music);
    AudioSource* music = Shared("Lobby");
    // Full volume takes nine frames after the call; twelve leave some spare, so the fade-out below
    // starts from exactly 1.0.
    Frames(12);
    ASSERT_FLOAT_EQ(music->Volume(), 1.0f);

    // The controller follows the settings object by itself. The fade-out takes its first step
    // inside the setter, hence 0.9 before a frame has passed.
    settings.SetIsMusicEnabled(false);
    EXPECT_FALSE(AudioController::MusicsEnabled());
    EXPECT_NEAR(music->Volume(), 0.9f, 1e-5f);
    // Nine more steps bring 0.9 down to 0. The source is still playing then, as the stop comes one
    // wait after the silent step, on the tenth frame.
    Frames(9);
    EXPECT_NEAR(music->Volume(), 0.0f, 1e-5f);
    EXPECT_TRUE(music->IsPlaying()); // stopped after the last wait
    Frames(1);
    EXPECT_FALSE(music->IsPlaying());

    // With music off a request only prepares the source.
    AudioController::PlayClip(lobby, "victory_background", 0.7f, true, EType::Music);
    EXPECT_EQ(music->Clip()->Name(), "victory_background");
    EXPECT_FALSE(music->IsPlaying());
    // Switching on fades every shared music source in to 0.7.
    settings.SetIsMusicEnabled(true);
    EXPECT_TRUE(music->IsPlaying());
    Frames(10);
    EXPECT_NEAR(music->Volume(), 0.7f, 1e-5f);

    // Forced: silent at once, and a running fade-in is stopped.
    settings.SetIsMusicEnabled(false);
    settings.SetIsMusicEnabled(true);
    Frames(2);
    AudioController::StopMusic(true);
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
    EXPECT_FALSE(music->IsPlaying());
    // Had the fade-in survived the forced stop, these frames would have raised the volume again.
    Frames(5);
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
}

TEST_F(AudioControllerTest, MusicAskedForDuringAFadeOutPlaysOn)
{
    // A win screen fades its music out as it hides and the map's music is
    // asked for meanwhile; or a level fades the map's music out as it loads
    // and is left again at once, asking for the same music back. At once,
    // midway, or just before the fade's last step.
    Init();
    auto* lobby = GameObject::Create("Root")->AddComponent<Lobby>();
    // The first name switches to another clip during the fade, the second asks for the clip that
    // is already fading. Both must end with the map's music playing at 0.7.
    for (const char* fading : {"victory_background", "map_background"}) {
        for (int framesIntoFade : {0, 5, 9}) {
            SCOPED_TRACE(std::string(fading) + " " + std::to_string(framesIntoFade));
            AudioController::PlayClip(lobby, fading, 0.7f, true, EType::Music);
            AudioSource* music = Shared("Lobby");
            Frames(10);
            AudioController::StopMusic(false);
            Frames(framesIntoFade);
            AudioController::PlayClip(lobby, "map_background", 0.7f, true, EType::Music);
            // Longer than a fade-in to 0.7 needs, so a fade-out still running beside it would have
            // had time to lower the volume or stop the source.
            Frames(12);
            EXPECT_EQ(music->Clip()->Name(), "map_background");
            EXPECT_TRUE(music->IsPlaying());
            EXPECT_NEAR(music->Volume(), 0.7f, 1e-5f);
        }
    }
}

// Every volume each voice was given, from its start until it was stopped.
class VolumeLog final : public IAudioBackend {
public:
    explicit VolumeLog(std::map<VoiceId, std::vector<float>>& volumes) : _volumes(volumes) {}
    const char* Name() const override { return "volume log"; }
    // The inner backend gives out the voice id, which is the key of the log. The starting volume
    // becomes the first entry, so a voice that starts loud shows up even if its volume is not set
    // again.
    VoiceId Play(const AudioClip& clip, float volume, float pitch, bool loop) override
    {
        VoiceId voice = _inner.Play(clip, volume, pitch, loop);
        _volumes[voice].push_back(volume);
        return voice;
    }
    void Stop(VoiceId voice) override { _inner.Stop(voice); }
    void SetVolume(VoiceId voice, float volume) override
    {
        // Asked before the call is passed on: a volume set on a voice that has already stopped is
        // not heard and so is not recorded. Stop leaves the entry in place for the test to read.
        if (_inner.IsPlaying(voice))
            _volumes[voice].push_back(volume);
        _inner.SetVolume(voice, volume);
    }
    void SetPaused(VoiceId voice, bool paused) override { _inner.SetPaused(voice, paused); }
    void SetMuted(bool muted) override { _inner.SetMuted(muted); }
    bool IsPlaying(VoiceId voice) const override { return _inner.IsPlaying(voice); }
    void ReleaseClip(const AudioClip& clip) override { _inner.ReleaseClip(clip); }

private:
    SilentAudioBackend _inner;
    std::map<VoiceId, std::vector<float>>& _volumes;
};

TEST_F(AudioControllerTest, MusicAskedForDuringAFadeOutNeverTurnsTheFadingVoiceUp)
{
    // The fading voice sounds until it is stopped: set louder first, it would
    // be heard loud for as long as the mixer takes to see the stop, and with
    // music off it would never be stopped at all.
    std::map<VoiceId, std::vector<float>> volumes;
    // Replaces the fixture's silent backend before the first clip is played, so that each voice in
    // this test goes through the log.
    AudioSystem::Use(std::make_unique<VolumeLog>(volumes));
    Init();
    auto* lobby = GameObject::Create("Root")->AddComponent<Lobby>();
    for (bool musicOn : {true, false}) {
        for (const char* next : {"victory_background", "map_background"}) {
            for (int framesIntoFade : {1, 5, 9}) {
                SCOPED_TRACE(std::string(musicOn ? "on " : "off ") + next + " " + std::to_string(framesIntoFade));
                // The rounds with music off leave the switch off, so each round turns it on again
                // before it starts the music.
                settings.SetIsMusicEnabled(true);
                AudioController::PlayClip(lobby, "map_background", 0.7f, true, EType::Music);
                Frames(10);
                // Drops what the fade-in recorded, so that the log holds just the voice that fades
                // out from here; the size check below relies on this.
                volumes.clear();
                if (musicOn)
                    AudioController::StopMusic(false);
                else
                    settings.SetIsMusicEnabled(false);
                Frames(framesIntoFade);
                ASSERT_EQ(volumes.size(), 1u);
                const VoiceId fading = volumes.begin()->first;
                const float faded = volumes.begin()->second.back();
                // Cuts the voice's history down to its last volume. The largest entry after the
                // next request then equals that volume unless the request turned the voice up.
                volumes[fading] = {faded};
                AudioController::PlayClip(lobby, next, 0.7f, true, EType::Music);
                EXPECT_FLOAT_EQ(*std::max_element(volumes[fading].begin(), volumes[fading].end()), faded);
                AudioSource* music = Shared("Lobby");
                // With music on, the request is playing at once; with it off, the fading voice has
                // to be stopped by the request itself. Twelve frames later neither state may have
                // changed.
                EXPECT_EQ(music->IsPlaying(), musicOn);
                Frames(12);
                EXPECT_EQ(music->IsPlaying(), musicOn);
            }
        }
    }
}

TEST_F(AudioControllerTest, SoundSwitchAndDirectSources)
{
    Init();
    auto* button = GameObject::Create("Play")->AddComponent<Button>();
    AudioController::PlayClip(button, "default_click_v2");
    AudioSource* sound = Shared("Button");
    ASSERT_TRUE(sound->IsPlaying());

    // A source handed in directly plays at once and is not one of the shared ones.
    auto* direct = GameObject::Create("Direct")->AddComponent<AudioSource>();
    // Music on a source handed in directly skips the fade: the volume is 0.3 at once and no frame
    // is stepped.
    AudioController::PlayClip(direct, "map_background", 0.3f, true, EType::Music, 1.5f);
    EXPECT_TRUE(direct->IsPlaying());
    EXPECT_FLOAT_EQ(direct->Volume(), 0.3f);
    EXPECT_FLOAT_EQ(direct->Pitch(), 1.5f);

    // Unlike the music switch, this one stops shared sounds without a fade.
    settings.SetIsSoundsEnabled(false);
    EXPECT_FALSE(sound->IsPlaying());
    AudioController::PlayClip(button, "default_click_v2");
    EXPECT_FALSE(sound->IsPlaying());
    // StopAudio reaches the shared sources; the direct one is not among them and keeps playing.
    AudioController::StopAudio();
    EXPECT_TRUE(direct->IsPlaying());

    settings.SetIsSoundsEnabled(true); // restarts nothing
    EXPECT_FALSE(sound->IsPlaying());
    AudioController::PlayClip(button, "default_click_v2");
    EXPECT_TRUE(sound->IsPlaying());
    AudioController::StopClip(button);
    EXPECT_FALSE(sound->IsPlaying());

    // The cast makes this a request for a source handed in directly. A null one is logged as an
    // error and the call returns.
    AudioController::PlayClip(static_cast<AudioSource*>(nullptr), "default_click_v2");
    EXPECT_EQ(log.Count(LogType::Error, "Can't play audio clip default_click_v2, AudioSource is null"), 1);
}

TEST_F(AudioControllerTest, DatabasesUnloadingAndDispose)
{
    Init();
    // Init has already added this database, so the same one again is refused with a warning, a
    // null one with an error, and removing an unknown name only warns.
    AudioController::AddDatabase(database.get());
    AudioController::AddDatabase(nullptr);
    AudioController::RemoveDatabase("Other");
    EXPECT_EQ(log.Count(LogType::Warning, "Can't add AudioDatabase, target AudioDatabase is exists"), 1);
    EXPECT_EQ(log.Count(LogType::Error, "Can't add AudioDatabase, target AudioDatabase is null"), 1);
    EXPECT_EQ(log.Count(LogType::Warning, "Can't find Audiobase with name=Other"), 1);

    auto* button = GameObject::Create("Play")->AddComponent<Button>();
    AudioController::PlayClip(button, "default_click_v2");
    // Fetched before the unload so that the clip's load state can still be read afterwards.
    AudioClipPtr click = database->GetClipByName("default_click_v2");
    EXPECT_EQ(database->GetClipByName(""), nullptr);
    // Unloads the clip's data and, with true, removes the shared source as well. Destroying that
    // source again warns, and a second unload finds nothing and returns false.
    EXPECT_TRUE(AudioController::UnloadClip(button, true));
    EXPECT_EQ(click->LoadState(), EAudioDataLoadState::Unloaded);
    EXPECT_EQ(Shared("Button"), nullptr);
    AudioController::DestroySharedAudioSource(button);
    EXPECT_EQ(log.Count(LogType::Warning, "Can't destroy SharedAudioSource=Button AudioSource not found"), 1);
    EXPECT_FALSE(AudioController::UnloadClip(button));

    // A second Init is refused with a warning; it takes a Dispose in between to attach other
    // settings.
    AudioController::Init(&settings);
    EXPECT_EQ(log.Count(LogType::Warning, "AudioController already initialized"), 1);
    AudioController::Dispose();
    EXPECT_FALSE(AudioController::IsInitialized());
    AudioController::PlayClip(button, "default_click_v2"); // the databases went with Dispose
    EXPECT_EQ(log.Count(LogType::Warning, "Audio database not loaded"), 1);
    // Changing the old settings after Dispose must not reach the controller. The Dispose that
    // follows has nothing left to release and logs an error.
    settings.SetIsMusicEnabled(false); // no longer followed
    AudioController::Dispose();
    EXPECT_EQ(log.Count(LogType::Error, "AudioController not initialized!"), 1);

    // Init after Dispose follows the given settings again.
    Settings other;
    other.SetIsSoundsEnabled(false);
    AudioController::Init(&other);
    EXPECT_FALSE(AudioController::SoundsEnabled());
    EXPECT_TRUE(AudioController::MusicsEnabled());
    // Needed here because other is a local: it is destroyed when the test body ends, before
    // TearDown resets the controller.
    AudioController::Dispose();
}

TEST_F(AudioControllerTest, HiddenPageSilencesAndVisiblePageRestores)
{
    Init();
    auto* lobby = GameObject::Create("Root")->AddComponent<Lobby>();
    AudioController::PlayClip(lobby, "map_background", 0.7f, true, EType::Music);
    // Hiding the page stops the music at once, with no frames stepped, where the settings switch
    // would fade it out. Showing the page starts it again.
    AudioController::OnVisibilityChanged(false);
    EXPECT_FALSE(AudioController::MusicsEnabled());
    EXPECT_FALSE(Shared("Lobby")->IsPlaying());
    AudioController::OnVisibilityChanged(true);
    EXPECT_TRUE(AudioController::MusicsEnabled());
    EXPECT_TRUE(Shared("Lobby")->IsPlaying());

    // With this static flag off, a hidden page changes nothing and the music goes on.
    AudioController::CheckSoundOnVisibilityChanged = false;
    AudioController::OnVisibilityChanged(false);
    EXPECT_TRUE(Shared("Lobby")->IsPlaying());
}

TEST_F(AudioControllerTest, ADatabaseDocumentNamesItsPackagesClips)
{
    const std::map<std::string, AudioClipPtr> package{{"swap", AudioClip::CreateTone("swap", 440.0f, 0.1f, 8000)},
                                                      {"bomb", AudioClip::CreateTone("bomb", 110.0f, 0.1f, 8000)}};
    // Stands in for the package lookup: an unknown name gives a null clip, which FromDocument logs
    // and keeps as an empty entry.
    auto find = [&package](const std::string& name) {
        auto it = package.find(name);
        return it == package.end() ? nullptr : it->second;
    };
    auto shared = AudioDatabase::FromDocument("SharedAudioDatabase",
        nlohmann::json::parse(R"({"clips": ["swap", "rocket", "bomb"]})"), find);
    // Three names give three entries in document order, so the missing rocket leaves index 1 empty
    // instead of moving bomb up.
    ASSERT_EQ(shared->AudioClips().size(), 3u);
    EXPECT_EQ(shared->GetClipByName("bomb"), package.at("bomb"));
    EXPECT_EQ(shared->AudioClips()[1], nullptr) << "a clip the package lacks stays an empty entry";
    EXPECT_EQ(log.Messages,
        (std::vector<std::string>{"audio database 'SharedAudioDatabase': its package has no audio clip 'rocket'"}));

    // The three documents have no clip list, a string in its place, and objects where names are
    // expected. Each is an exception, whereas a clip missing from the package is only logged.
    for (const char* malformed : {R"({})", R"({"clips": "swap"})", R"({"clips": [{"name": "swap", "tone": 440}]})"})
        EXPECT_THROW(AudioDatabase::FromDocument("SharedAudioDatabase", nlohmann::json::parse(malformed), find),
                     std::invalid_argument) << malformed;
}

} // namespace

} // namespace AudioControllerTests
