/*
 * Drives a state machine through switches with states that write their hook calls into one shared
 * log, so a test can compare the whole order of a switch as a list of strings. A state can also be
 * told to throw from a chosen hook or to keep its done callback, which leaves the switch half
 * finished until the test calls that callback. The tests cover the normal order, refused switches,
 * failing hooks, switches begun from callbacks, and frame updates while the machine is active.
 */
#include "CommonCore/States/BaseState.h"
#include "CommonCore/States/BaseStateMachine.h"
#include "CommonCore/States/EmptyState.h"

#include "CommonCore/Juggler/IUpdateHandler.h"
#include "Support/JugglerFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace BaseStateMachineTests {

namespace {

using namespace Norvellan::Core;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using Log_ = std::vector<std::string>;

// States of one test refer to the same log, which shows the order of calls across them and must
// outlive them.
class RecordingState : public BaseState {
public:
    RecordingState(Log_& log, std::string type) : BaseState(std::move(type)), log(log) {}

    // Unless holdEnter is set, onDone runs inside this call, so the rest of the switch happens
    // before this hook returns.
    void PrepareToEnter(Action onDone) override
    {
        // Logged before the failure check, so a hook that throws still leaves its entry.
        log.push_back(Type + ".PrepareToEnter");
        if (failIn == "PrepareToEnter")
            throw std::runtime_error("boom");
        if (holdEnter)
            heldDone = std::move(onDone);
        else
            onDone();
    }
    void PrepareToExit() override
    {
        log.push_back(Type + ".PrepareToExit");
        if (failIn == "PrepareToExit")
            throw std::runtime_error("boom");
    }
    void PerformEnter() override
    {
        log.push_back(Type + ".Enter");
        if (failIn == "Enter")
            throw std::runtime_error("boom");
    }
    void PerformExit() override
    {
        log.push_back(Type + ".Exit");
        if (failIn == "Exit")
            throw std::runtime_error("boom");
    }

    Log_& log;
    // Name of the hook that throws, spelled as in the log: "Enter" for PerformEnter, "Exit" for
    // PerformExit. While empty it matches no hook.
    std::string failIn;
    bool holdEnter = false;
    // Filled when holdEnter is set; the next held switch to this state overwrites it.
    Action heldDone;
};

class UpdatableState final : public RecordingState, public IUpdateHandler {
public:
    using RecordingState::RecordingState;
    void Update() override { log.push_back(Type + ".Update"); }
};

class Machine final : public BaseStateMachine {
public:
    Machine() : BaseStateMachine("test") {}
};

// Returns the message so a test can match its text. Other exception types pass through and fail
// the test, and the fallback text shows up in the failed comparison when nothing was thrown.
std::string LogicError(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "no std::logic_error";
}

std::string RuntimeError(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no std::runtime_error";
}

class StateMachineTest : public TestSupport::JugglerFixture {
protected:
    // Declared before the states because their initializers bind to it; members are destroyed in
    // reverse order, so it also outlives them.
    Log_ log;
    Machine machine;
    RecordingState a{log, "A"};
    RecordingState b{log, "B"};
};

TEST_F(StateMachineTest, SwitchRunsTheHooksInOrder)
{
    EXPECT_EQ(machine.CurrentState(), &BaseStateMachine::EMPTY_STATE());
    machine.SwitchToState(&a, nullptr);
    log.clear();

    BaseState* currentInOnDone = nullptr;
    machine.SwitchToState(&b, [&] {
        currentInOnDone = machine.CurrentState();
        log.push_back("onDone");
    });
    // The old state is left only after the new one has reported that it is ready, and the caller
    // hears of it last.
    EXPECT_EQ(log, (Log_{"A.PrepareToExit", "B.PrepareToEnter", "A.Exit", "B.Enter", "onDone"}));
    EXPECT_EQ(currentInOnDone, &b);
    EXPECT_FALSE(machine.IsSwitching());
}

TEST_F(StateMachineTest, RefusalsChangeNothing)
{
    EXPECT_EQ(LogicError([&] { machine.SwitchToEmptyState(); }), "Target state must differ from current state! (Empty)");
    EXPECT_EQ(LogicError([&] { machine.SwitchToState(nullptr, nullptr); }), "Target state cant be null!");
    EXPECT_TRUE(log.empty());

    machine.SwitchToState(&a, nullptr);
    b.holdEnter = true;
    // With the callback held, the switch stops after B.PrepareToEnter, so A has not been exited
    // and is still current.
    machine.SwitchToState(&b, [&] { log.push_back("onDone"); });
    EXPECT_EQ(machine.CurrentState(), &a);
    const std::string refused = LogicError([&] { machine.SwitchToEmptyState(); });
    EXPECT_THAT(refused, StartsWith("Another state transition in progress! (A) -> (B) Tried to reach "));
    EXPECT_THAT(refused, HasSubstr("EmptyState"));
    // A is the current state and a switch is also in progress; the text shows that the check for
    // the same state comes first.
    EXPECT_THAT(LogicError([&] { machine.SwitchToState(&a, nullptr); }), StartsWith("Target state must differ"));

    log.clear();
    b.heldDone();
    EXPECT_EQ(log, (Log_{"A.Exit", "B.Enter", "onDone"}));
    EXPECT_EQ(machine.CurrentState(), &b);
    log.clear();
    b.heldDone(); // a second call has nothing left to finish
    EXPECT_TRUE(log.empty());
}

TEST_F(StateMachineTest, FailedHookIsWrappedAndTheMachineStillSwitchesLater)
{
    struct Case {
        const char* hook;
        bool inTarget;
    };
    for (const Case& c : {Case{"PrepareToExit", false}, Case{"PrepareToEnter", true}, Case{"Exit", false},
             Case{"Enter", true}}) {
        SCOPED_TRACE(c.hook);
        // A new machine for each hook, so one round's failure cannot influence the next.
        Machine m;
        RecordingState from(log, "From");
        RecordingState to(log, "To");
        m.SwitchToState(&from, nullptr);
        (c.inTarget ? to : from).failIn = c.hook;
        bool done = false;

        const std::string message = RuntimeError([&] { m.SwitchToState(&to, [&] { done = true; }); });
        // For the "Exit" case this expects "State(From).Exit failed due error: msg=boom, stack="
        // at the start.
        EXPECT_THAT(message, StartsWith(std::string("State(") + (c.inTarget ? "To" : "From") + ")." + c.hook
                                 + " failed due error: msg=boom, stack="));
        EXPECT_THAT(message, EndsWith(" stackEnd"));
        // This holds for "Enter" too, where From has already run its Exit hook: the machine goes
        // on naming From as current.
        EXPECT_EQ(m.CurrentState(), &from);
        EXPECT_FALSE(done);

        // Not stuck: the next switch goes through.
        from.failIn.clear();
        to.failIn.clear();
        m.SwitchToState(&to, [&] { done = true; });
        EXPECT_EQ(m.CurrentState(), &to);
        EXPECT_TRUE(done);
    }
}

TEST_F(StateMachineTest, DelayedEntryFailingLaterAndStaleDoneCallbacks)
{
    machine.SwitchToState(&a, nullptr);
    b.holdEnter = true;
    b.failIn = "Enter";
    machine.SwitchToState(&b, nullptr);
    // Copied, because the second held switch below replaces heldDone.
    BaseState::Action done = b.heldDone;
    // The entry runs inside the callback, so its failure reaches whoever calls the callback, not
    // the earlier SwitchToState.
    EXPECT_THAT(RuntimeError(done), StartsWith("State(B).Enter failed due error: msg=boom"));
    EXPECT_EQ(machine.CurrentState(), &a);

    // A new switch is accepted; the failed switch's callback cannot finish it.
    b.failIn.clear();
    machine.SwitchToState(&b, nullptr);
    log.clear();
    // The new switch is waiting at this point, yet the old callback must not move it forward.
    done();
    EXPECT_TRUE(log.empty());
    b.heldDone();
    EXPECT_EQ(machine.CurrentState(), &b);
}

// RecordingState calls onDone from its PrepareToEnter, so an exception from the caller's callback
// leaves through that hook and is reported under its name, although A is already current.
TEST_F(StateMachineTest, FailingOnDoneIsReportedAsEntryPreparationAfterTheSwitchCompleted)
{
    const std::string message
        = RuntimeError([&] { machine.SwitchToState(&a, [] { throw std::runtime_error("caller failed"); }); });
    EXPECT_THAT(message, StartsWith("State(A).PrepareToEnter failed due error: msg=caller failed"));
    EXPECT_EQ(machine.CurrentState(), &a);
    EXPECT_FALSE(machine.IsSwitching());
}

TEST_F(StateMachineTest, SwitchFromOnDoneIsAcceptedButFromHooksRefused)
{
    std::string refusal;
    b.holdEnter = true;
    machine.SwitchToState(&b, nullptr);
    try {
        machine.SwitchToState(&a, nullptr);
    } catch (const std::logic_error& error) {
        refusal = error.what();
    }
    EXPECT_THAT(refusal, StartsWith("Another state transition in progress! (Empty) -> (B)"));

    b.heldDone();
    // When onDone runs, the switch to A is complete, so a further switch may start from inside it.
    machine.SwitchToState(&a, [&] { machine.SwitchToEmptyState(); });
    EXPECT_EQ(machine.CurrentState(), &BaseStateMachine::EMPTY_STATE());
}

TEST_F(StateMachineTest, ActiveMachineForwardsFramesToUpdatableStates)
{
    UpdatableState updatable(log, "U");
    machine.Activate();
    // The second Activate must not register the machine again, or the frame below would log
    // U.Update twice.
    machine.Activate();
    machine.SwitchToState(&a, nullptr);
    // A has no Update; a frame with such a state current must simply pass.
    app->StepFrame(0.1f);
    machine.SwitchToState(&updatable, nullptr);
    log.clear();
    app->StepFrame(0.1f);
    EXPECT_EQ(log, (Log_{"U.Update"})); // registered once

    machine.Deactivate();
    machine.Deactivate();
    log.clear();
    app->StepFrame(0.1f);
    EXPECT_TRUE(log.empty());
}

} // namespace

} // namespace BaseStateMachineTests
