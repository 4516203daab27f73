/*
 * Drives animators and particle systems through simulated time and checks the poses, events,
 * counts and draws that result. Time moves only by the seconds a test hands to Update or Simulate.
 * The animator tests share one JSON controller that poses a tile and its child, and they gather
 * the raised event names in a list. The particle tests take a system with known settings from
 * Make, change what they need, then play and step it. The drawing tests also put a camera into the
 * scene and read back what SceneRenderer sent to a NullRenderBackend.
 */
#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "Animation/ParticleSystem.h"
#include "Json/Json.h"
#include "Render/NullRenderBackend.h"
#include "Render/SceneRenderer.h"
#include "Render/SpriteRenderer.h"
#include "Scene/SceneCamera.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace AnimationTests {

namespace {

using namespace Engine;

// The tests' expected numbers come from this text. With no defaultState named, the first state
// listed is the default one. Key and event times are seconds: default is 0.5 s long, so its event
// at 0.25 s falls at normalised time 0.5. As idle lasts 1 s, its seconds and its normalised time
// are the same number.
constexpr const char* CONTROLLER = R"({
  "parameters": [{"name": "go", "type": "trigger"}, {"name": "level", "type": "int"}],
  "states": [
    {"name": "default", "length": 0.5, "loop": false,
     "tracks": [{"path": "", "property": "scale", "keys": [{"time": 0, "value": [0, 0, 1]}, {"time": 0.5, "value": [1, 1, 1]}]},
                {"path": "mark", "property": "active", "keys": [{"time": 0, "value": false}, {"time": 0.25, "value": true}]}],
     "events": [{"time": 0.25, "name": "half"}],
     "transitions": [{"to": "idle", "duration": 0.2, "conditions": [{"parameter": "go"}]}]},
    {"name": "idle", "length": 1.0, "loop": true,
     "tracks": [{"property": "scale", "keys": [{"time": 0, "value": [2, 2, 1]}]},
                {"property": "alpha", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}],
     "events": [{"time": 0.5, "name": "tick"}],
     "transitions": [{"to": "out", "exitTime": 2.0, "conditions": [{"parameter": "level", "mode": "greater", "threshold": 2}]}]},
    {"name": "out", "length": 0.3}
  ]})";

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SceneManager::Reset();
        object = GameObject::Create("tile");
        // The alpha track of idle acts on this renderer's colour, where the tests read it back.
        // The child has to be called "mark", because the default state's active track finds it by
        // that path; a track with an empty path, or none, acts on the animator's own object.
        object->AddComponent<SpriteRenderer>();
        mark = GameObject::Create("mark", &object->GetTransform());
        animator = object->AddComponent<Animator>();
        animator->SetController(AnimatorController::Parse(CONTROLLER, "tile"));
        animator->AnimationEvent().Add([this](const std::string& name) { events.push_back(name); });
    }
    void TearDown() override { SceneManager::Reset(); }

    GameObject* object = nullptr;
    GameObject* mark = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, OnceStateReachesOneAfterItsLengthAndKeysTheObjects)
{
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("default"));
    // A step of 0 s plays no time but still sets the pose of the current moment, here the first
    // keys.
    animator->Update(0.0f);
    EXPECT_EQ(object->GetTransform().LocalScale(), (Vector3{0, 0, 1}));
    EXPECT_FALSE(mark->ActiveSelf());
    // At 0.3 s the scale is 0.3 / 0.5 = 0.6 of the way between its keys. The active track does not
    // blend: it holds false until its key at 0.25 s and is true from there on.
    animator->Update(0.3f);
    EXPECT_TRUE(mark->ActiveSelf());
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 0.6f, 1e-5f);
    animator->Update(0.2f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    EXPECT_EQ(object->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
    animator->Update(0.5f); // a once state holds its last pose
    EXPECT_EQ(object->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(events, (std::vector<std::string>{"half"}));
}

TEST_F(AnimatorTest, PlayAtNormalisedTimeAndLoopEventsEveryRound)
{
    animator->Play("idle", 0, 0.25f);
    animator->Update(0.0f);
    EXPECT_NEAR(object->GetComponent<SpriteRenderer>()->GetColor().a, 0.25f, 1e-5f);
    animator->Update(1.5f); // 0.25 -> 1.75: passes 0.5 and 1.5
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.75f);
    EXPECT_NEAR(object->GetComponent<SpriteRenderer>()->GetColor().a, 0.75f, 1e-5f);
    EXPECT_EQ(events, (std::vector<std::string>{"tick", "tick"}));
}

TEST_F(AnimatorTest, ATinyLoopLongPlayedRaisesItsEventOncePerRound)
{
    // A round of 3/16384 s, shorter than a float's step at 3000 s (4/16384).
    animator->SetController(AnimatorController::Parse(R"({"states": [
      {"name": "tiny", "length": 0.00018310546875, "loop": true, "events": [{"time": 0, "name": "tick"}]}]})",
                                                      "tiny"));
    // The start is counted in rounds: 16384000 * 3/16384 s = 3000 s. Each step of 0.75 s then
    // holds 0.75 * 16384 / 3 = 4096 rounds exactly, so a single round lost or raised twice shows
    // in the count.
    animator->Play("tiny", 0, 16384000.0f); // 3000 s in
    animator->Update(0.0f);
    EXPECT_EQ(events.size(), 1u); // the round it starts on
    events.clear();
    animator->Update(0.75f);
    EXPECT_EQ(events.size(), 4096u);
    events.clear();
    animator->Update(0.75f);
    EXPECT_EQ(events.size(), 4096u);
}

// A looping state left playing for days (a board nobody touches) keeps its
// pace: a frame past half a second plays just over half a round of the idle
// state, past its event.
TEST_F(AnimatorTest, ALoopPlayedForDaysKeepsItsPace)
{
    // The start times are chosen for the spacing of floats. At 131072 s neighbouring floats lie
    // 1/64 s apart, so adding 1/240 s would round back to the same value and the state would stand
    // still. At 262144 s the spacing is 1/32 s, and adding 1/60 s would round up to it, nearly
    // twice the pace. At 524288 s it is 1/16 s, and 1/60 s would be lost again.
    struct Case {
        const char* name;
        float startSeconds;
        float frameSeconds;
        int frames;
    };
    const Case cases[] = {
        {"a day and a half at 240 frames a second", 131072.0f, 1.0f / 240.0f, 121},
        {"three days at 60 frames a second", 262144.0f, 1.0f / 60.0f, 31},
        {"six days at 60 frames a second", 524288.0f, 1.0f / 60.0f, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        animator->Play("idle", 0, c.startSeconds); // a round lasts 1 s
        animator->Update(0.0f);
        events.clear();
        for (int frame = 0; frame < c.frames; ++frame)
            animator->Update(c.frameSeconds);
        EXPECT_NEAR(object->GetComponent<SpriteRenderer>()->GetColor().a, 0.5f, 0.02f);
        EXPECT_EQ(events, (std::vector<std::string>{"tick"}));
    }
}

// A state of content far shorter than a frame raises its event for a bounded
// number of rounds a step, not for each of the many the step holds.
TEST_F(AnimatorTest, ATinyLoopRaisesItsEventForABoundedNumberOfRoundsAStep)
{
    // The new controller's only state becomes current without a Play. At 1e-6 s a round, a step of
    // 0.02 s holds some 20000 rounds, so only the limit can bring the count down to
    // MAX_EVENT_ROUNDS.
    animator->SetController(AnimatorController::Parse(R"({"states": [
      {"name": "tiny", "length": 1e-6, "loop": true, "events": [{"time": 0, "name": "tick"}]}]})",
                                                      "tiny"));
    animator->Update(0.0f);
    events.clear();
    for (int frame = 0; frame < 2; ++frame) {
        animator->Update(0.02f);
        // The round the step starts on was raised by the step before.
        EXPECT_LE(events.size(), static_cast<std::size_t>(Animator::MAX_EVENT_ROUNDS)) << frame;
        EXPECT_GE(events.size(), static_cast<std::size_t>(Animator::MAX_EVENT_ROUNDS) - 1) << frame;
        events.clear();
    }
}

TEST_F(AnimatorTest, CrossFadeReportsItsNextStateUntilItEnds)
{
    // The fade lasts 0.2 s and both states run during it. After 0.1 s default is at 0.1 / 0.5 =
    // 0.2 and idle at 0.1, each measured by its own length, and they are mixed half and half: a
    // scale of 1.1.
    animator->CrossFadeInFixedTime("idle", 0.2f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "idle");
    animator->Update(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("default"));
    EXPECT_NEAR(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-6f);
    // Halfway: the scale blends from default's (0.2 of the way) to idle's 2.
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 0.2f + (2.0f - 0.2f) * 0.5f, 1e-5f);
    animator->Update(0.1f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "");
}

TEST_F(AnimatorTest, TriggersAndConditionsFireTransitions)
{
    animator->Update(0.1f);
    EXPECT_FALSE(animator->IsInTransition());
    animator->SetTrigger("go");
    // Conditions are looked at during an update, even one of 0 s, so the trigger starts the fade
    // here without moving it on.
    animator->Update(0.0f);
    EXPECT_EQ(animator->GetNextAnimatorStateInfo().name, "idle");
    animator->Update(0.2f);
    // The trigger was used up; the exit-time transition waits for its time
    // and its condition.
    animator->SetInteger("level", 3);
    // The fade left idle at 0.2 s. This step takes it to 1.2 rounds, short of the exit time of 2.0
    // although level is already above 2; the next one takes it to 2.2. That transition has no
    // duration, so out is current at once.
    animator->Update(1.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("idle"));
    animator->Update(1.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("out"));
}

TEST_F(AnimatorTest, UnknownStateIsIgnored)
{
    animator->Play("nope");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("default"));
    EXPECT_FALSE(animator->HasState("nope"));
}

TEST(AnimatorControllerTest, RejectsBrokenControllers)
{
    // Among the cases are an empty state list, a length of zero, a transition and a default state
    // that name no listed state, an unknown property, and a scale with one number instead of
    // three. Parse answers each with an exception, not with a controller that is partly usable.
    const char* broken[] = {
        R"({"states": []})",
        R"({"states": [{"name": "a", "length": 0}]})",
        R"({"states": [{"name": "a", "transitions": [{"to": "b"}]}]})",
        R"({"defaultState": "b", "states": [{"name": "a"}]})",
        R"({"states": [{"name": "a", "tracks": [{"property": "wobble", "keys": [{"time": 0, "value": 1}]}]}]})",
        R"({"states": [{"name": "a", "tracks": [{"property": "scale", "keys": [{"time": 0, "value": [1]}]}]}]})",
        R"({"states": [{"name": "a", "transitions": [{"to": "a", "conditions": [{"parameter": "p", "mode": "maybe"}]}]}]})",
        "not json",
    };
    for (const char* text : broken)
        EXPECT_THROW(AnimatorController::Parse(text), Json::JsonException) << text;
    const auto first = AnimatorController::Parse(R"({"states": [{"name": "x"}, {"name": "y"}]})");
    EXPECT_EQ(first->DefaultState().name, "x");
}

class ParticleTest : public ::testing::Test {
protected:
    void SetUp() override { SceneManager::Reset(); }
    void TearDown() override { SceneManager::Reset(); }

    // Gives a system with a cycle of 1 s, 10 particles a second and a life of exactly 0.5 s.
    // Minimum and maximum are set equal so that the seed has no say in how long a particle lives
    // and the tests can count.
    ParticleSystem* Make(const char* name, Transform* parent = nullptr)
    {
        auto* ps = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
        ps->Settings().duration = 1.0f;
        ps->Settings().rateOverTime = 10.0f;
        ps->Settings().lifetimeMin = ps->Settings().lifetimeMax = 0.5f;
        return ps;
    }
};

TEST_F(ParticleTest, RateAndBurstsEmitAndLifetimeEnds)
{
    ParticleSystem* ps = Make("sparks");
    ps->Settings().bursts = {{0.0f, 5}};
    ps->Play();
    // The burst gives 5 and the rate 10 * 0.2 = 2. Those seven are dead by 0.7 s. At 1.0 s the
    // system no longer emits but is alive through the particles born in the last half second, and
    // by 1.5 s these are gone too.
    ps->Simulate(0.2f);
    EXPECT_EQ(ps->ParticleCount(), 5 + 2);
    ps->Simulate(0.8f); // the first seven are gone, emission ends with the cycle
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->IsAlive());
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

// A looping system's frame that crosses the end of a cycle goes on into the
// next one: the bursts it passes there fire, and it emits for all its time.
TEST_F(ParticleTest, AFrameCrossingTheEndOfALoopGoesOnIntoTheNextCycle)
{
    struct Case {
        const char* name;
        std::vector<ParticleSettings::Burst> bursts;
        float rate;
        float frame; // from 0.9 s into the first cycle
        int emitted; // in that frame
    };
    // A frame of 0.3 s runs from 0.9 to 1.2 s, so it passes the next cycle's bursts up to 0.2 s. A
    // frame that ends on 1.0 s leaves the burst at the start to the frame after it. The frame of
    // 2.3 s ends at 3.2 s: it passes the starts at 1, 2 and 3 s and the middles at 1.5 and 2.5 s,
    // which makes 3 * 5 + 2 * 1 = 17.
    const Case cases[] = {
        {"a burst at the start", {{0.0f, 5}}, 0.0f, 0.3f, 5},
        {"a burst early in the cycle", {{0.1f, 4}}, 0.0f, 0.3f, 4},
        {"a burst past the frame", {{0.5f, 4}}, 0.0f, 0.3f, 0},
        {"a burst before and one after the end", {{0.95f, 2}, {0.05f, 3}}, 0.0f, 0.3f, 5},
        {"the rate over the whole frame", {}, 10.0f, 0.3f, 3},
        {"a frame ending on the cycle's end", {{0.0f, 5}}, 0.0f, 0.1f, 0},
        {"a frame of two cycles and more", {{0.0f, 5}, {0.5f, 1}}, 0.0f, 2.3f, 3 * 5 + 2 * 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneManager::Reset();
        ParticleSystem* ps = Make("ps");
        ps->Settings().loop = true;
        ps->Settings().rateOverTime = c.rate;
        ps->Settings().bursts = c.bursts;
        // No particle may die during a case, or the difference of the two counts would not be the
        // number emitted.
        ps->Settings().lifetimeMin = ps->Settings().lifetimeMax = 100.0f;
        ps->Play();
        ps->Simulate(0.9f);
        const int before = ps->ParticleCount();
        ps->Simulate(c.frame);
        EXPECT_EQ(ps->ParticleCount() - before, c.emitted);
    }
}

TEST_F(ParticleTest, StopAndClearWithChildrenLeavesNoParticles)
{
    ParticleSystem* parent = Make("parent");
    ParticleSystem* child = Make("child", &parent->GetTransform());
    parent->Settings().loop = true;
    child->Settings().loop = true;
    parent->Play();
    parent->Simulate(0.3f);
    child->Simulate(0.3f);
    // Without particles in the child beforehand, the zero expected after the parent's Stop would
    // prove nothing.
    ASSERT_GT(child->ParticleCount(), 0);
    parent->Stop(true, EParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(parent->ParticleCount(), 0);
    EXPECT_EQ(child->ParticleCount(), 0);
    EXPECT_FALSE(parent->IsAlive(true));
}

TEST_F(ParticleTest, SameSeedSameParticlesAndGravityPullsDown)
{
    // Each run builds its system in a fresh scene and returns the box around its particles, which
    // stands in for their positions. The run ends at 0.4 s, inside their life of 0.5 s; a longer
    // one would leave no particles to measure.
    auto run = [this](std::uint32_t seed) {
        SceneManager::Reset();
        ParticleSystem* ps = Make("ps");
        ps->Settings().seed = seed;
        ps->Settings().gravity = 50.0f;
        ps->Settings().speedMin = ps->Settings().speedMax = 1.0f;
        ps->Settings().bursts = {{0.0f, 20}};
        ps->Settings().rateOverTime = 0.0f;
        ps->Play();
        ps->Simulate(0.01f); // emits the burst at the origin
        ps->Simulate(0.39f);
        return ps->Bounds();
    };
    const Rect a = run(7);
    EXPECT_EQ(a, run(7));
    EXPECT_NE(a, run(8));
    EXPECT_LT(a.YMax(), 0.0f); // 50 * 0.39^2 / 2 = 3.8 units down; speed 1 cannot make it up
}

TEST_F(ParticleTest, ParticlesAreDrawnByTheCamera)
{
    GameObject::Create("cam")->AddComponent<SceneCamera>();
    ParticleSystem* ps = Make("ps");
    ps->Settings().bursts = {{0.0f, 3}};
    ps->Play();
    ps->Simulate(0.1f);
    NullRenderBackend backend(100, 100);
    SceneRenderer renderer;
    renderer.Render(backend);
    EXPECT_EQ(backend.Draws().size(), static_cast<std::size_t>(ps->ParticleCount()));
}

TEST_F(ParticleTest, ASheetShowsItsFramesOverEachParticlesLife)
{
    GameObject::Create("cam")->AddComponent<SceneCamera>();
    ParticleSystem* ps = Make("ps");
    ps->Settings().bursts = {{0.0f, 1}};
    ps->Settings().rateOverTime = 0.0f;
    ps->Settings().lifetimeMin = ps->Settings().lifetimeMax = 1.0f;
    // Four frames side by side on one texture.
    const auto sheet = std::make_shared<Texture2D>("sheet", 8, 2);
    std::vector<std::shared_ptr<const Sprite>> frames;
    for (int i = 0; i < 4; ++i)
        frames.push_back(std::make_shared<Sprite>(sheet, RectInt{2 * i, 0, 2, 2}, Vector2{0.5f, 0.5f}));
    // SetSprite only replaces entries that exist, so four empty ones are added first. Index 4 is
    // one past the end and throws.
    for (std::size_t i = 0; i < frames.size(); ++i)
        ps->TextureSheetAnimation().AddSprite(nullptr);
    for (int i = 0; i < 4; ++i)
        ps->TextureSheetAnimation().SetSprite(i, frames[static_cast<std::size_t>(i)]);
    EXPECT_THROW(ps->TextureSheetAnimation().SetSprite(4, frames[0]), std::out_of_range);
    ps->Play();
    ps->Simulate(0.01f);
    // A quarter of its life per frame: at 0.01 s the first, at 0.6 s the third, at 0.98 s the last.
    for (const auto& [step, frame] : {std::pair{0.0f, 0}, {0.59f, 2}, {0.38f, 3}}) {
        // The steps add up from the 0.01 s already played. At 0.6 s the frame is 0.6 * 4 = 2.4,
        // the one of index 2; at 0.98 s it is 3.92, index 3.
        ps->Simulate(step);
        NullRenderBackend backend(100, 100);
        SceneRenderer renderer;
        renderer.Render(backend);
        ASSERT_EQ(backend.Draws().size(), 1u) << step;
        EXPECT_EQ(backend.Draws()[0].source.x, frames[static_cast<std::size_t>(frame)]->TextureRect().x) << step;
    }
}

TEST_F(ParticleTest, AColourOverLifetimeTintsEachParticleByItsAge)
{
    GameObject::Create("cam")->AddComponent<SceneCamera>();
    ParticleSystem* ps = Make("ps");
    ps->Settings().bursts = {{0.0f, 1}};
    ps->Settings().rateOverTime = 0.0f;
    ps->Settings().lifetimeMin = ps->Settings().lifetimeMax = 1.0f;
    ps->Settings().colorMin = ps->Settings().colorMax = {1.0f, 1.0f, 1.0f, 0.5f};
    ps->Settings().colorOverLifetimeEnabled = true;
    ps->Settings().colorOverLifetime.colorKeys = {{{1.0f, 0.0f, 0.0f, 1.0f}, 0.0f}, {{0.0f, 0.0f, 1.0f, 1.0f}, 1.0f}};
    // A key is a value followed by its time: alpha 1 at the start of life, 0 at its end. The
    // result multiplies the emitted alpha: 0.5 * 0.5 = 0.25 at half life.
    ps->Settings().colorOverLifetime.alphaKeys = {{1.0f, 0.0f}, {0.0f, 1.0f}};
    ps->Play();
    ps->Simulate(0.01f);
    ps->Simulate(0.49f);
    NullRenderBackend backend(100, 100);
    SceneRenderer renderer;
    renderer.Render(backend);
    ASSERT_EQ(backend.Draws().size(), 1u);
    // Half its life: half red, half blue, and the emitted alpha halved again.
    EXPECT_NEAR(backend.Draws()[0].color.r, 0.5f, 0.02f);
    EXPECT_NEAR(backend.Draws()[0].color.b, 0.5f, 0.02f);
    EXPECT_NEAR(backend.Draws()[0].color.a, 0.25f, 0.01f);
}

TEST_F(ParticleTest, APlayOnAwakeSystemStartsAgainEachTimeItIsEnabled)
{
    ParticleSystem* ps = Make("ps");
    // The component already exists when the setting changes, so the object is switched off and on
    // to have it enabled anew. The test never calls Play; that switch alone starts the system.
    ps->Settings().playOnAwake = true;
    ps->Settings().bursts = {{0.0f, 3}};
    ps->Settings().rateOverTime = 0.0f;
    GameObject& object = ps->GetGameObject();
    object.SetActive(false);
    object.SetActive(true);
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->ParticleCount(), 3);
    ps->Simulate(1.0f);
    EXPECT_FALSE(ps->IsAlive());
    // A pooled effect put away mid-play and taken again bursts anew.
    object.SetActive(false);
    EXPECT_EQ(ps->ParticleCount(), 0);
    object.SetActive(true);
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->ParticleCount(), 3);
}

// A content mistake of a rate past what an int counts fills the system to
// its limit, frame after frame, as any rate above what it holds does.
TEST_F(ParticleTest, ARateTooLargeToCountFillsTheSystemToItsLimit)
{
    // A frame of 0.1 s at 1e12 a second asks for 1e11 particles, and an infinite rate for no
    // finite number. Converting either to int is undefined in C++, so the amount has to be limited
    // while it is still a floating-point value.
    for (const float rate : {1e12f, std::numeric_limits<float>::infinity()}) {
        SceneManager::Reset();
        ParticleSystem* ps = Make("ps");
        ps->Settings().rateOverTime = rate;
        ps->Settings().maxParticles = 10;
        ps->Settings().loop = true;
        ps->Play();
        ps->Simulate(0.1f);
        EXPECT_EQ(ps->ParticleCount(), 10) << rate;
        ps->Simulate(0.6f); // the first ones gone, the next ones in their place
        EXPECT_EQ(ps->ParticleCount(), 10) << rate;
    }
}

} // namespace

} // namespace AnimationTests
