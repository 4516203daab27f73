/*
 * Checks the lifetime rules that tie an event handler to the subscription object holding it. The
 * tests hook lambdas to an Engine::Event, raise it, and judge by what the lambdas recorded and by
 * how many handlers the event still holds. Destroying, resetting or overwriting a subscription
 * unhooks its handler, moving it carries the handler along, and releasing it leaves the handler
 * with the event.
 */
#include "Engines/Match3Core/Utils/M3EventSubscription.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace M3EventSubscriptionTests {

namespace {

using Norvellan::Match3Core::M3EventSubscription;

TEST(M3EventSubscriptionTest, TheHandlerGoesWithItsSubscriptionAndMovesWithIt)
{
    Engine::Event<int> event;
    std::vector<int> heard;
    std::optional<M3EventSubscription> subscription;
    subscription.emplace(event, [&heard](int value) { heard.push_back(value); });
    event.Raise(1);

    // The optional still holds the moved-from subscription, so the reset below destroys an emptied
    // one and must not unhook the handler.
    M3EventSubscription moved = std::move(*subscription);
    EXPECT_FALSE(subscription->IsSubscribed());
    subscription.reset();
    event.Raise(2);
    EXPECT_EQ(event.Count(), 1u);

    // Assigning over a subscription removes its old handler.
    moved = M3EventSubscription(event, [&heard](int value) { heard.push_back(value * 10); });
    event.Raise(3);
    EXPECT_EQ(event.Count(), 1u);
    moved.Reset();
    event.Raise(4);
    EXPECT_TRUE(event.Empty());
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 30}));
}

TEST(M3EventSubscriptionTest, AHandlerMayEndItsOwnSubscriptionWhileTheEventIsRaised)
{
    Engine::Event<> event;
    int calls = 0;
    std::vector<M3EventSubscription> subscriptions;
    subscriptions.emplace_back(event, [&] {
        ++calls;
        // This destroys the subscription of the handler now running, while Raise is still going
        // through the handlers.
        subscriptions.clear();
    });
    subscriptions.emplace_back(event, [&] { ++calls; });
    event.Raise();
    // The second handler was removed before its turn came.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(event.Empty());
}

TEST(M3EventSubscriptionTest, AReleasedSubscriptionLeavesTheEventAlone)
{
    auto event = std::make_unique<Engine::Event<>>();
    int calls = 0;
    M3EventSubscription subscription(*event, [&calls] { ++calls; });
    subscription.Release();
    EXPECT_FALSE(subscription.IsSubscribed());
    event->Raise();
    // The handler outlives the released subscription and still runs.
    EXPECT_EQ(calls, 1);
    // The event may go first now: destroying the subscription touches nothing.
    event.reset();
}

} // namespace

} // namespace M3EventSubscriptionTests
