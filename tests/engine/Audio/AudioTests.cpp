/*
 * Checks sound from clip to device: how clips are made, loaded and unloaded, how sources start and
 * stop voices, and how the silent and mixer backends treat those voices. The base fixture installs
 * a silent backend, whose voices advance with the app's stepped frames, so playing time is exact
 * and needs no waiting. A second fixture adds a mixer on SDL's dummy driver and skips a test where
 * that cannot open. Backend, scene, log and environment are shared by the process, so the fixtures
 * set them up and put them back around each test.
 */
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

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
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
        // The handler holds this fixture's address, so it must be removed before the fixture goes,
        // which TearDown does.
        logHandle = Log::MessageReceived().Add(
            [this](const std::string& m, const std::string&, LogType) { logs.push_back(m); });
    }
    void TearDown() override
    {
        // The scene is reset while the test's backend is still installed, and the log handler
        // stays until both are done, so messages from the clean-up still land in logs.
        SceneManager::Reset();
        AudioSystem::Close();
        Log::MessageReceived().Remove(logHandle);
        Log::SetEcho(true);
    }

    // The cast is unchecked and holds only while a silent backend is installed. That is so after
    // SetUp and also after AudioSystem::Close, but not once a mixer has been opened through
    // AudioSystem.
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
    // Three steps reach 0.375 s of a 0.5 s clip. The fourth reaches exactly 0.5 s, which already
    // counts as the end. Eighths of a second add up without rounding error, so the edge is sharp.
    app.StepFrames(3, 0.125f);
    EXPECT_TRUE(source->IsPlaying());
    app.StepFrames(1, 0.125f);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    // 1.25 s is two and a half times the clip, so only looping can keep it playing.
    app.StepFrames(10, 0.125f);
    EXPECT_TRUE(source->IsPlaying());
    source->SetVolume(2.0f); // clamped, and applied to the playing voice
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    EXPECT_EQ(Silent().PlayingCount(), 1u);

    // A one-shot gets a voice of its own and leaves the looping one alone, hence the count of 2.
    source->PlayOneShot(AudioClip::CreateTone("click", 880.0f, 0.25f, 8000), 0.5f);
    EXPECT_EQ(Silent().PlayingCount(), 2u);
    source->GetGameObject().SetActive(false); // disabling stops everything it plays
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Silent().PlayingCount(), 0u);
    // A source on an inactive object refuses to play and logs something instead of throwing.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(logs.empty());
}

TEST_F(AudioTest, TheSilentBackendForgetsAVoiceThatHasPlayedOutWhenTheNextStarts)
{
    SilentAudioBackend& silent = Silent();
    const auto click = AudioClip::CreateTone("click", 880.0f, 0.25f, 8000);
    const auto tune = AudioClip::CreateTone("tune", 220.0f, 2.0f, 8000);
    const VoiceId ended = silent.Play(*click, 1.0f, 1.0f, false);
    const VoiceId paused = silent.Play(*click, 1.0f, 1.0f, false);
    silent.SetPaused(paused, true);
    const VoiceId looping = silent.Play(*click, 1.0f, 1.0f, true);
    const VoiceId playing = silent.Play(*tune, 1.0f, 1.0f, false);
    // Half a second outlasts the 0.25 s click but not the 2 s tune. The paused voice stands still
    // and the looping one starts over, so just the first voice has ended.
    app.StepFrames(1, 0.5f);
    // Starting a voice is what clears out the finished ones, so the checks come after this call.
    const VoiceId next = silent.Play(*click, 1.0f, 1.0f, false);
    EXPECT_EQ(silent.FindVoice(ended), nullptr) << "played out";
    for (const VoiceId kept : {paused, looping, playing, next})
        EXPECT_NE(silent.FindVoice(kept), nullptr) << "voice " << kept;
    // The looping voice, the tune and the new click. The paused voice is still known to the
    // backend but does not count as playing.
    EXPECT_EQ(silent.PlayingCount(), 3u);
}

TEST_F(AudioTest, UnloadingAClipStopsItsVoicesAndPlayReloadsIt)
{
    auto clip = AudioClip::CreateTone("music", 220.0f, 1.0f, 8000);
    auto* source = GameObject::Create("S")->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
    ASSERT_TRUE(source->IsPlaying());
    // No frame is stepped in this test and the source loops, so the voice can stop only because
    // its clip was unloaded.
    EXPECT_TRUE(clip->UnloadAudioData());
    EXPECT_EQ(clip->LoadState(), EAudioDataLoadState::Unloaded);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(clip->LoadState(), EAudioDataLoadState::Loaded);
}

// A PCM WAV file of the given sample bytes.
void WriteWavBytes(const std::filesystem::path& path, const std::vector<char>& data, std::uint32_t rate,
    std::uint16_t channels, std::uint16_t bits)
{
    // The numbers are written in the machine's own byte order, which matches WAV only on a
    // little-endian machine.
    const auto bytes = static_cast<std::uint32_t>(data.size());
    auto u32 = [](std::ofstream& f, std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& f, std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    // One frame holds a sample for every channel: 4 bytes for 16-bit stereo, 1 for 8-bit mono.
    const auto frameBytes = static_cast<std::uint16_t>(channels * bits / 8);
    std::ofstream f(path, std::ios::binary);
    f.write("RIFF", 4);
    // The header has 44 bytes, and the RIFF size leaves out the first 8, so 36 remain besides the
    // data.
    u32(f, 36 + bytes);
    f.write("WAVEfmt ", 8);
    // The length of the format fields that follow; the 1 after it marks plain PCM.
    u32(f, 16);
    u16(f, 1);
    u16(f, channels);
    u32(f, rate);
    u32(f, rate * frameBytes);
    u16(f, frameBytes);
    u16(f, bits);
    f.write("data", 4);
    u32(f, bytes);
    f.write(data.data(), static_cast<std::streamsize>(data.size()));
}

// A 16-bit mono WAV file of the given samples.
void WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, std::uint32_t rate)
{
    std::vector<char> data(samples.size() * sizeof(std::int16_t));
    std::memcpy(data.data(), samples.data(), data.size());
    WriteWavBytes(path, data, rate, 1, 16);
}

TEST_F(AudioTest, WavFilesLoadAsFloatSamples)
{
    // The process id keeps test processes that run at the same time off each other's files.
    auto path = std::filesystem::temp_directory_path() / ("h-f3-audio-" + std::to_string(::getpid()) + ".wav");
    WriteWav(path, {0, 16384, -16384, 32767}, 8000);
    auto clip = AudioClip::LoadWav(path.string());
    // The file is gone before any sample is looked at, so LoadWav must have read it whole.
    std::filesystem::remove(path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), path.stem().string());
    EXPECT_EQ(clip->Frequency(), 8000);
    ASSERT_EQ(clip->Samples().size(), 4u);
    // 16384 is half of the 16-bit range. The tolerance accepts a scale of either 32767 or 32768.
    EXPECT_NEAR(clip->Samples()[1], 0.5f, 1e-3f);
    EXPECT_NEAR(clip->Samples()[2], -0.5f, 1e-3f);

    EXPECT_EQ(AudioClip::LoadWav("/nonexistent/none.wav"), nullptr);
    EXPECT_FALSE(logs.empty());
}

TEST_F(AudioTest, APackagesClipIsReadWhenFirstPlayedAndLetGoWhenUnloaded)
{
    const auto dir = std::filesystem::temp_directory_path() / ("h-f3-audio-package-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "audioClips");
    // The stream is a temporary that closes at the end of the statement, so the manifest is
    // complete before the mount. The file of "gone" is listed here but never written.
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
    // With the data unloaded and the file deleted, the next request for samples has to go to the
    // disk and fail. Samples still held in memory would show up there.
    std::filesystem::remove(dir / "audioClips" / "0.wav");
    EXPECT_TRUE(clip->Samples().empty()) << "its samples went with the audio data";
    EXPECT_FALSE(logs.empty()) << "the file read again is gone";

    // Called with true, a lookup whose file is missing answers null. Called without it, an unknown
    // name throws.
    EXPECT_EQ(assets.GetAudioClip("gone", true), nullptr) << "an entry whose file is missing";
    EXPECT_THROW(assets.GetAudioClip("unknown"), AssetNotFoundException);
    std::filesystem::remove_all(dir);
}

TEST_F(AudioTest, AFileClipsFormatIsReadFromItsHeaderAndItsSamplesOnlyWhenAskedFor)
{
    struct Case {
        std::uint16_t channels, bits;
        std::size_t frames;
    };
    const auto path = std::filesystem::temp_directory_path() / ("h-f3-audio-format-" + std::to_string(::getpid()) + ".wav");
    // Mono and stereo at 8 and 16 bits, each with its own frame count so that mixed-up fields
    // show. Five frames of 16-bit stereo are 5 * 2 * 16 / 8 = 20 bytes.
    for (const Case& c : {Case{1, 16, 8}, Case{2, 16, 5}, Case{1, 8, 7}, Case{2, 8, 3}}) {
        SCOPED_TRACE(std::to_string(c.channels) + " channels, " + std::to_string(c.bits) + " bits");
        WriteWavBytes(path, std::vector<char>(c.frames * c.channels * c.bits / 8, 0), 11025, c.channels, c.bits);
        auto clip = AudioClip::FromWavFile("c", path.string());
        // Asked before the samples, so these values come from the header. Samples() then fills the
        // clip, and the count is checked again to see that both agree.
        EXPECT_EQ(clip->FrameCount(), c.frames);
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->Frequency(), 11025);
        EXPECT_FLOAT_EQ(clip->Length(), static_cast<float>(c.frames) / 11025.0f);
        // Samples are counted per channel and frames are not: 5 stereo frames hold 10 samples.
        EXPECT_EQ(clip->Samples().size(), c.frames * c.channels);
        EXPECT_EQ(clip->FrameCount(), c.frames) << "the samples agree with the header";
    }
    std::filesystem::remove(path);
    // Unlike LoadWav, this gives a clip object even when there is no file, and the clip then reads
    // as empty.
    auto missing = AudioClip::FromWavFile("m", path.string());
    EXPECT_EQ(missing->FrameCount(), 0u);
    EXPECT_TRUE(missing->Samples().empty());
    // Both the frame count and the samples ran into the missing file, yet one message came. It
    // also shows that the four good files logged nothing.
    EXPECT_EQ(logs.size(), 1u) << "a missing file is reported once";
}

// The mixer on SDL's dummy device, which plays to nothing and needs no sound card.
class MixerOnTheDummyDevice : public AudioTest {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        const char* held = SDL_getenv("SDL_AUDIODRIVER");
        // Copied into a string, because the pointer from SDL_getenv may not survive the change to
        // the variable below.
        if (held)
            heldDriver = held;
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override
    {
        // This also runs after a skipped test, and after one that used only AudioSystem's mixer,
        // when this mixer was never opened.
        mixer.Close();
        if (heldDriver)
            SDL_setenv("SDL_AUDIODRIVER", heldDriver->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
        AudioTest::TearDown();
    }
    MixerAudioBackend mixer;
    // Empty when the variable was not set at all, in which case TearDown removes it instead of
    // restoring a value.
    std::optional<std::string> heldDriver;
};

TEST_F(MixerOnTheDummyDevice, PlaysAFileClipStraightFromItsFile)
{
    if (!mixer.Open())
        GTEST_SKIP() << "no dummy audio device: " << mixer.LastError();
    const auto path = std::filesystem::temp_directory_path() / ("h-f3-audio-mixer-" + std::to_string(::getpid()) + ".wav");
    WriteWav(path, std::vector<std::int16_t>(2205, 1000), MixerAudioBackend::CLIP_FREQUENCY);
    auto clip = AudioClip::FromWavFile("loop", path.string());
    const VoiceId voice = mixer.Play(*clip, 0.5f, 1.0f, true);
    // Play answers 0 when it could not start a voice.
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    std::filesystem::remove(path);
    // The file is already deleted, so a clip that had loaded its samples for playing would still
    // have them, while one that had not finds nothing to read.
    EXPECT_TRUE(clip->Samples().empty()) << "the clip never held its samples: the mixer read the file itself";
    EXPECT_FALSE(logs.empty());
    EXPECT_TRUE(mixer.IsPlaying(voice)) << "the device's copy plays on";
    // Stops the clip's voices and has to come before the clip itself is destroyed.
    mixer.ReleaseClip(*clip);
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST_F(AudioTest, MutingQuietsTheBackendInUseAndEveryOneInstalledUntilUnmuted)
{
    AudioSystem::SetMuted(true);
    EXPECT_TRUE(Silent().IsMuted());
    AudioSystem::Use(std::make_unique<SilentAudioBackend>());
    EXPECT_TRUE(Silent().IsMuted()) << "a backend installed while muted sounds";
    // Closing puts a silent backend in place, and that one takes over the muting too.
    AudioSystem::Close();
    EXPECT_TRUE(Silent().IsMuted());
    // Muting belongs to AudioSystem and outlives the backends, so it has to be lifted here or
    // later tests would start muted.
    AudioSystem::SetMuted(false);
    EXPECT_FALSE(Silent().IsMuted());
    AudioSystem::Use(std::make_unique<SilentAudioBackend>());
    EXPECT_FALSE(Silent().IsMuted());
}

// Muted, the device mixes every channel at nothing while each voice plays on
// at its own volume; unmuted, and on a device opened after a muted one
// closed, it sounds again.
TEST_F(MixerOnTheDummyDevice, MutedItsVoicesPlayOnAtTheirOwnVolumesUnheard)
{
    if (!mixer.Open())
        GTEST_SKIP() << "no dummy audio device: " << mixer.LastError();
    auto clip = AudioClip::CreateTone("tone", 440.0f, 0.5f, 22050);
    const VoiceId before = mixer.Play(*clip, 0.4f, 1.0f, true);
    const int volume = mixer.DeviceVolume(before);
    mixer.SetMuted(true);
    const VoiceId during = mixer.Play(*clip, 0.4f, 1.0f, true);
    // With -1 SDL_mixer only reports the master volume and does not change it.
    EXPECT_EQ(Mix_MasterVolume(-1), 0);
    EXPECT_TRUE(mixer.IsPlaying(before));
    EXPECT_TRUE(mixer.IsPlaying(during));
    EXPECT_EQ(mixer.DeviceVolume(before), volume);
    mixer.SetMuted(false);
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);
    EXPECT_EQ(mixer.DeviceVolume(before), volume);
    mixer.SetMuted(true);
    // Closed while muted on purpose: the master volume belongs to SDL_mixer, and a device opened
    // afterwards must start at full volume.
    mixer.Close();
    ASSERT_TRUE(mixer.Open());
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);
    mixer.ReleaseClip(*clip);
}

TEST_F(AudioTest, OpeningTheMixerFallsBackToSilentWithoutADevice)
{
    IAudioBackend& backend = AudioSystem::Open(EAudioBackend::Mixer);
    std::string name = backend.Name();
    // Either result is accepted, since a machine may or may not have a sound device.
    if (name == "silent")
        EXPECT_FALSE(logs.empty()); // the fallback is reported
    else
        EXPECT_EQ(name, "sdl2_mixer");
    AudioSystem::Close();
    EXPECT_STREQ(AudioSystem::Backend().Name(), "silent");
}

TEST_F(MixerOnTheDummyDevice, OpeningTheMixerAgainKeepsTheNewOneSounding)
{
    // Uses AudioSystem's own backends and leaves the fixture's mixer closed. The second Open below
    // replaces a mixer that is still running, and both share SDL's one audio subsystem.
    AudioSystem::Open(EAudioBackend::Mixer);
    if (std::string(AudioSystem::Backend().Name()) != "sdl2_mixer")
        GTEST_SKIP() << "no dummy audio device";
    IAudioBackend& backend = AudioSystem::Open(EAudioBackend::Mixer);
    ASSERT_STREQ(backend.Name(), "sdl2_mixer");
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the old mixer's close took the device with it";
    auto clip = AudioClip::CreateTone("tone", 440.0f, 0.5f, 22050);
    EXPECT_NE(backend.Play(*clip, 0.2f, 1.0f, true), 0u);
    backend.ReleaseClip(*clip);
}

TEST_F(MixerOnTheDummyDevice, PlaysAGeneratedClip)
{
    if (!mixer.Open())
        GTEST_SKIP() << "no dummy audio device: " << mixer.LastError();
    auto clip = AudioClip::CreateTone("tone", 440.0f, 0.5f, 22050);
    VoiceId voice = mixer.Play(*clip, 0.2f, 1.0f, true);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.SetPaused(voice, true);
    // A paused voice does not count as playing but keeps its place, so it can be resumed. After
    // Stop it is gone for good.
    EXPECT_FALSE(mixer.IsPlaying(voice));
    mixer.SetPaused(voice, false);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    mixer.ReleaseClip(*clip);
}

// A booster combo fires four rockets in one frame: four copies of one clip
// that the device adds sample for sample. Together they take no more of its
// range than one voice of a full-scale clip, so their sum keeps the headroom
// and never clips; copies of a quiet clip, which fit, and another clip
// started beside them play as asked, a copy turned up stays within it, and a
// copy started frames later, out of step with them, plays as asked.
TEST_F(MixerOnTheDummyDevice, CopiesOfAClipStartedTogetherSumWithinTheHeadroom)
{
    if (!mixer.Open())
        GTEST_SKIP() << "no dummy audio device: " << mixer.LastError();
    // The device volume a voice gets when nothing holds it back, in SDL_mixer's whole steps from 0
    // to 128.
    const auto asked = [](float volume) {
        return static_cast<int>(std::lround(volume * MixerAudioBackend::HEADROOM * MIX_MAX_VOLUME));
    };
    // The share of full scale the copies reach together.
    const auto sum = [this](const std::vector<VoiceId>& voices, float peak) {
        float share = 0.0f;
        for (VoiceId voice : voices)
            share += static_cast<float>(mixer.DeviceVolume(voice)) / MIX_MAX_VOLUME * peak;
        return share;
    };
    const float rounding = 1.0f / MIX_MAX_VOLUME;
    struct Case {
        const char* name;
        float peak;
        float volume;
        bool fits; // four copies at that volume keep the headroom as they are
    };
    // Measured against the headroom, four rockets would reach 4 * 0.75 = 3 and four bombs 4 * 0.8
    // * 0.7 = 2.24, so both must be held back. Four gem jumps reach 4 * 0.25 * 0.8 = 0.8 and fit
    // as they are.
    for (const Case& c :
         {Case{"rocket", 0.75f, 1.0f, false}, Case{"bomb", 0.8f, 0.7f, false}, Case{"gem_jump", 0.25f, 0.8f, true}}) {
        SCOPED_TRACE(c.name);
        auto clip = AudioClip::CreateTone(c.name, 220.0f, 1.0f, MixerAudioBackend::CLIP_FREQUENCY, c.peak);
        std::vector<VoiceId> copies;
        for (int i = 0; i < 4; ++i)
            copies.push_back(mixer.Play(*clip, c.volume, 1.0f, false));
        ASSERT_NE(copies.back(), 0u);
        // Read after all four have started, so later copies did not lower it. For the rocket the
        // first copy takes 0.75 of the headroom, which leaves 0.25 for the other three together.
        EXPECT_EQ(mixer.DeviceVolume(copies.front()), asked(c.volume)) << "the first copy plays as asked";
        // Each of the four volumes may be rounded by up to a step of 1/128, hence four steps of
        // slack.
        EXPECT_LE(sum(copies, c.peak), MixerAudioBackend::HEADROOM + 4 * rounding);
        if (c.fits) {
            for (VoiceId voice : copies)
                EXPECT_EQ(mixer.DeviceVolume(voice), asked(c.volume));
        }
        auto other = AudioClip::CreateTone("condition_complete", 330.0f, 1.0f, MixerAudioBackend::CLIP_FREQUENCY, 0.7f);
        const VoiceId beside = mixer.Play(*other, 1.0f, 1.0f, false);
        EXPECT_EQ(mixer.DeviceVolume(beside), asked(1.0f)) << "another clip is not a copy";
        // The limit has to be applied when a volume changes as well as when a voice starts.
        mixer.SetVolume(copies.back(), 1.0f);
        EXPECT_LE(sum(copies, c.peak), MixerAudioBackend::HEADROOM + 4 * rounding) << "turned up";
        // A frame well after them the copies are out of step with a new one.
        app.StepFrames(1, 0.1f);
        const VoiceId later = mixer.Play(*clip, c.volume, 1.0f, false);
        EXPECT_EQ(mixer.DeviceVolume(later), asked(c.volume)) << "a copy started later";
        mixer.ReleaseClip(*other);
        mixer.ReleaseClip(*clip);
    }
}

// Copies that play softer beside the first of a combo's rockets take up its
// room when it stops early (its source taken for another sound): the rockets
// still sound as loud as one, neither silent nor past the headroom.
TEST_F(MixerOnTheDummyDevice, ACopyStoppedEarlyLeavesItsRoomToTheCopiesStartedWithIt)
{
    if (!mixer.Open())
        GTEST_SKIP() << "no dummy audio device: " << mixer.LastError();
    constexpr float PEAK = 0.75f;
    const auto share = [this](const std::vector<VoiceId>& voices) {
        float sum = 0.0f;
        // A negative device volume counts as silence, so it cannot lower the sum and hide an
        // excess.
        for (VoiceId voice : voices)
            sum += static_cast<float>(std::max(mixer.DeviceVolume(voice), 0)) / MIX_MAX_VOLUME * PEAK;
        return sum;
    };
    const float rounding = 4.0f / MIX_MAX_VOLUME;
    auto clip = AudioClip::CreateTone("rocket", 220.0f, 1.0f, MixerAudioBackend::CLIP_FREQUENCY, PEAK);
    std::vector<VoiceId> copies;
    for (int i = 0; i < 4; ++i)
        copies.push_back(mixer.Play(*clip, 1.0f, 1.0f, false));
    ASSERT_NE(copies.back(), 0u);
    const float together = share(copies);
    // First the leading copy stops, then the one at index 1 of the remaining three, which was
    // started third. So both a loud copy and a softened one give up their room.
    for (const std::size_t stopped : {std::size_t{0}, std::size_t{1}}) {
        SCOPED_TRACE(stopped);
        mixer.Stop(copies[stopped]);
        copies.erase(copies.begin() + static_cast<std::ptrdiff_t>(stopped));
        // Checked both ways: the remaining copies may neither drop after the stop nor grow past
        // the level all four had together.
        EXPECT_NEAR(share(copies), together, rounding);
    }
    mixer.ReleaseClip(*clip);
}

} // namespace

} // namespace AudioTests
