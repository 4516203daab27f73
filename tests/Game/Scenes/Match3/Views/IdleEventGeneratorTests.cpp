/*
 * Checks when an IdleEventGenerator fires, against a clock the tests move by hand. The fixture
 * activates an M3TimeLineScheduler that the generators are not handed, and RunTo advances the
 * handler's time and then updates the scheduler with it, so an event is recorded at the time of
 * the step that ran it. Firing times are therefore exact only to one step of 0.01 s, hence the
 * tolerance of 0.011. Tests that need a known due time give equal minimum and maximum delays.
 */
#include "Game/Scenes/Match3/Views/IdleEventGenerator.h"

#include "Game/Scenes/Match3/M3TimeLineScheduler.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

namespace IdleEventGeneratorTests {

namespace {

using Norvellan::Game::IdleEventGenerator;
using Norvellan::Game::M3TimeLineScheduler;

class CountingHandler final : public IdleEventGenerator::IIdleEventHandler {
public:
    void HandleIdleEvent() override { times.push_back(now); }
    std::vector<double> times;
    double now = 0.0;
};

class TakingOverHooker final : public IdleEventGenerator::IIdleEventHooker {
public:
    bool HookIdleEventGeneratorActivation() override { return ++activations, takeOver; }
    bool HookIdleEventGeneratorDeactivation() override { return ++deactivations, true; }
    bool takeOver = true;
    int activations = 0;
    int deactivations = 0;
};

class IdleEventGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override { scheduler.Activate(); }
    // Runs the view timeline on to the given time in steps of 0.01 s.
    void RunTo(double time)
    {
        // The 1e-9 absorbs the rounding that repeated additions of 0.01 build up; without it a run
        // could take one step too many.
        while (handler.now < time - 1e-9) {
            handler.now += 0.01;
            scheduler.Update(handler.now);
        }
    }
    M3TimeLineScheduler scheduler;
    CountingHandler handler;
};

TEST(IdleEventGeneratorDelays, AMinimumBelowATenthOrAMaximumBelowTheMinimumIsRefused)
{
    CountingHandler handler;
    // The first pair breaks only the lower bound, the second only the ordering; 0.1 with 0.1 below
    // sits on both limits and must pass.
    for (const auto& [minDelay, maxDelay] : std::vector<std::pair<float, float>>{{0.05f, 1.0f}, {2.0f, 1.0f}}) {
        try {
            IdleEventGenerator generator(handler, minDelay, maxDelay);
            FAIL() << minDelay << ", " << maxDelay;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "invalid delay values!");
        }
    }
    EXPECT_NO_THROW(IdleEventGenerator(handler, 0.1f, 0.1f));
}

TEST_F(IdleEventGeneratorTest, EventsComeBetweenTheDelaysWhileActiveAndStopWhenDeactivated)
{
    IdleEventGenerator generator(handler, 1.0f, 2.0f);
    generator.Activate();
    RunTo(10.0);
    // Gaps of at most about 2.01 s fit four times into 10 s (8.04) but not surely a fifth time, so
    // four is the count that holds whatever delays come up.
    ASSERT_GE(handler.times.size(), 4u);
    double last = 0.0;
    for (double time : handler.times) {
        EXPECT_GE(time - last, 1.0 - 0.011);
        EXPECT_LE(time - last, 2.0 + 0.011);
        last = time;
    }
    const std::size_t count = handler.times.size();
    generator.Deactivate();
    RunTo(20.0);
    EXPECT_EQ(handler.times.size(), count) << "the pending event found the generator inactive";
}

// Stopped by a deactivation, or by a clear as a pooled view's is (its ids
// start again from 0), then activated again within the delay.
TEST_F(IdleEventGeneratorTest, AReactivationWithinTheDelayLetsOnlyTheNewEventFire)
{
    const std::vector<std::pair<const char*, void (IdleEventGenerator::*)()>> stops{
        {"deactivated", &IdleEventGenerator::Deactivate},
        {"cleared", &IdleEventGenerator::Clear},
    };
    for (const auto& [name, stop] : stops) {
        SCOPED_TRACE(name);
        handler.times.clear();
        // Both rounds share the fixture's clock, so times count from start. The voided event was
        // due at start + 1.0 and the new one at start + 1.5; the check at 1.2 tells them apart.
        const double start = handler.now;
        IdleEventGenerator generator(handler, 1.0f, 1.0f);
        generator.Activate();
        RunTo(start + 0.5);
        (generator.*stop)();
        generator.Activate();
        RunTo(start + 1.2);
        EXPECT_TRUE(handler.times.empty()) << "the first event was voided";
        RunTo(start + 1.6);
        ASSERT_EQ(handler.times.size(), 1u);
        EXPECT_NEAR(handler.times[0], start + 1.5, 0.011);
    }
}

TEST_F(IdleEventGeneratorTest, AHookerTakingOverTheStartSchedulesNothing)
{
    IdleEventGenerator generator(handler, 0.5f, 0.5f);
    TakingOverHooker hooker;
    generator.SetHooker(&hooker);
    generator.Activate();
    RunTo(0.3);
    generator.Deactivate();
    generator.Activate();
    RunTo(5.0);
    EXPECT_TRUE(handler.times.empty());
    EXPECT_EQ(hooker.activations, 2);
    EXPECT_EQ(hooker.deactivations, 1);

    hooker.takeOver = false;
    generator.Deactivate();
    generator.ActivateWithProgress();
    // Reactivated at 5.0 with the hooker declining, the generator fires at 5.5 and would next fire
    // at 6.0, so 5.6 sees one event.
    RunTo(5.6);
    EXPECT_EQ(handler.times.size(), 1u);
}

TEST_F(IdleEventGeneratorTest, AnEventStillPendingWhenTheGeneratorIsGoneDoesNothing)
{
    {
        IdleEventGenerator generator(handler, 0.5f, 0.5f);
        generator.Activate();
    }
    RunTo(2.0);
    EXPECT_TRUE(handler.times.empty());
}

// A generator made where a gone one stood (the same memory, the same first
// event id) gets only its own events, not the one its predecessor left.
TEST_F(IdleEventGeneratorTest, AnEventLeftByAGoneGeneratorDoesNotReachOneMadeInItsPlace)
{
    CountingHandler later;
    alignas(IdleEventGenerator) unsigned char place[sizeof(IdleEventGenerator)];
    auto* first = new (place) IdleEventGenerator(handler, 0.5f, 0.5f);
    first->Activate();
    first->~IdleEventGenerator();
    RunTo(0.2);
    auto* second = new (place) IdleEventGenerator(later, 1.0f, 1.0f);
    second->Activate();
    later.now = handler.now;
    while (handler.now < 1.5 - 1e-9) {
        handler.now += 0.01;
        // The second generator reports to later, whose clock RunTo does not move, so both clocks
        // are stepped here before the update. Activated at 0.2 it fires at 1.2; the predecessor's
        // event was due at 0.5.
        later.now = handler.now;
        scheduler.Update(handler.now);
    }
    // Placement new gets no automatic destruction, and destroying before the ASSERT keeps an early
    // return from skipping it.
    second->~IdleEventGenerator();
    EXPECT_TRUE(handler.times.empty());
    ASSERT_EQ(later.times.size(), 1u);
    EXPECT_NEAR(later.times[0], 1.2, 0.011);
}

} // namespace

} // namespace IdleEventGeneratorTests
