/*
 * Checks when a level's music starts by listening in on the audio backend. A recording backend
 * notes each clip played before handing the call to a silent one; the test then steps the app
 * frame by frame and looks clips up by name in the record. The app, the juggler and the scene and
 * physics drivers are all made before the window starts.
 */
#include "AppHost.h"
#include "GameWindow.h"

#include "Audio/AudioClip.h"
#include "Audio/AudioSystem.h"
#include "Audio/SilentAudioBackend.h"
#include "CommonCore/Assets/AssetsHelper.h"
#include "CommonCore/Audio/AudioController.h"
#include "CommonCore/Juggler/Juggler.h"
#include "Engines/Match3/Models/M3.h"
#include "Physics/PhysicsDriver.h"
#include "Scene/SceneDriver.h"
#include "Support/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace GameWindowTests {

using Norvellan::Core::AudioController;
using Norvellan::Quillmere::AppHost;
using Norvellan::Quillmere::GameWindow;

struct Started {
    std::string clip;
    bool loop = false;
};

// Every clip started, in order, on a backend that plays nothing.
class StartLog final : public Engine::IAudioBackend {
public:
    // The list belongs to the caller and is held by reference, so it must outlive the last Play.
    explicit StartLog(std::vector<Started>& started) : _started(started) {}
    const char* Name() const override { return "start log"; }
    Engine::VoiceId Play(const Engine::AudioClip& clip, float volume, float pitch, bool loop) override
    {
        _started.push_back({clip.Name(), loop});
        // The voice ids come from the inner backend, so later calls on a voice have to go to the
        // same one.
        return _inner.Play(clip, volume, pitch, loop);
    }
    void Stop(Engine::VoiceId voice) override { _inner.Stop(voice); }
    void SetVolume(Engine::VoiceId voice, float volume) override { _inner.SetVolume(voice, volume); }
    void SetPaused(Engine::VoiceId voice, bool paused) override { _inner.SetPaused(voice, paused); }
    void SetMuted(bool muted) override { _inner.SetMuted(muted); }
    bool IsPlaying(Engine::VoiceId voice) const override { return _inner.IsPlaying(voice); }
    void ReleaseClip(const Engine::AudioClip& clip) override { _inner.ReleaseClip(clip); }

private:
    Engine::SilentAudioBackend _inner;
    std::vector<Started>& _started;
};

class GameWindowTest : public ::testing::Test {
protected:
    const TestSupport::DataFolder data;

    void SetUp() override
    {
        // The controller and the juggler keep static state that an earlier test may have left, so
        // it is cleared on both sides of a test.
        AudioController::ResetForTests();
        Norvellan::Core::Juggler::ResetForTests();
    }
    void TearDown() override
    {
        Norvellan::Core::AssetsHelper::ResetForTests();
        AudioController::ResetForTests();
        Norvellan::Core::Juggler::ResetForTests();
    }
};

// The level's music comes 2 s after its intro, as in the game.
TEST_F(GameWindowTest, TheLevelsMusicFollowsItsIntro)
{
    constexpr float FRAME = 1.0f / 60.0f;
    const Norvellan::Match3::M3 engine;
    AppHost host(true, 1280, 720, FRAME);
    std::vector<Started> started;
    // Set before the window starts, or the intro's start would be missed.
    Engine::AudioSystem::Use(std::make_unique<StartLog>(started));
    Norvellan::Core::Juggler juggler(host.App());
    Norvellan::Core::Juggler::Execute();
    const Engine::SceneDriver sceneDriver(host.App());
    const Engine::PhysicsDriver physicsDriver(host.App());
    GameWindow::Options options;
    options.levelFile = (std::filesystem::path(QM_SOURCE_DIR) / "content" / "levels" / "small-7x7.json").string();
    {
        // The block ends the window's life before that of the drivers, the juggler and the app
        // declared outside it.
        GameWindow window(options, host.Input());
        window.Start();
        auto startsOf = [&started](const std::string& clip) {
            std::vector<Started> found;
            for (const Started& s : started)
                if (s.clip == clip)
                    found.push_back(s);
            return found;
        };
        // Start itself plays the intro: no frame has been stepped yet.
        ASSERT_EQ(startsOf("level_intro").size(), 1u);
        // 100 frames of 1/60 s are about 1.67 s, short of the 2 s.
        host.App().StepFrames(100, FRAME);
        EXPECT_TRUE(startsOf("level_background").empty()) << "before the intro's 2 s";
        // Makes 140 frames in all, about 2.33 s: 20 frames beyond the 2 s, in which the music must
        // have started once and not again.
        host.App().StepFrames(40, FRAME);
        const std::vector<Started> music = startsOf("level_background");
        ASSERT_EQ(music.size(), 1u);
        EXPECT_TRUE(music[0].loop);
        EXPECT_TRUE(AudioController::MusicsEnabled());
        host.App().Quit(); // the window closes as the program's end closes it
    }
}

} // namespace GameWindowTests
