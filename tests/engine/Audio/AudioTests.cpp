#include "App/App.h"
#include "Assets/Assets.h"
#include "Audio/AudioClip.h"
#include "Audio/AudioSource.h"
#include "Audio/AudioSystem.h"
#include "Audio/MixerAudioBackend.h"
#include "Audio/SilentAudioBackend.h"
#include "Core/Log.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace AudioTests {

namespace {

using namespace Engine;

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Log::SetEcho(false);
        SceneManager::Reset();
        AudioSystem::Use(std::make_unique<SilentAudioBackend>());
        logHandle = Log::MessageReceived().Add(
            [this](const std::string& m, const std::string&, LogType) { logs.push_back(m); });
    }
    void TearDown() override
    {
        SceneManager::Reset();
        AudioSystem::Close();
        Log::MessageReceived().Remove(logHandle);
        Log::SetEcho(true);
    }

    SilentAudioBackend& Silent() { return static_cast<SilentAudioBackend&>(AudioSystem::Backend()); }

    App app;
    std::vector<std::string> logs;
    EventHandle logHandle = 0;
};

TEST_F(AudioTest, SourcePlaysUntilTheClipEndsOnTheSteppedClock)
{
    auto clip = AudioClip::CreateTone("beep", 440.0f, 0.5f, 8000);
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    auto* source = GameObject::Create("S")->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetVolume(0.25f);
    source->Play();
    ASSERT_TRUE(source->IsPlaying());
    app.StepFrames(3, 0.125f);
    EXPECT_TRUE(source->IsPlaying());
    app.StepFrames(1, 0.125f);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    app.StepFrames(10, 0.125f);
    EXPECT_TRUE(source->IsPlaying());
    source->SetVolume(2.0f); // clamped, and applied to the playing voice
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    EXPECT_EQ(Silent().PlayingCount(), 1u);

    source->PlayOneShot(AudioClip::CreateTone("click", 880.0f, 0.25f, 8000), 0.5f);
    EXPECT_EQ(Silent().PlayingCount(), 2u);
    source->GetGameObject().SetActive(false); // disabling stops everything it plays
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Silent().PlayingCount(), 0u);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(logs.empty());
}

TEST_F(AudioTest, UnloadingAClipStopsItsVoicesAndPlayReloadsIt)
{
    auto clip = AudioClip::CreateTone("music", 220.0f, 1.0f, 8000);
    auto* source = GameObject::Create("S")->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
    ASSERT_TRUE(source->IsPlaying());
    EXPECT_TRUE(clip->UnloadAudioData());
    EXPECT_EQ(clip->LoadState(), EAudioDataLoadState::Unloaded);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(clip->LoadState(), EAudioDataLoadState::Loaded);
}

// A 16-bit mono WAV file of the given samples.
void WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, std::uint32_t rate)
{
    const auto bytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    auto u32 = [](std::ofstream& f, std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& f, std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream f(path, std::ios::binary);
    f.write("RIFF", 4);
    u32(f, 36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(f, 16);
    u16(f, 1);
    u16(f, 1);
    u32(f, rate);
    u32(f, rate * 2);
    u16(f, 2);
    u16(f, 16);
    f.write("data", 4);
    u32(f, bytes);
    f.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

TEST_F(AudioTest, WavFilesLoadAsFloatSamples)
{
    auto path = std::filesystem::temp_directory_path() / ("h-f3-audio-" + std::to_string(::getpid()) + ".wav");
    WriteWav(path, {0, 16384, -16384, 32767}, 8000);
    auto clip = AudioClip::LoadWav(path.string());
    std::filesystem::remove(path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), path.stem().string());
    EXPECT_EQ(clip->Frequency(), 8000);
    ASSERT_EQ(clip->Samples().size(), 4u);
    EXPECT_NEAR(clip->Samples()[1], 0.5f, 1e-3f);
    EXPECT_NEAR(clip->Samples()[2], -0.5f, 1e-3f);

    EXPECT_EQ(AudioClip::LoadWav("/nonexistent/none.wav"), nullptr);
    EXPECT_FALSE(logs.empty());
}

TEST_F(AudioTest, APackagesClipIsReadWhenFirstPlayedAndLetGoWhenUnloaded)
{
    const auto dir = std::filesystem::temp_directory_path() / ("h-f3-audio-package-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "audioClips");
    std::ofstream(dir / "manifest.json") << R"({"name": "sounds", "assets": [
        {"name": "pop", "type": "audioClip", "file": "audioClips/0.wav"},
        {"name": "gone", "type": "audioClip", "file": "audioClips/1.wav"}]})";
    WriteWav(dir / "audioClips" / "0.wav", {0, 16384, -16384, 0, 0, 0, 0, 0}, 8000);
    Assets assets;
    ASSERT_TRUE(assets.Mount(dir));

    AudioClipPtr clip = assets.GetAudioClip("pop");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(assets.GetAudioClip("pop"), clip) << "made once";
    EXPECT_EQ(clip->LoadState(), EAudioDataLoadState::Unloaded) << "nothing read before it plays";
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(clip->LoadState(), EAudioDataLoadState::Loaded);
    EXPECT_EQ(clip->Frequency(), 8000);
    EXPECT_FLOAT_EQ(clip->Length(), 8.0f / 8000.0f);

    EXPECT_TRUE(clip->UnloadAudioData());
    EXPECT_FALSE(source->IsPlaying());
    std::filesystem::remove(dir / "audioClips" / "0.wav");
    EXPECT_TRUE(clip->Samples().empty()) << "its samples went with the audio data";
    EXPECT_FALSE(logs.empty()) << "the file read again is gone";

    EXPECT_EQ(assets.GetAudioClip("gone", true), nullptr) << "an entry whose file is missing";
    EXPECT_THROW(assets.GetAudioClip("unknown"), AssetNotFoundException);
    std::filesystem::remove_all(dir);
}

TEST_F(AudioTest, OpeningTheMixerFallsBackToSilentWithoutADevice)
{
    IAudioBackend& backend = AudioSystem::Open(EAudioBackend::Mixer);
    std::string name = backend.Name();
    if (name == "silent")
        EXPECT_FALSE(logs.empty()); // the fallback is reported
    else
        EXPECT_EQ(name, "sdl2_mixer");
    AudioSystem::Close();
    EXPECT_STREQ(AudioSystem::Backend().Name(), "silent");
}

TEST(MixerAudioBackend, PlaysAGeneratedClipOnARealDevice)
{
    MixerAudioBackend mixer;
    if (!mixer.Open())
        GTEST_SKIP() << "no audio device: " << mixer.LastError();
    auto clip = AudioClip::CreateTone("tone", 440.0f, 0.5f, 22050);
    VoiceId voice = mixer.Play(*clip, 0.2f, 1.0f, true);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.SetPaused(voice, true);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    mixer.SetPaused(voice, false);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    mixer.ReleaseClip(*clip);
    mixer.Close();
}

} // namespace

} // namespace AudioTests
