/*
 * Checks that a SequenceProcess ties a tween sequence to the life of a process. Wrapping a
 * sequence holds it until Execute, its end completes the process, and killing or destroying the
 * running process stops it. Time moves only through Frames, in steps of 0.125 s, so a sequence
 * from Build takes four frames and its value grows by 0.25 a frame. The events list shows which of
 * the sequence's own callbacks still fire.
 */
#include "CommonCore/Processes/SequenceProcess.h"

#include "App/App.h"
#include "CommonCore/Processes/SerialProcess.h"
#include "Support/LogCapture.h"
#include "Tween/TweenDriver.h"
#include "Tween/Tweens.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SequenceProcessTests {

namespace {

using namespace Engine;
using Norvellan::Core::Process;
using Norvellan::Core::SequenceProcess;
using State = Process::State;

class SequenceProcessTest : public ::testing::Test {
protected:
    // Tween state is global, so it is reset on both sides of a test to keep sequences from
    // carrying over into the next one.
    void SetUp() override { Tweens::Reset(); }
    void TearDown() override { Tweens::Reset(); }
    // 0.125 is exact in binary floating point, so frame sums hit the callback times without
    // rounding error.
    void Frames(int n) { app.StepFrames(n, 0.125f); }

    // 0.5 s: a value tween from 0 to 1 with a callback inserted in the middle
    // and one appended at the end.
    SequencePtr Build(float& value)
    {
        // The getter and setter keep a reference to value, so the caller's float has to exist for
        // as long as frames are stepped.
        auto tween = Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.5f);
        // Linear easing makes the value proportional to time, which the expected fractions rely
        // on.
        tween->SetEase(EEase::Linear);
        SequencePtr s = Tweens::NewSequence();
        s->Append(tween)
            .InsertCallback(0.25f, [this] { events.push_back("middle"); })
            .AppendCallback([this] { events.push_back("end"); });
        s->OnComplete([this] { events.push_back("original complete"); });
        return s;
    }

    TestSupport::LogCapture log;
    // The driver is constructed from app, so app has to be declared before it; it is then also
    // destroyed after it.
    App app;
    TweenDriver driver{app};
    std::vector<std::string> events;
};

TEST_F(SequenceProcessTest, WaitsForExecuteThenCompletesWithTheSequence)
{
    float v = 0.0f;
    SequencePtr s = Build(v);
    SequenceProcess process(s);
    Frames(3); // paused until the process starts
    EXPECT_FLOAT_EQ(v, 0.0f);
    EXPECT_FALSE(s->IsStarted());

    int done = 0;
    process.Execute([&] { ++done; });
    EXPECT_EQ(process.CurrentState(), State::InProgress);
    Frames(2);
    // Two frames are 0.25 s, half of the 0.5 s, which is also the time of the inserted callback.
    EXPECT_FLOAT_EQ(v, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"middle"}));
    Frames(2);
    EXPECT_EQ(process.CurrentState(), State::Complete);
    EXPECT_EQ(done, 1);
    // The process's completion replaced the sequence's own.
    EXPECT_EQ(events, (std::vector<std::string>{"middle", "end"}));
}

TEST_F(SequenceProcessTest, AnAlreadyCompletedSequenceCompletesInsideExecute)
{
    float v = 0.0f;
    SequencePtr s = Build(v);
    s->Complete();
    // Drops whatever the early completion raised, so the empty list below speaks for Execute
    // alone.
    events.clear();
    SequenceProcess process(s);
    int done = 0;
    process.Execute([&] { ++done; });
    EXPECT_EQ(process.CurrentState(), State::Complete);
    // No frame is stepped here, so the call must have come from within Execute.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(events.empty());
}

TEST_F(SequenceProcessTest, AbortKillsTheSequenceWithoutCompleting)
{
    float v = 0.0f;
    SequencePtr s = Build(v);
    auto process = std::make_unique<SequenceProcess>(s);
    int done = 0;
    process->Execute([&] { ++done; });
    Frames(1);
    process->KillIfIncomplete();
    // Eight frames are a full second, enough to finish the sequence had it survived the kill.
    Frames(8);
    EXPECT_EQ(process->CurrentState(), State::Aborted);
    EXPECT_FALSE(s->IsActive());
    EXPECT_FALSE(s->IsComplete());
    // The value stays where the single frame left it, at 0.125 / 0.5 = 0.25; the kill does not
    // jump to the end.
    EXPECT_FLOAT_EQ(v, 0.25f);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(done, 0);

    // Dropping a running process stops its sequence too.
    float w = 0.0f;
    SequencePtr other = Build(w);
    auto dropped = std::make_unique<SequenceProcess>(other);
    dropped->Execute();
    Frames(1);
    // No kill is called here: destroying the process is enough to stop the sequence, although the
    // test still holds a pointer to it.
    dropped.reset();
    Frames(8);
    EXPECT_FALSE(other->IsActive());
    EXPECT_FLOAT_EQ(w, 0.25f);
}

TEST_F(SequenceProcessTest, RunsAsAStepOfASerialProcess)
{
    float a = 0.0f;
    float b = 0.0f;
    Norvellan::Core::SerialProcess serial;
    serial.AddItem(std::make_unique<SequenceProcess>(Build(a)));
    serial.AddSequence(Build(b)); // through the factory, as game code adds it
    int done = 0;
    serial.Execute([&] { ++done; });
    // Three frames are 0.375 s, so a stands at 0.75 and one frame is left for the first sequence.
    Frames(3);
    EXPECT_FLOAT_EQ(a, 0.75f);
    EXPECT_FLOAT_EQ(b, 0.0f); // paused until its turn
    Frames(1); // the first ends and the second takes its first step in the same frame
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.25f);
    EXPECT_EQ(done, 0);
    // b already has 0.25 from the shared frame, so three more frames bring it to 1 and end the
    // chain.
    Frames(3);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"middle", "end", "middle", "end"}));
}

} // namespace

} // namespace SequenceProcessTests
