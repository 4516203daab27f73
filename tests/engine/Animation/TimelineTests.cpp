/*
 * Plays a timeline parsed from JSON against real scene objects and checks what its tracks do as
 * time is fed in by hand. The fixture builds a small object tree, puts the player on its root and
 * records signals and stops. The tests then drive the player through Play, Update, Pause and Stop
 * and compare the recorded state, so the expected positions are sums of the deltas passed to
 * Update. The last test needs no scene, since it checks only that the parser refuses bad input.
 */
#include "Animation/Animator.h"
#include "Animation/Timeline.h"
#include "Animation/TimelinePlayer.h"
#include "Audio/AudioClip.h"
#include "Audio/AudioSource.h"
#include "Audio/AudioSystem.h"
#include "Audio/SilentAudioBackend.h"
#include "Json/Json.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"

#include <gtest/gtest.h>

namespace TimelineTests {

namespace {

using namespace Engine;

constexpr const char* CUTSCENE = R"({"duration": 2, "tracks": [
    {"type": "activation", "target": "flash", "clips": [{"start": 0.5, "duration": 0.5}]},
    {"type": "animation", "target": "hero", "clips": [{"start": 1.0, "duration": 1.0, "state": "wave"}]},
    {"type": "audio", "target": "music", "clips": [{"start": 0.0, "duration": 1.5}]},
    {"type": "signal", "markers": [{"time": 0, "name": "begin"}, {"time": 1.2, "name": "cue"}, {"time": 2, "name": "end"}]}]})";

class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The scene and the audio system are reached through static calls, so they are set up
        // afresh before the objects are built.
        SceneManager::Reset();
        AudioSystem::Use(std::make_unique<SilentAudioBackend>());
        root = GameObject::Create("cutscene");
        flash = GameObject::Create("flash", &root->GetTransform());
        auto* hero = GameObject::Create("hero", &root->GetTransform());
        animator = hero->AddComponent<Animator>();
        animator->SetController(AnimatorController::Parse(
            R"({"states": [{"name": "default"}, {"name": "wave", "length": 1}]})"));
        music = GameObject::Create("music", &root->GetTransform())->AddComponent<AudioSource>();
        // With this off, music heard in a test was started by the timeline.
        music->SetPlayOnAwake(false);
        music->SetClip(AudioClip::CreateTone("music", 220.0f, 5.0f, 8000));
        player = root->AddComponent<TimelinePlayer>();
        player->SetTimeline(Timeline::Parse(CUTSCENE));
        // Both handlers are attached before any Play, because the marker at time 0 is raised
        // inside Play itself.
        player->Signal().Add([this](const std::string& name) { signals.push_back(name); });
        player->Stopped().Add([this] { ++stopped; });
    }
    void TearDown() override
    {
        SceneManager::Reset();
        AudioSystem::Close();
    }

    GameObject* root = nullptr;
    GameObject* flash = nullptr;
    Animator* animator = nullptr;
    AudioSource* music = nullptr;
    TimelinePlayer* player = nullptr;
    std::vector<std::string> signals;
    int stopped = 0;
};

TEST_F(TimelineTest, TracksActAsTheTimePassesTheirClips)
{
    player->Play();
    EXPECT_FALSE(flash->ActiveSelf());
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(signals, (std::vector<std::string>{"begin"}));
    player->Update(0.6f);
    EXPECT_TRUE(flash->ActiveSelf());
    player->Update(0.65f); // 1.25: past the animation clip's start and the cue
    EXPECT_FALSE(flash->ActiveSelf());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("wave"));
    // The state began at 1.0 and has length 1, so at 1.25 it is a quarter through.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f, 1e-5f);
    EXPECT_EQ(signals, (std::vector<std::string>{"begin", "cue"}));
    // The time is now 1.75, past the music clip's end at 1.5.
    player->Update(0.5f);
    EXPECT_FALSE(music->IsPlaying());
    // 1.75 + 1.0 would give 2.75, but the time is held at the duration of 2. The marker there
    // still fires, and Stopped is raised once.
    player->Update(1.0f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(player->Time(), 2.0f);
    EXPECT_EQ(signals, (std::vector<std::string>{"begin", "cue", "end"}));
    EXPECT_EQ(stopped, 1);
}

TEST_F(TimelineTest, PauseHoldsAndStopRewinds)
{
    player->Play();
    player->Update(0.7f);
    player->Pause();
    // Time passed in while paused is dropped, not saved up for the next Play.
    player->Update(1.0f);
    EXPECT_FLOAT_EQ(player->Time(), 0.7f);
    // Play after Pause goes on from 0.7 without raising begin again. Play after Stop starts from 0
    // and does raise it.
    player->Play();
    player->Update(0.1f);
    EXPECT_FLOAT_EQ(player->Time(), 0.8f);
    EXPECT_EQ(signals, (std::vector<std::string>{"begin"}));
    player->Stop();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FLOAT_EQ(player->Time(), 0.0f);
    player->Play();
    EXPECT_EQ(signals, (std::vector<std::string>{"begin", "begin"}));
}

TEST_F(TimelineTest, ALoopPlaysEveryRoundItPasses)
{
    player->SetTimeline(Timeline::Parse(
        R"({"loop": true, "tracks": [{"type": "signal", "markers": [{"time": 0, "name": "a"}, {"time": 0.5, "name": "b"}]}]})"));
    player->Play();
    player->Update(1.2f); // duration 0.5: rounds at 0, 0.5 and 1.0
    // The marker at a round's end comes before the one that opens the next round. The third round
    // has reached only 0.2, so its b is still to come.
    EXPECT_EQ(signals, (std::vector<std::string>{"a", "b", "a", "b", "a"}));
    EXPECT_NEAR(player->Time(), 0.2f, 1e-5f);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(stopped, 0);
}

TEST(TimelineParseTest, RejectsBrokenTimelines)
{
    // In turn: an unknown track type, a negative start, an animation clip without a state, a clip
    // of zero length and an object without tracks. Streaming the text makes a failed check show
    // which input was accepted.
    for (const char* text : {R"({"tracks": [{"type": "video"}]})",
             R"({"tracks": [{"type": "activation", "clips": [{"start": -1, "duration": 1}]}]})",
             R"({"tracks": [{"type": "animation", "clips": [{"start": 0, "duration": 1}]}]})",
             R"({"tracks": [{"type": "audio", "clips": [{"start": 0, "duration": 0}]}]})", R"({})"})
        EXPECT_THROW(Timeline::Parse(text), Json::JsonException) << text;
}

} // namespace

} // namespace TimelineTests
