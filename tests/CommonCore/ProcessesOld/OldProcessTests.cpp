/*
 * Fixes the behaviour of the older processes, which are held by shared_ptr and run a call target
 * that receives a completion action. Execute hands that action out, and calling it marks the
 * process done, reports progress 1 and runs the handlers, typed ones with the result first and
 * untyped ones after. Many tests keep the action in a local variable, which lets them complete
 * late, twice, after an abort or after the process is gone. Shared tokens captured by handlers
 * show through their use count whether the handlers were released.
 */
#include "CommonCore/ProcessesOld/ResAsyncProcessOld.h"
#include "CommonCore/ProcessesOld/SimpleAsyncProcessOld.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace OldProcessTests {

namespace {

using Norvellan::Core::ResAsyncProcessOld;
using Norvellan::Core::SimpleAsyncProcessOld;
using Calls = std::vector<std::string>;

// Runs the action and returns the text of the exception it throws, or "no exception" if it returns
// normally. The text is copied into the string before the exception object goes away. Exceptions
// not derived from std::exception pass through.
std::string ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no exception";
}

TEST(OldProcess, IdsCountUpOverTheRun)
{
    auto first = std::make_shared<SimpleAsyncProcessOld>([](auto) {});
    auto second = std::make_shared<ResAsyncProcessOld<int>>([](auto) {});
    // The counter runs on across tests, so the first id depends on what ran before and only a
    // lower bound can be checked.
    EXPECT_GE(first->Id(), 1);
    // Both kinds draw from the same counter, so the ids are neighbours although the types differ.
    EXPECT_EQ(second->Id(), first->Id() + 1);
}

TEST(OldProcess, ProgressNeverDecreases)
{
    auto process = std::make_shared<SimpleAsyncProcessOld>([](auto) {});
    std::vector<float> reported;
    auto handle = process->AddProgressHandler([&](float progress) { reported.push_back(progress); });
    process->SetProgress(0.5f);
    // 0.3 is below the current 0.5 and is dropped. The 0.5 after it is no increase either, so the
    // handler is not called again.
    process->SetProgress(0.3f);
    process->SetProgress(0.5f);
    EXPECT_EQ(process->Progress(), 0.5f);
    process->RemoveProgressHandler(handle);
    // This is a real increase, but the handler has been removed, so the list keeps its single
    // entry.
    process->SetProgress(0.7f);
    EXPECT_EQ(reported, (std::vector<float>{0.5f}));
}

TEST(OldProcess, SimpleCompletionCallsEachHandlerOnceAndReleasesThem)
{
    // The target stores its completion here instead of calling it, which leaves the process in
    // progress until the test calls complete.
    SimpleAsyncProcessOld::Completion complete;
    int targetCalls = 0;
    auto process = std::make_shared<SimpleAsyncProcessOld>([&](SimpleAsyncProcessOld::Completion done) {
        ++targetCalls;
        complete = std::move(done);
    });
    Calls calls;
    auto token = std::make_shared<int>(0);
    // The handler captures a copy of token, raising its use count to 2. A count back at 1 later
    // proves that the handler itself was destroyed.
    process->Handle([&, token] { calls.push_back("first"); });
    process->Handle([&] { calls.push_back("second"); });
    process->AddProgressHandler([&](float progress) { calls.push_back("progress " + std::to_string(progress)); });

    process->Execute();
    process->Execute(); // already in progress
    EXPECT_TRUE(process->IsInProgress());
    EXPECT_EQ(targetCalls, 1);
    // Completion raises the progress to 1 before it calls the done handlers, hence the first
    // entry. std::to_string writes a float with six decimals.
    complete();

    EXPECT_EQ(calls, (Calls{"progress 1.000000", "first", "second"}));
    EXPECT_TRUE(process->IsDone());
    EXPECT_FALSE(process->IsInProgress());
    EXPECT_EQ(token.use_count(), 1); // released
    complete();                      // a second completion calls nobody again
    // The process is already done, so Handle calls the handler at once instead of storing it.
    process->Handle([&] { calls.push_back("late"); });
    EXPECT_EQ(calls, (Calls{"progress 1.000000", "first", "second", "late"}));
    process->Execute(); // done: nothing
    EXPECT_EQ(targetCalls, 1);
}

TEST(OldProcess, TypedHandlersRunWithTheResultBeforeUntypedOnes)
{
    auto process = std::make_shared<ResAsyncProcessOld<std::string>>(
        [](ResAsyncProcessOld<std::string>::TypedCompletion done) { done("reply"); });
    Calls calls;
    // The handlers are added as typed, untyped, typed. The order of the calls goes by kind first
    // and by order of adding only within a kind.
    process->Handle([&](std::string result) { calls.push_back("controller " + result); });
    process->Handle([&] { calls.push_back("processor"); });
    process->Handle([&](std::string result) { calls.push_back("caller " + result); });
    process->Execute();

    EXPECT_EQ(calls, (Calls{"controller reply", "caller reply", "processor"}));
    EXPECT_EQ(process->Result(), "reply");
    // On a finished process a typed handler gets the stored result at once.
    process->Handle([&](std::string result) { calls.push_back("late " + result); });
    process->Handle([&] { calls.push_back("late untyped"); });
    EXPECT_EQ(calls.back(), "late untyped");
    EXPECT_EQ(calls[calls.size() - 2], "late reply");
}

TEST(OldProcess, AbortBeforeExecuteCallsNoHandlerAndRefusesExecute)
{
    // This target would complete at once, so a handler call could not go unnoticed if Execute ran
    // it in spite of the abort.
    auto process = std::make_shared<SimpleAsyncProcessOld>([](auto done) { done(); });
    bool called = false;
    auto token = std::make_shared<int>(0);
    process->Handle([&called, token] { called = true; });
    process->Abort();
    // A second abort is accepted without error and changes nothing.
    process->Abort();

    EXPECT_TRUE(process->IsDestroyed());
    EXPECT_FALSE(process->IsDone());
    // The abort lets go of the waiting handlers without calling them, so the handler's copy of
    // token is gone.
    EXPECT_EQ(token.use_count(), 1);
    // The message starts with the type name of the process, followed by the refused operation.
    EXPECT_EQ(ErrorOf([&] { process->Execute(); }), "SimpleAsyncProcess -> Execute: Process has been destroyed!");
    EXPECT_FALSE(called);
}

TEST(OldProcess, AbortOfADoneProcessMarksItDestroyed)
{
    auto process = std::make_shared<SimpleAsyncProcessOld>([](auto done) { done(); });
    process->Execute();
    process->Abort();
    // Done and destroyed are separate flags: the abort sets the second and leaves the first as it
    // was.
    EXPECT_TRUE(process->IsDone());
    EXPECT_TRUE(process->IsDestroyed());
}

// The completion action may be kept by work that ends after the process is gone.
TEST(OldProcess, CompletionAfterTheProcessIsGoneDoesNothing)
{
    SimpleAsyncProcessOld::Completion complete;
    int doneCalls = 0;
    std::vector<float> progress;
    auto process = std::make_shared<SimpleAsyncProcessOld>([&](auto done) { complete = std::move(done); });
    process->Handle([&] { ++doneCalls; });
    process->AddProgressHandler([&](float value) { progress.push_back(value); });
    process->Execute();
    // The weak_ptr watches the process without owning it, so it can tell whether the stored
    // completion does.
    const std::weak_ptr<SimpleAsyncProcessOld> watch = process;
    process.reset();
    // The kept completion does not keep the process alive.
    ASSERT_TRUE(watch.expired());
    // The completion must still be a callable function, otherwise the calls below would throw
    // std::bad_function_call instead of testing anything.
    ASSERT_TRUE(complete);

    // With the process gone the action finds nothing to complete: no handler runs and no progress
    // is reported.
    complete();
    complete();
    EXPECT_EQ(doneCalls, 0);
    EXPECT_TRUE(progress.empty());

    // The same kind of completion on a live process does complete it, once.
    auto live = std::make_shared<SimpleAsyncProcessOld>([&](auto done) { complete = std::move(done); });
    live->Handle([&] { ++doneCalls; });
    live->Execute();
    complete();
    complete();
    EXPECT_TRUE(live->IsDone());
    EXPECT_EQ(doneCalls, 1);
}

// The kept completion may be called again, or after an abort, by the work that
// holds it: the process is then no longer waiting and keeps what it has.
TEST(OldProcess, CompletionThatComesAgainOrAfterAnAbortChangesNothing)
{
    using Process = ResAsyncProcessOld<std::string>;
    // One row per way of being too late: first what happens before the late completion, then the
    // state and result expected after it.
    struct Case {
        const char* name;
        bool abortFirst;
        bool done;
        const char* result;
    };
    // In the first row "first" is already stored and must survive "second". In the second row the
    // abort came before any result, so the result stays an empty string.
    for (const Case& c :
         {Case{"second completion", false, true, "first"}, Case{"completion after abort", true, false, ""}}) {
        Process::TypedCompletion complete;
        auto process = std::make_shared<Process>([&](Process::TypedCompletion done) { complete = std::move(done); });
        process->Execute();
        if (c.abortFirst)
            process->Abort();
        else
            complete("first");

        // By now the process is done or destroyed, so this call must change neither its state nor
        // its result.
        complete("second");
        EXPECT_EQ(process->IsDone(), c.done) << c.name;
        EXPECT_EQ(process->Result(), c.result) << c.name;
        Calls late;
        // On the done process this handler runs at once and receives "first". On the aborted one
        // it is not called, so the list stays empty.
        process->Handle([&](std::string result) { late.push_back(result); });
        EXPECT_EQ(late, c.done ? Calls{c.result} : Calls{}) << c.name;
    }

    SimpleAsyncProcessOld::Completion complete;
    auto simple = std::make_shared<SimpleAsyncProcessOld>([&](auto done) { complete = std::move(done); });
    simple->Execute();
    simple->Abort();
    complete();
    EXPECT_FALSE(simple->IsDone());
    // The late completion does not revive the process either: Execute is refused with the same
    // error as after a plain abort.
    EXPECT_EQ(ErrorOf([&] { simple->Execute(); }), "SimpleAsyncProcess -> Execute: Process has been destroyed!");
}

TEST(OldProcess, ExecuteWithoutCallTarget)
{
    // Passes no call target and sets no type, so the process keeps the base type name and fails as
    // soon as it is executed.
    class Bare final : public SimpleAsyncProcessOld {};
    auto process = std::make_shared<Bare>();
    EXPECT_EQ(process->Type(), "AbstractProcess");
    EXPECT_EQ(ErrorOf([&] { process->Execute(); }), "AbstractProcess -> PerformExecute: Call target must be not null!");
    // The process was marked as in progress before the missing target was noticed, and the error
    // does not take that back.
    EXPECT_TRUE(process->IsInProgress());
}

TEST(OldProcess, Description)
{
    auto process = std::make_shared<SimpleAsyncProcessOld>([](auto) {});
    // The id depends on how many processes were created before, so the expected text is built from
    // the actual one.
    const std::string id = std::to_string(process->Id());
    EXPECT_EQ(process->Info(), "Process id=" + id + " type=SimpleAsyncProcess isInProgress=False isDone=False isDestroyed=False");
    process->SetDebugName("auth");
    process->Execute();
    // The name part is added only once a debug name is set; without one the text ends after
    // isDestroyed.
    EXPECT_EQ(process->Info(), "Process id=" + id + " type=SimpleAsyncProcess isInProgress=True isDone=False isDestroyed=False name=auth");

    auto typed = std::make_shared<ResAsyncProcessOld<int>>([](auto) {});
    // The type text is a fixed string that does not name the actual result type, int here.
    EXPECT_EQ(typed->Type(), "ResAsyncProcess<TCallResultType>");
}

// A kind that completes itself, the way the server client's send process does.
class SendProcess final : public ResAsyncProcessOld<int> {
public:
    SendProcess() { SetType("RequestSendProcess"); }
    // Takes the place of the completion action: the subclass reports its own result through
    // OnExecuteDone.
    void Respond(int code) { OnExecuteDone(code); }
    // The qualified call picks the base version; an unqualified one would call this override again
    // without end.
    std::string GetInfo() const override { return "send " + AbstractProcessOld::GetInfo(); }

protected:
    // Replaces the base version, which demands a call target, so this kind can run without one.
    void PerformExecute() override { executed = true; }

public:
    bool executed = false;
};

TEST(OldProcess, SubclassCompletesItselfAndOverridesTheDescription)
{
    auto process = std::make_shared<SendProcess>();
    int result = 0;
    process->Handle([&](int code) { result = code; });
    process->Execute();
    EXPECT_TRUE(process->executed);
    // Execute only set the flag, so the process is still waiting here, and the handler gets 200
    // from this call.
    process->Respond(200);
    EXPECT_EQ(result, 200);
    // rfind with position 0 can match only at the start, so a result of 0 means that Info begins
    // with this text and thus goes through the override.
    EXPECT_EQ(process->Info().rfind("send Process id=", 0), 0u);
    EXPECT_NE(process->Info().find("type=RequestSendProcess"), std::string::npos);
}

// A handler that throws must not keep the later handlers from their one call,
// nor leave any handler held by the finished process.
TEST(OldProcess, ThrowingDoneHandlerStillLetsTheOthersRunAndReleasesAll)
{
    ResAsyncProcessOld<int>::TypedCompletion complete;
    auto process = std::make_shared<ResAsyncProcessOld<int>>([&](auto done) { complete = std::move(done); });
    Calls calls;
    auto token = std::make_shared<int>(0);
    // Each of the four handlers holds its own copy of token, so the use count is 5 until they are
    // released.
    process->Handle([&, token](int) {
        calls.push_back("typed1");
        throw std::runtime_error("handler failed");
    });
    process->Handle([&, token](int) { calls.push_back("typed2"); });
    process->Handle([&, token] {
        calls.push_back("untyped1");
        throw std::runtime_error("second failure");
    });
    process->Handle([&, token] { calls.push_back("untyped2"); });
    process->Execute();

    // Two handlers throw, but the caller sees only the first error, and only after the remaining
    // handlers have run. The second error is dropped.
    EXPECT_EQ(ErrorOf([&] { complete(5); }), "handler failed");
    EXPECT_EQ(calls, (Calls{"typed1", "typed2", "untyped1", "untyped2"}));
    EXPECT_TRUE(process->IsDone());
    // Back from 5 to 1: the handlers that threw were released along with the others.
    EXPECT_EQ(token.use_count(), 1);
}

// A handler may abort the process it is told about; the others still run once.
TEST(OldProcess, HandlerThatAbortsTheProcessDoesNotCutOffTheOthers)
{
    auto process = std::make_shared<ResAsyncProcessOld<int>>([](auto done) { done(1); });
    Calls calls;
    process->Handle([&](int) {
        calls.push_back("typed1");
        // An abort normally discards waiting handlers. During completion it must not, as the
        // remaining ones are still owed their single call.
        process->Abort();
    });
    process->Handle([&](int) { calls.push_back("typed2"); });
    process->Handle([&] { calls.push_back("untyped"); });
    process->Execute();
    EXPECT_EQ(calls, (Calls{"typed1", "typed2", "untyped"}));
    // The abort still takes effect on the flag, although it did not stop the calls.
    EXPECT_TRUE(process->IsDestroyed());
}

// The last owner may let go of the process from inside a handler.
TEST(OldProcess, HandlerMayDropTheLastReference)
{
    auto process = std::make_shared<SimpleAsyncProcessOld>([](auto done) { done(); });
    bool second = false;
    // This shared_ptr is the only owner in the test, so the reset drops the last outside reference
    // while the process is still calling its handlers.
    process->Handle([&] { process.reset(); });
    process->Handle([&] { second = true; });
    // Execute is called through a plain pointer, because process becomes null during that call.
    auto* raw = process.get();
    raw->Execute();
    EXPECT_EQ(process, nullptr);
    // The second handler runs after the owner has let go, so the completion must not depend on
    // that owner for its remaining handlers.
    EXPECT_TRUE(second);
}

} // namespace

} // namespace OldProcessTests
