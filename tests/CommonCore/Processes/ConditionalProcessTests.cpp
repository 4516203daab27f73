#include "CommonCore/Processes/ConditionalProcess.h"

#include "Core/Log.h"
#include "ProcessProbe.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ConditionalProcessTests {

namespace {

using namespace ProcessTesting;
using Norvellan::Core::ConditionalProcess;
using Item = ConditionalProcess::IItem;

struct Added {
    Item& item;
    ProbeProcess& probe;
};

Added AddProbe(ConditionalProcess& conditional, CallLog& log, const std::string& name, bool instant = false)
{
    auto probe = MakeProbe(log, name, instant);
    ProbeProcess& raw = *probe;
    return {conditional.AddItem(std::move(probe)), raw};
}

TEST(ConditionalProcess, WithoutItemsCompletesInsideExecute)
{
    ConditionalProcess conditional;
    bool done = false;
    conditional.Execute([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(conditional.CurrentState(), State::Complete);
}

TEST(ConditionalProcess, ItemsWithoutRequirementsStartInListOrder)
{
    CallLog log;
    ConditionalProcess conditional;
    AddProbe(conditional, log, "a", true);
    AddProbe(conditional, log, "b");
    AddProbe(conditional, log, "c", true);
    conditional.Execute();
    EXPECT_EQ(log, (CallLog{"a.execute", "a.cleanup", "b.execute", "c.execute", "c.cleanup"}));
    EXPECT_EQ(conditional.CurrentState(), State::InProgress);
}

TEST(ConditionalProcess, TenThousandChainedInstantItemsCompleteInsideExecuteWithoutRecursion)
{
    constexpr int COUNT = 10000;
    ConditionalProcess conditional(true, "ConditionalProcessTests.Chain");
    InstantRun run;
    std::vector<Item*> items = run.AddTo(conditional, COUNT);
    for (std::size_t i = 1; i < items.size(); ++i)
        items[i]->AddRequirements(*items[i - 1]);
    int doneCalls = 0;
    conditional.Execute([&] { ++doneCalls; });

    EXPECT_EQ(conditional.CurrentState(), State::Complete);
    EXPECT_EQ(doneCalls, 1);
    EXPECT_TRUE(run.RanInOrderAtOneDepth(COUNT));
}

TEST(ConditionalProcess, ItemListedBeforeItsRequirementStartsInTheNextWalk)
{
    CallLog log;
    ConditionalProcess conditional;
    Added a = AddProbe(conditional, log, "a", true);
    Added b = AddProbe(conditional, log, "b", true);
    Added c = AddProbe(conditional, log, "c", true);
    a.item.AddRequirements(b.item);
    c.item.AddRequirements(a.item); // ready within the second walk, right after a
    bool done = false;
    conditional.Execute([&] { done = true; });

    EXPECT_EQ(log, (CallLog{"b.execute", "b.cleanup", "a.execute", "a.cleanup", "c.execute", "c.cleanup"}));
    EXPECT_TRUE(done);
}

TEST(ConditionalProcess, WaitingItemsStartInListOrderInsideTheRequiredItemsCompletion)
{
    CallLog log;
    ConditionalProcess conditional;
    Added a = AddProbe(conditional, log, "a");
    Added b = AddProbe(conditional, log, "b");
    Added c = AddProbe(conditional, log, "c");
    a.item.AddRequirements(c.item);
    b.item.AddRequirements({c.item, c.item}); // a duplicate is kept once
    conditional.Execute();
    EXPECT_EQ(log, (CallLog{"c.execute"}));

    c.probe.Finish();
    EXPECT_EQ(log, (CallLog{"c.execute", "a.execute", "b.execute", "c.cleanup"}));
    a.probe.Finish();
    b.probe.Finish();
    EXPECT_EQ(conditional.CurrentState(), State::Complete);
}

TEST(ConditionalProcess, ACycleStallsSilently)
{
    Engine::Log::SetEcho(false);
    int logged = 0;
    auto handle = Engine::Log::MessageReceived().Add([&](const std::string&, const std::string&, Engine::LogType) { ++logged; });
    CallLog log;
    ConditionalProcess conditional;
    Added a = AddProbe(conditional, log, "a", true);
    Added b = AddProbe(conditional, log, "b", true);
    a.item.AddRequirements(b.item);
    b.item.AddRequirements(a.item);
    conditional.Execute();
    Engine::Log::MessageReceived().Remove(handle);

    EXPECT_EQ(conditional.CurrentState(), State::InProgress);
    EXPECT_EQ(a.probe.CurrentState(), State::Standby);
    EXPECT_EQ(b.probe.CurrentState(), State::Standby);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(logged, 0);
}

TEST(ConditionalProcess, DisablingAnItemHandsItsRequirementsToItsDependents)
{
    CallLog log;
    ConditionalProcess conditional;
    Added a = AddProbe(conditional, log, "a");
    Added b = AddProbe(conditional, log, "b");
    Added c = AddProbe(conditional, log, "c", true);
    b.item.AddRequirements(a.item);
    c.item.AddRequirements(b.item);
    conditional.DisableItemForDebug(b.item);

    EXPECT_EQ(conditional.ItemCount(), 2);
    EXPECT_EQ(b.probe.CurrentState(), State::Aborted);
    conditional.Execute();
    a.probe.Finish();
    EXPECT_EQ(log, (CallLog{"b.cleanup", "a.execute", "c.execute", "c.cleanup", "a.cleanup"}));
    EXPECT_EQ(conditional.CurrentState(), State::Complete);
}

TEST(ConditionalProcess, RequirementOnAnotherConditionalProcessesItem)
{
    CallLog log;
    ConditionalProcess first, second;
    Added a = AddProbe(first, log, "a");
    Added b = AddProbe(second, log, "b", true);
    b.item.AddRequirements(a.item);
    first.Execute();
    second.Execute();
    EXPECT_EQ(second.CurrentState(), State::InProgress);
    a.probe.Finish();
    EXPECT_EQ(second.CurrentState(), State::InProgress); // only a pass notices
    EXPECT_EQ(log, (CallLog{"a.execute", "a.cleanup"}));
}

TEST(ConditionalProcess, ProgressIsTheWeightedMeanOverTheTotalFrozenAtTheFirstQuery)
{
    CallLog log;
    ConditionalProcess conditional;
    Added big = AddProbe(conditional, log, "big");
    Added half = AddProbe(conditional, log, "half");
    Added waiting = AddProbe(conditional, log, "waiting");
    big.item.SetWeight(64.0f);
    half.item.SetWeight(5.0f);
    waiting.item.SetWeight(0.01f).AddRequirements(half.item);
    conditional.Execute();
    big.probe.Finish();
    half.probe.SetRatio(0.5f);

    EXPECT_FLOAT_EQ(conditional.GetProgress(), (64.0f + 2.5f) / 69.01f);
    conditional.AddItem(MakeProbe(log, "late")).SetWeight(100.0f);
    EXPECT_FLOAT_EQ(conditional.GetProgress(), (64.0f + 2.5f) / 69.01f);
}

TEST(ConditionalProcess, DebugLinesListEveryRunningItem)
{
    CallLog log;
    ConditionalProcess conditional;
    AddProbe(conditional, log, "a");
    Added b = AddProbe(conditional, log, "b");
    AddProbe(conditional, log, "c").item.AddRequirements(b.item);
    conditional.Execute();
    EXPECT_EQ(conditional.EnumerateDebugInfoTextLines(), (std::vector<std::string>{
                                                             "InProgress > Process \"\"",
                                                             "    InProgress > Process \"\"",
                                                             "    InProgress > Process \"\"",
                                                         }));
}

TEST(ConditionalProcess, AbortKillsItemsInListOrder)
{
    CallLog log;
    ConditionalProcess conditional;
    Added a = AddProbe(conditional, log, "a", true);
    Added b = AddProbe(conditional, log, "b");
    Added c = AddProbe(conditional, log, "c");
    c.item.AddRequirements(b.item);
    for (ProbeProcess* probe : {&a.probe, &b.probe, &c.probe})
        probe->RecordKills();
    bool done = false;
    conditional.Execute([&] { done = true; });
    log.clear();
    conditional.KillIfIncomplete();
    EXPECT_EQ(log, (CallLog{"b.abort", "b.kill", "b.cleanup", "c.kill", "c.cleanup"}));
    EXPECT_EQ(a.probe.CurrentState(), State::Complete);
    EXPECT_FALSE(done);
}

} // namespace

} // namespace ConditionalProcessTests
