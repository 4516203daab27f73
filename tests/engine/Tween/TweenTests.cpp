#include "App/App.h"
#include "Core/Log.h"
#include "Tween/TweenDriver.h"
#include "Tween/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace TweenTests {

namespace {

using namespace Engine;

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Log::SetEcho(false);
        Tweens::Reset();
        logHandle = Log::MessageReceived().Add(
            [this](const std::string& m, const std::string&, LogType type) { logs.push_back({m, type}); });
    }
    void TearDown() override
    {
        Tweens::Reset();
        Log::MessageReceived().Remove(logHandle);
        Log::SetEcho(true);
    }

    // Binary fractions keep the sums exact.
    void Frames(int n, float dt = 0.125f) { app.StepFrames(n, dt); }

    TweenerPtr<float> FloatTween(float& value, float end, float duration)
    {
        auto t = Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
        t->SetEase(EEase::Linear);
        return t;
    }

    struct EndChange {
        int completes = 0;
        bool changed = false;
    };
    // Counts t's completions and, at its first update where when() holds,
    // aims it at end over duration.
    std::shared_ptr<EndChange> ChangeEndOnce(const TweenerPtr<float>& t, std::function<bool()> when, float end,
                                             float duration)
    {
        auto state = std::make_shared<EndChange>();
        Tweener<float>* raw = t.get();
        t->OnComplete([state] { ++state->completes; });
        t->OnUpdate([state, raw, when = std::move(when), end, duration] {
            if (!state->changed && when()) {
                state->changed = true;
                raw->ChangeEndValue(end, duration);
            }
        });
        return state;
    }

    struct Line {
        std::string message;
        LogType type;
    };
    App app;
    TweenDriver driver{app};
    std::vector<Line> logs;
    EventHandle logHandle = 0;
};

TEST_F(TweenTest, TweenerStartsOnFirstFrameAndEndsExactly)
{
    float v = 2.0f;
    int completes = 0;
    auto t = FloatTween(v, 10.0f, 1.0f);
    t->OnComplete([&] { ++completes; });
    v = 4.0f; // the start value is read at the first step, not at creation
    Frames(1);
    EXPECT_FLOAT_EQ(v, 4.0f + 6.0f * 0.125f);
    Frames(3);
    EXPECT_FLOAT_EQ(v, 4.0f + 6.0f * 0.5f);
    Frames(10);
    EXPECT_FLOAT_EQ(v, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t->IsActive()); // auto-killed
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, DelayEaseRelativeAndSnapping)
{
    float v = 1.0f;
    auto t = FloatTween(v, 2.0f, 0.5f);
    t->SetDelay(0.25f).SetRelative().SetEase(EEase::InQuad);
    Frames(2);
    EXPECT_FLOAT_EQ(v, 1.0f); // still waiting
    Frames(1);
    EXPECT_FLOAT_EQ(v, 1.0f + 2.0f * 0.0625f);
    Frames(3);
    EXPECT_FLOAT_EQ(v, 3.0f);

    Vector3 p{0.0f, 5.0f, 0.0f};
    auto s = Tweens::ToAxis<Vector3>([&] { return p; }, [&](Vector3 x) { p = x; }, 10.0f, 1.0f, EAxisConstraint::X);
    s->SetOptions(EAxisConstraint::X, true).SetEase(EEase::Linear);
    Frames(3); // 0.375 of the way: 3.75 snapped
    p.y = 7.0f; // the other components are left to whoever else sets them
    Frames(1);
    EXPECT_EQ(p, (Vector3{5.0f, 7.0f, 0.0f}));
}

// Changed from its update, a tweener starts over from where it is towards
// the new end, over the new duration.
TEST_F(TweenTest, ChangeEndValueStartsOverFromTheCurrentValue)
{
    float v = 0.0f;
    auto t = FloatTween(v, 8.0f, 1.0f);
    const auto change = ChangeEndOnce(
        t, [] { return true; }, 2.0f, 0.25f);
    Frames(1);
    EXPECT_FLOAT_EQ(v, 1.0f); // 0.125 of the first tween
    Frames(1);
    EXPECT_FLOAT_EQ(v, 1.5f); // half of the way from 1 to 2
    EXPECT_EQ(change->completes, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(v, 2.0f);
    EXPECT_EQ(change->completes, 1);
    EXPECT_FALSE(t->IsActive());
}

// A chase whose end moves on the very frame it arrives goes on to the new end.
TEST_F(TweenTest, ChangeEndValueOnTheLastFrameGoesOnToTheNewEnd)
{
    float v = 0.0f;
    auto t = FloatTween(v, 1.0f, 0.25f);
    const auto change = ChangeEndOnce(
        t, [&v] { return v == 1.0f; }, 3.0f, 0.25f);
    Frames(2);
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_EQ(change->completes, 0);
    EXPECT_TRUE(t->IsActive());
    Frames(1);
    EXPECT_FLOAT_EQ(v, 2.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(v, 3.0f);
    EXPECT_EQ(change->completes, 1);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, LoopsYoyoRestartAndIncremental)
{
    struct Case {
        ELoopType type;
        float afterOneAndHalfLoops;
        float atEnd;
    };
    const Case cases[] = {
        {ELoopType::Restart, 5.0f, 10.0f},
        {ELoopType::Yoyo, 5.0f, 0.0f},
        {ELoopType::Incremental, 15.0f, 20.0f},
    };
    for (const Case& c : cases) {
        float v = 0.0f;
        int steps = 0;
        auto t = FloatTween(v, 10.0f, 1.0f);
        t->SetLoops(2, c.type).OnStepComplete([&] { ++steps; });
        Frames(12);
        EXPECT_FLOAT_EQ(v, c.afterOneAndHalfLoops) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 1);
        EXPECT_EQ(t->CompletedLoops(), 1);
        Frames(4);
        EXPECT_FLOAT_EQ(v, c.atEnd) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 2);
    }
    float v = 0.0f;
    auto yoyo = FloatTween(v, 8.0f, 1.0f);
    yoyo->SetLoops(2, ELoopType::Yoyo);
    Frames(10); // backwards loop, a quarter in
    EXPECT_TRUE(yoyo->IsBackwards());
    EXPECT_FLOAT_EQ(yoyo->ElapsedDirectionalPercentage(), 0.75f);
    EXPECT_FLOAT_EQ(v, 6.0f);
}

// An endless loop left running for days (a highlight nobody dismisses) keeps
// its pace: a frame past half a second plays just over half a loop.
TEST_F(TweenTest, AnEndlessLoopRunningForDaysKeepsItsPace)
{
    struct Case {
        const char* name;
        ELoopType type;
        float startSeconds;
        float frameSeconds;
        int frames;
    };
    const Case cases[] = {
        {"a day and a half at 240 frames a second", ELoopType::Restart, 131072.0f, 1.0f / 240.0f, 121},
        {"six days at 60 frames a second", ELoopType::Restart, 524288.0f, 1.0f / 60.0f, 31},
        {"six days of a yoyo at 60 frames a second", ELoopType::Yoyo, 524288.0f, 1.0f / 60.0f, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float v = 0.0f;
        auto t = FloatTween(v, 10.0f, 1.0f);
        t->SetLoops(-1, c.type);
        // One frame stands in for the days of frames before: whole loops.
        Frames(1, c.startSeconds);
        Frames(c.frames, c.frameSeconds);
        EXPECT_NEAR(v, 5.0f, 0.2f);
        t->Kill();
    }
}

TEST_F(TweenTest, SequenceLaysOutAppendJoinInsertAndCallbacks)
{
    std::vector<std::string> events;
    float a = 0.0f;
    float b = 0.0f;
    auto seq = Tweens::NewSequence();
    auto ta = FloatTween(a, 1.0f, 0.5f);
    ta->OnComplete([&] { events.push_back("a done"); });
    auto tb = FloatTween(b, 1.0f, 0.25f);
    tb->OnStart([&] { events.push_back("b start"); });
    seq->AppendCallback([&] { events.push_back("cb 0"); })
        .Append(ta)                                  // 0 .. 0.5
        .Join(FloatTween(b, 5.0f, 0.25f))            // 0 .. 0.25 on b
        .AppendInterval(0.25f)                       // 0.5 .. 0.75
        .Append(tb)                                  // 0.75 .. 1.0
        .Insert(0.25f, Tweens::DelayedCall(0.0f, nullptr))
        .InsertCallback(0.625f, [&] { events.push_back("cb 0.625"); });
    seq->OnComplete([&] { events.push_back("seq done"); });
    EXPECT_FLOAT_EQ(seq->Duration(), 1.0f);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 1); // children belong to the sequence

    Frames(2); // 0.25
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 5.0f);
    Frames(3); // 0.625
    EXPECT_EQ(events, (std::vector<std::string>{"cb 0", "a done", "cb 0.625"}));
    EXPECT_FLOAT_EQ(b, 5.0f);
    Frames(1); // 0.75: b's second tween starts from 5
    Frames(1);
    EXPECT_FLOAT_EQ(b, 3.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(events.back(), "seq done");
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenTest, KillWithoutCompletingRunsNoCallbackCompleteRunsTheChain)
{
    std::vector<std::string> events;
    auto build = [&](float& value) {
        auto seq = Tweens::NewSequence();
        seq->Append(FloatTween(value, 1.0f, 1.0f))
            .AppendCallback([&] { events.push_back("first"); })
            .Append(FloatTween(value, 3.0f, 1.0f))
            .AppendCallback([&] { events.push_back("second"); });
        seq->OnComplete([&] { events.push_back("complete"); });
        seq->OnKill([&] { events.push_back("kill"); });
        seq->SetTarget(&value);
        return seq;
    };
    float x = 0.0f;
    auto killed = build(x);
    Frames(2);
    Tweens::Kill(&x);
    Frames(20);
    EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_FALSE(killed->IsComplete());

    events.clear();
    float y = 0.0f;
    auto completed = build(y);
    Frames(2);
    completed->Complete();
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second", "complete", "kill"}));
    EXPECT_FLOAT_EQ(y, 3.0f);
    EXPECT_TRUE(completed->IsComplete());

    events.clear();
    float z = 0.0f;
    build(z);
    EXPECT_EQ(Tweens::Kill(&z, true), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second", "complete", "kill"}));
    EXPECT_FLOAT_EQ(z, 3.0f);
    EXPECT_FALSE(Tweens::IsTweening(&z));
}

TEST_F(TweenTest, DelayedCallCountsScaledOrUnscaledTime)
{
    int unscaled = 0;
    int scaled = 0;
    Tweens::DelayedCall(0.5f, [&] { ++unscaled; });
    Tweens::DelayedCall(0.5f, [&] { ++scaled; }, false);
    app.SetTimeScale(0.0f);
    Frames(3);
    EXPECT_EQ(unscaled, 0);
    Frames(1);
    EXPECT_EQ(unscaled, 1);
    EXPECT_EQ(scaled, 0);
    app.SetTimeScale(2.0f);
    Frames(1); // the new scale applies from the next frame
    Frames(2);
    EXPECT_EQ(scaled, 1);
    Frames(10);
    EXPECT_EQ(unscaled, 1);
    EXPECT_EQ(scaled, 1);
}

TEST_F(TweenTest, ThrowingGetterFailsOnceAndIsKilled)
{
    bool gone = false;
    float v = 0.0f;
    int completes = 0;
    auto t = Tweens::To<float>(
        [&] {
            if (gone)
                throw std::runtime_error("target gone");
            return v;
        },
        [&](float x) {
            if (gone)
                throw std::runtime_error("target gone");
            v = x;
        },
        1.0f, 1.0f);
    t->OnComplete([&] { ++completes; });
    Frames(2);
    gone = true;
    Frames(5);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].message, "target gone");
    EXPECT_EQ(logs[0].type, LogType::Exception);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(completes, 0);
    t->Complete(); // a dead tween ignores control calls
    EXPECT_EQ(logs.size(), 1u);
}

TEST_F(TweenTest, CallbackKillingItsOwnSequenceStopsCleanly)
{
    float v = 0.0f;
    SequencePtr seq = Tweens::NewSequence();
    Sequence* raw = seq.get();
    seq->AppendCallback([raw] { raw->Kill(); }).Append(FloatTween(v, 1.0f, 1.0f));
    seq.reset(); // only the manager holds it now
    Frames(3);
    EXPECT_FLOAT_EQ(v, 0.0f);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

// A sequence's callback runs where it is kept: one that kills its sequence
// (or the manager's whole list) still has its captures while it finishes, and
// one that stays is run again on every loop.
TEST_F(TweenTest, ASequenceCallbackKeepsItsCapturesThroughAKillAndRunsEachLoop)
{
    enum class Kill { Nothing, Sequence, Everything };
    const struct {
        const char* name;
        Kill kill;
        std::size_t runs;
    } cases[] = {
        {"stays: once a loop", Kill::Nothing, 3},
        {"kills its sequence", Kill::Sequence, 1},
        {"resets the manager", Kill::Everything, 1},
    };
    const std::string note = "a note long enough to be kept on the heap";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tweens::Reset();
        std::vector<std::string> notes;
        float v = 0.0f;
        SequencePtr seq = Tweens::NewSequence();
        Sequence* raw = seq.get();
        const Kill kill = c.kill;
        seq->AppendCallback([raw, kill, note, &notes] {
               if (kill == Kill::Sequence)
                   raw->Kill();
               else if (kill == Kill::Everything)
                   Tweens::Reset();
               notes.push_back(note); // read after the kill
           })
            .Append(FloatTween(v, 1.0f, 0.3f))
            .SetLoops(3);
        seq.reset(); // only the manager holds it now
        Frames(12);
        EXPECT_EQ(notes, std::vector<std::string>(c.runs, note));
        EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
    }
}

// The same with a closure small enough to live inside its function object:
// the kill must keep that object where it lies, not only what it points to.
TEST_F(TweenTest, ASmallSequenceCallbackKeepsItsCapturesThroughAKill)
{
    for (const bool everything : {false, true}) {
        SCOPED_TRACE(everything ? "resets the manager" : "kills its sequence");
        Tweens::Reset();
        int runs = 0;
        float v = 0.0f;
        SequencePtr seq = Tweens::NewSequence();
        Sequence* raw = everything ? nullptr : seq.get();
        seq->AppendCallback([raw, &runs] {
               if (raw)
                   raw->Kill();
               else
                   Tweens::Reset();
               ++runs; // read after the kill
           })
            .Append(FloatTween(v, 1.0f, 0.3f));
        seq.reset(); // only the manager holds it now
        Frames(4);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
    }
}

// A callback at a loop's start runs once a loop, whether the frames land on
// the loops' ends (0.25 s loops in 0.125 s frames) or between them.
TEST_F(TweenTest, ALoopStartCallbackRunsOnceALoop)
{
    for (const float loop : {0.25f, 0.3f}) {
        SCOPED_TRACE(loop);
        Tweens::Reset();
        int runs = 0;
        float v = 0.0f;
        Tweens::NewSequence()->AppendCallback([&runs] { ++runs; }).Append(FloatTween(v, 1.0f, loop)).SetLoops(3);
        Frames(12);
        EXPECT_EQ(runs, 3);
        EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
    }
}

// A sequence kept past its end (auto-kill off) and restarted runs its
// callback as a fresh one would: once, as many frames after the restart.
// Taken to its end without callbacks it drops that run, and serves again.
TEST_F(TweenTest, AKeptSequenceRestartedRunsItsCallbackAsAFreshOne)
{
    int frame = 0;
    std::vector<int> runs;
    const SequencePtr kept = Tweens::NewSequence();
    kept->SetAutoKill(false);
    kept->InsertCallback(0.3f, [&frame, &runs] { runs.push_back(frame); });
    const auto step = [this, &frame](int frames) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            Frames(1);
        }
    };
    step(4);
    EXPECT_EQ(runs, std::vector<int>{3});
    EXPECT_TRUE(kept->IsActive() && kept->IsComplete());
    kept->Restart();
    step(4);
    EXPECT_EQ(runs, (std::vector<int>{3, 7}));
    kept->Restart();
    step(1);
    kept->Complete(false);
    step(4);
    EXPECT_EQ(runs, (std::vector<int>{3, 7}));
    EXPECT_TRUE(kept->IsActive() && kept->IsComplete());
    kept->Restart();
    step(4);
    EXPECT_EQ(runs, (std::vector<int>{3, 7, 16}));
}

TEST_F(TweenTest, PathPunchAndRotation)
{
    Vector3 p{0.0f, 0.0f, 0.0f};
    auto path = Tweens::ToPath([&] { return p; }, [&](Vector3 x) { p = x; },
        Path(EPathType::Linear, {{3.0f, 0.0f, 0.0f}, {3.0f, 1.0f, 0.0f}}, 0), 1.0f);
    path->SetEase(EEase::Linear);
    EXPECT_EQ(path->GetPath().Resolution(), 1);
    Frames(4); // half of the length 4: two units along the first leg
    EXPECT_NEAR(p.x, 2.0f, 1e-5f);
    Frames(3); // 3.5 of 4
    EXPECT_NEAR(p.x, 3.0f, 1e-5f);
    EXPECT_NEAR(p.y, 0.5f, 1e-5f);

    Vector3 curve{0.0f, 0.0f, 0.0f};
    Tweens::ToPath([&] { return curve; }, [&](Vector3 x) { curve = x; },
        Path(EPathType::CatmullRom, {{1.0f, 1.0f, 0.0f}, {2.0f, 0.0f, 0.0f}}), 1.0f);
    Frames(8);
    EXPECT_NEAR(curve.x, 2.0f, 1e-5f);
    EXPECT_NEAR(curve.y, 0.0f, 1e-5f);

    Vector3 s{1.0f, 1.0f, 1.0f};
    float peak = 1.0f;
    auto punch = Tweens::Punch([&] { return s; }, [&](Vector3 x) {
        s = x;
        peak = std::max(peak, x.x);
    }, {0.5f, 0.5f, 0.0f}, 1.0f, 4, 0.5f);
    punch->SetEase(EEase::Linear);
    Frames(9);
    EXPECT_GT(peak, 1.3f);
    EXPECT_EQ(s, (Vector3{1.0f, 1.0f, 1.0f}));

    Vector3 e{0.0f, 0.0f, 350.0f};
    auto rot = Tweens::ToRotation([&] { return e; }, [&](Vector3 x) { e = x; }, {0.0f, 0.0f, 10.0f}, 1.0f);
    rot->SetEase(EEase::Linear);
    Frames(4);
    EXPECT_NEAR(e.z, 360.0f, 1e-4f); // the short way, through 360
}

TEST(PathTest, BezierSegmentsAreWalkedAtEvenSpeedBetweenTheirEnds)
{
    // End (4, 0) with controls (1, 2) and (3, 2): a symmetric arch.
    Path arch(EPathType::CubicBezier, {{4.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f}, {3.0f, 2.0f, 0.0f}});
    arch.Prepare({0.0f, 0.0f, 0.0f});
    EXPECT_GT(arch.Length(), 4.5f);
    EXPECT_NEAR(arch.GetPoint(0.5f).x, 2.0f, 1e-4f);
    EXPECT_NEAR(arch.GetPoint(0.5f).y, 1.5f, 1e-4f);
    EXPECT_NEAR(arch.GetPoint(1.0f).x, 4.0f, 1e-5f);
    // A quarter of the length, (0.795, 1.039); the parameter's quarter is (0.906, 1.125).
    const Vector3 quarter = arch.GetPoint(0.25f);
    EXPECT_NEAR(quarter.x, 0.795f, 0.04f);
    EXPECT_NEAR(quarter.y, 1.039f, 0.04f);

    // A triple left incomplete is no segment; relative points follow the start.
    Path two(EPathType::CubicBezier, {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {9.0f, 9.0f, 0.0f}});
    two.Prepare({1.0f, 1.0f, 0.0f}, true);
    EXPECT_NEAR(two.GetPoint(1.0f).x, 2.0f, 1e-5f);
    EXPECT_NEAR(two.GetPoint(1.0f).y, 1.0f, 1e-5f);
}

TEST(PathTest, BezierLengthIsTheChordsOfItsSamplesPerSegment)
{
    // End (4, 0) with controls (0, 4) and (4, 4): a lopsided loop whose chords undershoot it.
    const auto bezier = [](float u) {
        const float v = 1.0f - u;
        return Vector3{3.0f * v * u * u * 4.0f + u * u * u * 4.0f, 3.0f * v * v * u * 4.0f + 3.0f * v * u * u * 4.0f, 0.0f};
    };
    float chords = 0.0f;
    for (int i = 1; i <= 10; ++i)
        chords += Vector3::Distance(bezier((i - 1) / 10.0f), bezier(i / 10.0f));
    Path ten(EPathType::CubicBezier, {{4.0f, 0.0f, 0.0f}, {0.0f, 4.0f, 0.0f}, {4.0f, 4.0f, 0.0f}}, 10);
    ten.Prepare({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(ten.Length(), chords, 1e-4f);
    Path fine(EPathType::CubicBezier, {{4.0f, 0.0f, 0.0f}, {0.0f, 4.0f, 0.0f}, {4.0f, 4.0f, 0.0f}}, 100);
    fine.Prepare({0.0f, 0.0f, 0.0f});
    EXPECT_LT(ten.Length(), fine.Length());
    EXPECT_NEAR(ten.GetPoint(0.0f).x, 0.0f, 1e-5f);
    EXPECT_NEAR(ten.GetPoint(1.0f).x, 4.0f, 1e-5f);
    EXPECT_NEAR(ten.GetPoint(1.0f).y, 0.0f, 1e-5f);
}

TEST_F(TweenTest, EveryEaseStartsAtZeroAndEndsAtOne)
{
    for (int i = static_cast<int>(EEase::Linear); i <= static_cast<int>(EEase::InOutBounce); ++i) {
        EEase ease = static_cast<EEase>(i);
        EXPECT_NEAR(Ease::Evaluate(ease, 0.0f), 0.0f, 1e-5f) << i;
        EXPECT_NEAR(Ease::Evaluate(ease, 1.0f), 1.0f, 1e-5f) << i;
        float mid = Ease::Evaluate(ease, 0.5f);
        EXPECT_TRUE(std::isfinite(mid)) << i;
    }
    EXPECT_FLOAT_EQ(Ease::Evaluate(EEase::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Ease::Evaluate(EEase::InOutQuad, 0.25f), 0.125f);
}

// A duration worked out from a speed of nothing (0 / 0) must still end, or
// whoever waits for the completion waits for ever.
TEST_F(TweenTest, ANaNDurationEndsOnTheFirstStep)
{
    const float nan = std::nanf("");
    float v = 0.0f;
    Vector3 p{};
    int completes = 0;
    auto value = FloatTween(v, 1.0f, nan);
    auto path = Tweens::ToPath([&] { return p; }, [&](Vector3 x) { p = x; },
                               Path(EPathType::Linear, {Vector3{2.0f, 0.0f, 0.0f}}), nan);
    const TweenPtr tweens[] = {value, path};
    for (const TweenPtr& t : tweens) {
        t->OnComplete([&] { ++completes; });
        EXPECT_EQ(t->Duration(), 0.0f);
    }
    Frames(1);
    EXPECT_EQ(completes, 2);
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_FLOAT_EQ(p.x, 2.0f);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, ARestartFromTheCompleteCallbackPlaysAgain)
{
    const struct {
        float duration;
        int framesToEnd;
    } cases[] = {{0.25f, 2}, {0.0f, 1}};
    for (const auto& c : cases) {
        float v = 0.0f;
        int completes = 0;
        int kills = 0;
        auto t = FloatTween(v, 1.0f, c.duration);
        t->OnKill([&] { ++kills; });
        t->OnComplete([&] {
            if (++completes == 1)
                t->Restart();
        });
        Frames(c.framesToEnd);
        EXPECT_EQ(completes, 1) << c.duration;
        EXPECT_TRUE(t->IsActive()) << c.duration; // auto-kill spares the restarted tween
        EXPECT_EQ(kills, 0) << c.duration;
        Frames(c.framesToEnd);
        EXPECT_EQ(completes, 2) << c.duration;
        EXPECT_FLOAT_EQ(v, 1.0f) << c.duration;
        EXPECT_FALSE(t->IsActive()) << c.duration; // the second end is final
        EXPECT_EQ(kills, 1) << c.duration;
    }
}

} // namespace

} // namespace TweenTests
