#include "Core/Event.h"
#include "Core/EventSubscription.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace EventSubscriptionTests {

using Engine::EventSubscription;

TEST(EventSubscriptionTest, TheHandlerGoesWithItsSubscriptionAndMovesWithIt)
{
    Engine::Event<int> event;
    std::vector<int> heard;
    std::optional<EventSubscription> subscription;
    subscription.emplace(event, [&heard](int value) { heard.push_back(value); });
    event.Raise(1);

    EventSubscription moved = std::move(*subscription);
    EXPECT_FALSE(subscription->IsSubscribed());
    subscription.reset();
    event.Raise(2);
    EXPECT_EQ(event.Count(), 1u);

    // Assigning over a subscription removes its old handler.
    moved = event.Subscribe([&heard](int value) { heard.push_back(value * 10); });
    event.Raise(3);
    EXPECT_EQ(event.Count(), 1u);
    moved.Reset();
    event.Raise(4);
    EXPECT_TRUE(event.Empty());
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 30}));
}

TEST(EventSubscriptionTest, AHandlerMayEndItsOwnSubscriptionWhileTheEventIsRaised)
{
    Engine::Event<> event;
    int calls = 0;
    std::vector<EventSubscription> subscriptions;
    subscriptions.emplace_back(event, [&] {
        ++calls;
        subscriptions.clear();
    });
    subscriptions.emplace_back(event, [&] { ++calls; });
    event.Raise();
    // The second handler was removed before its turn came.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(event.Empty());
}

// Subscriptions in a vector move when it grows: the event follows them, so
// the ones destroyed later still remove their own entries.
TEST(EventSubscriptionTest, SubscriptionsMovedByTheirContainerStillRemoveTheirEntries)
{
    Engine::Event<> event;
    int calls = 0;
    std::vector<EventSubscription> subscriptions;
    for (int i = 0; i < 9; ++i)
        subscriptions.push_back(event.Subscribe([&calls] { ++calls; }));
    subscriptions.erase(subscriptions.begin() + 2, subscriptions.begin() + 5);
    event.Raise();
    EXPECT_EQ(calls, 6);
    subscriptions.clear();
    EXPECT_TRUE(event.Empty());
}

TEST(EventSubscriptionTest, EitherSideMayGoFirst)
{
    int calls = 0;
    {
        // The event first: the subscription is released and its end touches nothing.
        auto event = std::make_unique<Engine::Event<>>();
        EventSubscription subscription(*event, [&calls] { ++calls; });
        event->Raise();
        event.reset();
        EXPECT_FALSE(subscription.IsSubscribed());
        subscription.Reset();
    }
    {
        // A cleared event releases its subscriptions too.
        Engine::Event<> event;
        EventSubscription subscription(event, [&calls] { ++calls; });
        event.Clear();
        EXPECT_FALSE(subscription.IsSubscribed());
        EventSubscription later(event, [&calls] { ++calls; });
        subscription = EventSubscription();
        event.Raise();
        EXPECT_EQ(event.Count(), 1u);
    }
    {
        // The owner's Remove of a subscribed handle releases the subscription.
        Engine::Event<> event;
        EventSubscription subscription(event, [&calls] { ++calls; });
        event.Remove(1);
        EXPECT_FALSE(subscription.IsSubscribed());
        event.Raise();
    }
    EXPECT_EQ(calls, 2);
}

TEST(EventSubscriptionTest, AReleasedSubscriptionLeavesTheEventAlone)
{
    auto event = std::make_unique<Engine::Event<>>();
    int calls = 0;
    EventSubscription subscription(*event, [&calls] { ++calls; });
    subscription.Release();
    EXPECT_FALSE(subscription.IsSubscribed());
    event->Raise();
    EXPECT_EQ(calls, 1);
    event.reset();
}

} // namespace EventSubscriptionTests
