/*
 * Checks how a PlayableDirector turns a timeline into calls on its tracks: which clips are active
 * at a time, what happens at the end, and what a rebuild, a jump or a signal does to a running
 * graph. Most of it is seen through a probe track, whose mixer writes each frame's inputs into the
 * fixture's Seen record. The director finds a track's mixer by its registered kind and its target
 * object by the track's name. Time moves only through SetTime and Advance, and Evaluate applies
 * the present time without playing.
 */
#include "Animation/Animator.h"
#include "Animation/AnimatorController.h"
#include "Animation/PlayableDirector.h"
#include "Animation/SignalReceivers.h"
#include "Animation/TimelineAsset.h"
#include "Animation/TimelinePlayable.h"
#include "Core/Log.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Json/Json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace DirectorTests {

namespace {

using namespace Engine;

// A custom kind on the four-class pattern that records what its mixer sees.
struct Seen {
    Object* bound = nullptr;
    std::vector<float> weights;
    std::vector<bool> playing;
    std::vector<int> values; // the clip data of the active inputs
    bool applicationPlaying = false;
    // The three counters run on through the whole test and over several graphs, while the fields
    // above hold only the latest frame.
    int frames = 0;
    int created = 0;
    int destroyed = 0;
};

struct ProbeData : TimelineBehaviour {
    int value = 0;
};

struct ProbeClip : TimelineCustomClip {
    ProbeData templ;
    std::unique_ptr<TimelineBehaviour> CreatePlayable() const override { return std::make_unique<ProbeData>(templ); }
};

struct ProbeMixer : TimelineBehaviour {
    explicit ProbeMixer(Seen& seen) : seen(seen) {}
    void OnPlayableCreate(TimelinePlayable&) override { ++seen.created; }
    void OnPlayableDestroy(TimelinePlayable&) override { ++seen.destroyed; }
    void ProcessFrame(TimelinePlayable& playable, const TimelineFrameInfo& info, Object* bound) override
    {
        ++seen.frames;
        seen.bound = bound;
        seen.applicationPlaying = info.applicationPlaying;
        // The lists are emptied first so that they describe one frame. Weights and play states
        // have an entry for each input, in clip order, but values only has those with a weight, so
        // its indices do not match the others.
        seen.weights.clear();
        seen.playing.clear();
        seen.values.clear();
        for (int i = 0; i < playable.GetInputCount(); ++i) {
            seen.weights.push_back(playable.GetInputWeight(i));
            seen.playing.push_back(playable.GetInput(i)->GetPlayState() == EPlayState::Playing);
            if (playable.GetInputWeight(i) > 0.0f)
                seen.values.push_back(playable.GetInput(i)->GetBehaviour<ProbeData>()->value);
        }
    }
    Seen& seen;
};

struct ProbeTrack : TimelineCustomTrack {
    explicit ProbeTrack(Seen& seen) : seen(seen) {}
    std::unique_ptr<TimelineCustomClip> CreateClip(const TimelineAsset::Clip& clip, std::string& name) override
    {
        auto made = std::make_unique<ProbeClip>();
        // A clip without data is read as an empty object, so it fails at the lookup of "value"
        // just as a clip with other data does. The name is written only after that; it becomes the
        // clip's displayName.
        nlohmann::json data = nlohmann::json::parse(clip.data.empty() ? "{}" : clip.data);
        made->templ.value = data.at("value").get<int>(); // a clip without one is left out
        name = "probe " + std::to_string(made->templ.value);
        return made;
    }
    std::unique_ptr<TimelineBehaviour> CreateTrackMixer(PlayableDirector&, const TimelineAsset::Track&, int) override
    {
        return std::make_unique<ProbeMixer>(seen);
    }
    Seen& seen;
};

// Tests address tracks by their place here: the group is 0, Probe 1 and Flash 2. The two probe
// clips meet at 1 s, and the timeline ends with the second one at 2 s.
constexpr const char* TWO_CLIPS = R"({"name": "cut", "tracks": [
    {"type": "group", "name": "main"},
    {"type": "probe", "name": "Probe", "group": "main", "clips": [
        {"start": 0, "duration": 1, "data": {"value": 10}}, {"start": 1, "duration": 1, "data": {"value": 20}}]},
    {"type": "activation", "name": "Flash", "clips": [{"start": 0, "duration": 1}]}]})";

class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SceneManager::Reset();
        // The kind has to be known before a graph is built from the asset. The factory and the log
        // listener below both hold this fixture, and both are registered globally, so TearDown has
        // to take them out again.
        TimelineTrackRegistry::Register("probe", [this] { return std::make_unique<ProbeTrack>(seen); });
        logHandle = Log::MessageReceived().Add([this](const std::string& message, const std::string&, LogType type) {
            if (type != LogType::Log)
                logged.push_back(message);
        });
        // Created at run time on a new object, as a cutscene controller does.
        director = GameObject::Create("director")->AddComponent<PlayableDirector>();
        target = GameObject::Create("target");
        flash = GameObject::Create("flash");
        asset = TimelineAsset::Parse(TWO_CLIPS);
        director->SetPlayableAsset(asset);
        // Bindings go by track name, so these names must match the ones in the JSON text.
        director->SetGenericBinding("Probe", target);
        director->SetGenericBinding("Flash", flash);
        director->Stopped().Add([this] { ++stopped; });
    }
    void TearDown() override
    {
        Log::MessageReceived().Remove(logHandle);
        TimelineTrackRegistry::Unregister("probe");
        SceneManager::Reset();
    }

    Seen seen;
    std::shared_ptr<TimelineAsset> asset;
    PlayableDirector* director = nullptr;
    GameObject* target = nullptr;
    GameObject* flash = nullptr;
    int stopped = 0;
    std::vector<std::string> logged;
    EventHandle logHandle{};
};

TEST_F(DirectorTest, EvaluateAppliesOnlyTheClipsCoveringTheTime)
{
    struct Case {
        double time;
        std::vector<float> weights;
        std::vector<int> values;
        bool flashActive;
    };
    // A clip covers its start but not its end: at 1.0 only the second clip is active and Flash is
    // off. The end of the whole timeline is the exception, and at 2.0 the clip that ends there
    // still counts. Going back to 0.0 last shows that the result depends on the time alone and not
    // on the order of the evaluations.
    for (const Case& c : {Case{0.5, {1, 0}, {10}, true}, Case{1.5, {0, 1}, {20}, false},
             Case{1.0, {0, 1}, {20}, false}, Case{2.0, {0, 1}, {20}, false}, Case{0.0, {1, 0}, {10}, true}}) {
        director->SetTime(c.time);
        director->Evaluate();
        EXPECT_EQ(seen.weights, c.weights) << c.time;
        EXPECT_EQ(seen.playing, (std::vector<bool>{c.weights[0] > 0, c.weights[1] > 0})) << c.time;
        EXPECT_EQ(seen.values, c.values) << c.time;
        EXPECT_EQ(flash->ActiveSelf(), c.flashActive) << c.time;
    }
    EXPECT_EQ(seen.bound, target);
    EXPECT_TRUE(seen.applicationPlaying);
    EXPECT_EQ(seen.created, 1); // one graph for all the evaluations
    EXPECT_EQ(asset->Tracks()[1].clips[1].displayName, "probe 20");
}

TEST_F(DirectorTest, AControlTrackShowsItsObjectAndPlaysItsDirectorFromTheClipStart)
{
    // The outer timeline shows "Sub" over [1, 3); Sub's own director lights
    // its lamp over [0.5, 1.5) of its own time. Unbound spacers carry both
    // past those clips, so no time is held at an end.
    GameObject* sub = GameObject::Create("sub");
    GameObject* lamp = GameObject::Create("lamp");
    auto* inner = sub->AddComponent<PlayableDirector>();
    inner->SetPlayableAsset(TimelineAsset::Parse(R"({"name": "inner", "tracks": [
        {"type": "activation", "name": "Lamp", "clips": [{"start": 0.5, "duration": 1}]},
        {"type": "activation", "name": "Spacer", "clips": [{"start": 1.5, "duration": 1}]}]})"));
    inner->SetGenericBinding("Lamp", lamp);
    director->SetPlayableAsset(TimelineAsset::Parse(R"({"name": "outer", "tracks": [
        {"type": "control", "name": "Sub", "clips": [{"start": 1, "duration": 2}]},
        {"type": "activation", "name": "Spacer", "clips": [{"start": 3, "duration": 1}]}]})"));
    director->SetGenericBinding("Sub", sub);
    struct Case {
        double time;
        bool subActive;
        double innerTime; // checked while Sub is shown
        bool lampActive;
    };
    // The inner time is the outer time less the clip's start of 1 s. So 1.25 gives 0.25, before
    // the lamp's clip; 2.0 gives 1.0, inside it; and 2.75 gives 1.75, past it. Where Sub is hidden
    // the inner values are not checked.
    for (const Case& c : {Case{0.5, false, 0, false}, Case{1.25, true, 0.25, false}, Case{2.0, true, 1.0, true},
             Case{2.75, true, 1.75, false}, Case{3.5, false, 0, false}}) {
        // The lamp is put out before each case, so a lit one can only come from this evaluation.
        lamp->SetActive(false);
        director->SetTime(c.time);
        director->Evaluate();
        EXPECT_EQ(sub->ActiveSelf(), c.subActive) << c.time;
        if (!c.subActive)
            continue;
        EXPECT_NEAR(inner->Time(), c.innerTime, 1e-9) << c.time;
        EXPECT_EQ(lamp->ActiveSelf(), c.lampActive) << c.time;
    }
}

TEST_F(DirectorTest, WrapModesDecideTheEnd)
{
    struct Case {
        EDirectorWrapMode wrap;
        double time;
        bool playing;
        int stopped;
    };
    // Two advances of 1.25 s make 2.5 s on a timeline of 2 s. Loop carries the rest over to 0.5,
    // Hold stays at 2.0 and goes on playing, and None ends there with one Stopped event, leaving
    // the time at 2.0.
    for (const Case& c : {Case{EDirectorWrapMode::Loop, 0.5, true, 0}, Case{EDirectorWrapMode::Hold, 2.0, true, 0},
             Case{EDirectorWrapMode::None, 2.0, false, 1}}) {
        stopped = 0;
        director->Stop();
        // After the Loop and Hold rounds the director is still playing, so the Stop above raises
        // the event itself; that must not count for the next round.
        stopped = 0;
        director->SetExtrapolationMode(c.wrap);
        director->Play();
        director->Advance(1.25);
        director->Advance(1.25);
        EXPECT_NEAR(director->Time(), c.time, 1e-9) << static_cast<int>(c.wrap);
        EXPECT_EQ(director->IsPlaying(), c.playing) << static_cast<int>(c.wrap);
        EXPECT_EQ(stopped, c.stopped) << static_cast<int>(c.wrap);
    }
    // Stop raises the event once, however often it is called.
    director->Play();
    director->Stop();
    director->Stop();
    EXPECT_EQ(stopped, 2); // the end of the None round and this Stop
    EXPECT_FALSE(director->IsGraphValid());
    EXPECT_EQ(director->Time(), 0.0);
}

TEST_F(DirectorTest, AMutedTrackGetsNothingAfterARebuildAndSettingsSurviveIt)
{
    EXPECT_FALSE(director->SetRootSpeed(3.0)); // no graph yet
    director->SetExtrapolationMode(EDirectorWrapMode::Loop);
    director->Play();
    EXPECT_TRUE(director->SetRootSpeed(2.0));
    // At double speed 0.25 s of frame time moves the playhead by 0.5 s.
    director->Advance(0.25);
    EXPECT_DOUBLE_EQ(director->Time(), 0.5);
    const int frames = seen.frames;

    asset->SetMuted(0, true); // the group, and with it the probe track
    director->Advance(0.1);
    EXPECT_EQ(seen.frames, frames + 1) << "the graph sees a mute only when rebuilt";
    director->RebuildGraph();
    EXPECT_EQ(seen.destroyed, 1);
    director->Advance(0.1);
    director->SetTime(0.3);
    director->Evaluate();
    EXPECT_EQ(seen.frames, frames + 1);
    // A muted track gets no mixer in the new graph, so the old one was destroyed and none was
    // created in its place.
    EXPECT_EQ(seen.created, 1);
    EXPECT_EQ(director->ExtrapolationMode(), EDirectorWrapMode::Loop);
    EXPECT_DOUBLE_EQ(director->GetRootSpeed(), 2.0);
    EXPECT_TRUE(director->IsPlaying());

    director->ClearGenericBinding("Flash");
    EXPECT_EQ(director->GetGenericBinding("Flash"), nullptr);
    EXPECT_EQ(director->GetGenericBinding("Probe"), target);
    Object::Destroy(target);
    EXPECT_EQ(director->GetGenericBinding("Probe"), nullptr) << "a destroyed object reads as none";
}

// Sends the playhead back to a time while its clip is active, as a looping
// section of a cutscene does.
struct JumpMixer : TimelineBehaviour {
    explicit JumpMixer(PlayableDirector& director) : director(director) {}
    void ProcessFrame(TimelinePlayable& playable, const TimelineFrameInfo&, Object*) override
    {
        // The jump is made from inside the frame being processed, so the director has to accept a
        // new time in the middle of a pass.
        for (int i = 0; i < playable.GetInputCount(); ++i)
            if (playable.GetInputWeight(i) > 0.0f)
                director.SetTime(0.5);
    }
    PlayableDirector& director;
};

struct JumpTrack : TimelineCustomTrack {
    std::unique_ptr<TimelineCustomClip> CreateClip(const TimelineAsset::Clip&, std::string&) override
    {
        // The mixer looks only at weights, so an empty probe clip will do.
        return std::make_unique<ProbeClip>();
    }
    std::unique_ptr<TimelineBehaviour> CreateTrackMixer(PlayableDirector& d, const TimelineAsset::Track&, int) override
    {
        return std::make_unique<JumpMixer>(d);
    }
};

TEST_F(DirectorTest, ATrackThatMovesThePlayheadLoopsASectionUntilMuted)
{
    TimelineTrackRegistry::Register("jump", [] { return std::make_unique<JumpTrack>(); });
    auto looping = TimelineAsset::Parse(R"({"tracks": [
        {"type": "jump", "name": "Jump", "clips": [{"start": 1.5, "duration": 0.25}]},
        {"type": "activation", "name": "Flash", "clips": [{"start": 2.5, "duration": 0.5}]}]})");
    director->SetPlayableAsset(looping);
    director->SetGenericBinding("Flash", flash);
    director->SetExtrapolationMode(EDirectorWrapMode::Hold);
    director->Play();
    // Without the jump 40 frames of 0.1 s would run past the end at 3 s. The clip of 0.25 s is
    // longer than a frame, so the playhead cannot step over it.
    for (int frame = 0; frame < 40; ++frame) {
        director->Advance(0.1);
        ASSERT_LE(director->Time(), 1.75) << "frame " << frame;
    }
    // Muted and rebuilt at the same moment, it plays on to its end.
    const double time = director->Time();
    looping->SetMuted(0, true);
    director->RebuildGraph();
    // The playhead is put back where it was before the rebuild. It may lie just ahead of the
    // former jump clip, which now has no mixer to send it back.
    director->SetTime(time);
    for (int frame = 0; frame < 40; ++frame)
        director->Advance(0.1);
    EXPECT_DOUBLE_EQ(director->Time(), 3.0);
    EXPECT_TRUE(flash->ActiveSelf()) << "the clip reaching the end holds there";
    EXPECT_EQ(stopped, 0);
    TimelineTrackRegistry::Unregister("jump");
}

// A playhead moved while playing, as an abort that cuts a cutscene to its
// tail does: the next frame sets the animation clips that cover the new time,
// also those that began before it, at their offset.
TEST_F(DirectorTest, APlayheadMovedWhilePlayingSetsTheAnimationClipsCoveringItsNewTime)
{
    auto* animator = target->AddComponent<Animator>();
    animator->SetController(AnimatorController::Parse(R"({"states": [
        {"name": "idle", "length": 1, "loop": true}, {"name": "wave", "length": 2, "loop": false},
        {"name": "rest", "length": 2, "loop": false}]})",
                                                      "keeper"));
    auto cut = TimelineAsset::Parse(R"({"tracks": [{"type": "animation", "name": "Keeper", "clips": [
        {"start": 0, "duration": 2, "state": "wave"}, {"start": 2, "duration": 2, "state": "rest"}]}]})");
    director->SetPlayableAsset(cut);
    director->SetGenericBinding("Keeper", target);
    director->SetExtrapolationMode(EDirectorWrapMode::Hold);
    director->Play();
    director->Advance(0.5);
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("wave"));

    struct Case {
        double time;
        const char* state;
        float seconds; // into the state after one frame of 0.1 s
    };
    // Each frame adds 0.1 s to the new time, and the clip's start is taken off: 3.9 becomes 4.0,
    // which is 2.0 s into rest; 1.0 becomes 1.1 s of wave; 2.5 becomes 2.6, or 0.6 s into rest.
    // The last two jumps go back and then forward again, so the result cannot come from the
    // animator simply playing on.
    for (const Case& c : {Case{3.9, "rest", 2.0f}, Case{1.0, "wave", 1.1f}, Case{2.5, "rest", 0.6f}}) {
        director->SetTime(c.time);
        director->Advance(0.1);
        const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo();
        EXPECT_TRUE(info.IsName(c.state)) << c.time << ": " << info.name;
        EXPECT_NEAR(info.normalizedTime * info.length, c.seconds, 1e-4) << c.time;
    }
}

TEST_F(DirectorTest, SignalsReachOnlyReceiversRegisteredByCode)
{
    int notified = 0;
    GameObject* receivedOn = nullptr;
    SignalReceivers::Register("SkipReceiver.Notify", [&](GameObject& bound) {
        ++notified;
        receivedOn = &bound;
    });
    auto signals = TimelineAsset::Parse(R"({"tracks": [{"type": "signal", "name": "Signals", "markers": [
        {"time": 0.5, "receiver": "SkipReceiver.Notify"}, {"time": 1.0, "receiver": "GameObject.Destroy"},
        {"time": 1.5, "name": "cue"}]}]})");
    director->SetPlayableAsset(signals);
    director->SetGenericBinding("Signals", target);
    std::vector<std::string> raised;
    director->SignalRaised().Add([&](const std::string& name) { raised.push_back(name); });
    director->SetExtrapolationMode(EDirectorWrapMode::Hold);
    director->Play();
    // One step passes all three markers, and each is raised in order of time whether or not it has
    // a receiver. A marker without a name is raised under its receiver's name. A receiver that
    // nobody registered is logged and not looked up in any other way, so the target is still
    // there.
    director->Advance(2.0);
    SignalReceivers::Unregister("SkipReceiver.Notify");

    EXPECT_EQ(notified, 1);
    EXPECT_EQ(receivedOn, target);
    EXPECT_FALSE(target->IsDestroyed());
    EXPECT_EQ(raised, (std::vector<std::string>{"SkipReceiver.Notify", "GameObject.Destroy", "cue"}));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("'GameObject.Destroy' is not registered"), std::string::npos) << logged[0];

    // A receiver that gives the director another asset and evaluates it
    // mid-pass: the new graph is evaluated, the old pass goes no further.
    SignalReceivers::Register("Cutscene.Swap", [&](GameObject&) {
        director->SetPlayableAsset(asset);
        director->Evaluate();
    });
    // Signals needs no new binding, since the one made above is kept by name across a change of
    // asset. The Probe clip with the value 3 is there to betray an old pass that goes on after the
    // swap.
    director->SetPlayableAsset(TimelineAsset::Parse(R"({"tracks": [{"type": "signal", "name": "Signals", "markers": [
        {"time": 0.1, "receiver": "Cutscene.Swap"}, {"time": 0.2, "name": "after"}]},
        {"type": "probe", "name": "Probe", "clips": [{"start": 0, "duration": 1, "data": {"value": 3}}]}]})"));
    director->Play();
    director->Advance(0.5);
    SignalReceivers::Unregister("Cutscene.Swap");
    EXPECT_EQ(raised.back(), "Cutscene.Swap");
    EXPECT_EQ(director->PlayableAsset(), asset);
    EXPECT_TRUE(director->IsGraphValid());
    // 10 is the first clip of the new asset at time 0; 3 would have come from the old graph. The
    // marker "after" is not raised either. Changing the asset also ended the play and put the time
    // back to 0.
    EXPECT_EQ(seen.values, (std::vector<int>{10}));
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_EQ(director->Time(), 0.0);
}

// A loop of content far shorter than a frame plays a bounded number of its
// rounds in one step, not one for every duration the step holds.
TEST_F(DirectorTest, ATinyLoopPlaysABoundedNumberOfRoundsInAStep)
{
    director->SetPlayableAsset(TimelineAsset::Parse(R"({"duration": 1e-5, "tracks": [{"type": "signal",
        "name": "Signals", "markers": [{"time": 0, "name": "round"}]}]})"));
    int rounds = 0;
    director->SignalRaised().Add([&rounds](const std::string&) { ++rounds; });
    director->SetExtrapolationMode(EDirectorWrapMode::Loop);
    director->Play();
    // The step holds 1 / 1e-5 = 100000 rounds, so the count can only come from the limit. The time
    // must still end inside a round.
    director->Advance(1.0);
    EXPECT_GE(rounds, static_cast<int>(PlayableDirector::MAX_LOOP_ROUNDS));
    // With the round it starts in and the one it ends in, give or take a rounding.
    EXPECT_LE(rounds, static_cast<int>(PlayableDirector::MAX_LOOP_ROUNDS) + 3);
    EXPECT_TRUE(director->IsPlaying());
    EXPECT_LT(director->Time(), 1e-5);
    // A loop that fits the step as often as the limit still plays every round.
    director->SetPlayableAsset(TimelineAsset::Parse(R"({"duration": 0.5, "tracks": [{"type": "signal",
        "name": "Signals", "markers": [{"time": 0.25, "name": "round"}]}]})"));
    rounds = 0;
    director->Play();
    // The marker lies in the middle of the round, away from the seam. A step that ends on the seam
    // therefore gives one signal for each full round, with no extra one from the round that is
    // about to begin.
    director->Advance(0.5 * PlayableDirector::MAX_LOOP_ROUNDS);
    EXPECT_EQ(rounds, static_cast<int>(PlayableDirector::MAX_LOOP_ROUNDS));
}

TEST_F(DirectorTest, MalformedContentIsLoggedAndSkipped)
{
    auto parsed = TimelineAsset::Parse(R"({"tracks": [
        {"name": "no type"},
        {"type": "activation", "name": "A", "clips": [{"start": -1, "duration": 1}, {"start": "x", "duration": 1},
            {"start": 0, "duration": 0}, {"start": 0, "duration": 1}]},
        {"type": "animation", "name": "B", "clips": [{"start": 0, "duration": 1}]},
        {"type": "signal", "name": "S", "markers": [{"time": -2}, {"time": 1, "name": "ok"}]},
        {"type": "probe", "name": "P", "group": "missing", "clips": [{"start": 0, "duration": 1},
            {"start": 1, "duration": 1, "data": {"value": 7}}]},
        {"type": "nosuchkind", "name": "N"}],
        "outputs": [{"stream": "A", "track": "A"}, {"stream": "gone", "track": 42}, {"stream": "P", "track": "P"},
            {"stream": "N", "track": "N"}, {"stream": "wrapped", "track": 4294967296}]})");
    // Only the track without a type is dropped. A missing group costs a track its parent but not
    // its place, and an unknown kind is kept, because kinds are looked up when the graph is built.
    ASSERT_EQ(parsed->Tracks().size(), 5u);
    EXPECT_EQ(parsed->Tracks()[0].clips.size(), 1u);
    EXPECT_EQ(parsed->Tracks()[1].clips.size(), 0u);
    EXPECT_EQ(parsed->Tracks()[2].markers.size(), 1u);
    EXPECT_EQ(parsed->Tracks()[3].parent, -1);
    // The output for track 42 points at nothing. 4294967296 is 2^32, which cut down to 32 bits
    // would be 0 and would pass for the first track, so the number has to be checked before it is
    // narrowed.
    EXPECT_EQ(parsed->Outputs().size(), 3u);
    // One entry for each thing left out: the track without a type, three clips of A, the clip of B
    // without a state, the marker at -2, the missing group and two outputs.
    EXPECT_EQ(logged.size(), 9u);

    // At play, the probe clip without its value and the unknown kind are left out.
    director->SetPlayableAsset(parsed);
    director->SetGenericBinding("P", target);
    director->SetTime(1.5);
    director->Evaluate();
    EXPECT_EQ(seen.values, (std::vector<int>{7}));
    EXPECT_EQ(logged.size(), 11u);
    // The outermost value has to be a JSON object. Unlike the mistakes above, which cost only the
    // item concerned, this one leaves nothing to load.
    for (const char* text : {"[]", "12", "not json"})
        EXPECT_THROW(TimelineAsset::Parse(text), Json::JsonException) << text;
}

} // namespace

} // namespace DirectorTests
