#include "Core/Event.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The first handlers live in the event itself and the rest beside it: the
// order holds across that boundary whichever handlers go, during a raise or
// between raises, and handlers added after removals come last.
TEST(Event, OrderHoldsAcrossTheInlineHandlersAndTheRest)
{
    struct Case {
        std::vector<int> removed;
        bool duringRaise;
    };
    const std::vector<Case> cases = {
        {{}, false}, {{0}, false}, {{1, 2}, false}, {{0, 1, 2, 3, 4}, false}, {{3}, false},
        {{0}, true}, {{1, 4}, true}, {{0, 1, 2}, true},
    };
    for (const Case& test : cases) {
        Engine::Event<> event;
        std::vector<int> calls;
        std::vector<Engine::EventHandle> handles;
        const auto removeAll = [&] {
            for (const int index : test.removed)
                event.Remove(handles[static_cast<std::size_t>(index)]);
        };
        bool removing = test.duringRaise;
        for (int i = 0; i < 5; ++i)
            handles.push_back(event.Add([&, i] {
                if (i == 0 && removing) {
                    removing = false;
                    removeAll();
                }
                calls.push_back(i);
            }));
        if (!test.duringRaise)
            removeAll();
        event.Raise();
        event.Add([&] { calls.push_back(5); });
        calls.clear();
        event.Raise();

        std::vector<int> expected;
        for (int i = 0; i < 5; ++i)
            if (std::find(test.removed.begin(), test.removed.end(), i) == test.removed.end())
                expected.push_back(i);
        expected.push_back(5);
        EXPECT_EQ(calls, expected) << test.removed.size() << " removed" << (test.duringRaise ? " during a raise" : "");
        EXPECT_EQ(event.Count(), expected.size());
    }
}

} // namespace
