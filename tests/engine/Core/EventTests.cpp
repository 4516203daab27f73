#include "Core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Event, RaisesInOrderAndSkipsHandlersRemovedDuringRaise)
{
    Engine::Event<int> event;
    std::vector<std::string> calls;
    Engine::EventHandle second = 0;
    Engine::EventHandle first = event.Add([&](int v) {
        calls.push_back("first" + std::to_string(v));
        event.Remove(first);  // itself
        event.Remove(second); // the one due next
    });
    second = event.Add([&](int) { calls.push_back("second"); });
    event.Add([&](int v) {
        calls.push_back("third" + std::to_string(v));
        event.Add([&](int) { calls.push_back("late"); });
    });

    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "third1"}));

    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"third2", "late"}));
    EXPECT_EQ(event.Count(), 3u);
}

TEST(Event, RemovingUnknownHandleAndClearAreSafe)
{
    Engine::Event<> event;
    int calls = 0;
    event.Add([&] { ++calls; });
    event.Remove(12345);
    event.Raise();
    EXPECT_EQ(calls, 1);
    event.Add([&] { event.Clear(); ++calls; });
    event.Raise();
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(event.Empty());
    event.Raise();
    EXPECT_EQ(calls, 3);
}

} // namespace
