#include "Core/Event.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace EventTests {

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

// Handlers that change the list while it is raised, raises nested in a
// handler and clears, against the order the class promises. Each handler logs
// its id and runs its script the first time it is called; handlers added by a
// script get ids from 10 and only log.
TEST(Event, ChangesDuringARaiseTakeEffectAsPromised)
{
    enum class Kind { Remove, Add, Raise, Clear };
    struct Op {
        Kind kind;
        int id = 0;
    };
    struct Case {
        const char* name;
        std::vector<std::vector<Op>> scripts;
        std::vector<int> firstRaise;
        std::vector<int> secondRaise;
    };
    const std::vector<Case> cases = {
        {"a later one removed", {{{Kind::Remove, 2}}, {}, {}}, {0, 1}, {0, 1}},
        {"itself removed", {{{Kind::Remove, 0}}, {}}, {0, 1}, {1}},
        {"an earlier one removed", {{}, {{Kind::Remove, 0}}, {}}, {0, 1, 2}, {1, 2}},
        {"an added one waits for the next raise", {{{Kind::Add, 10}}, {}}, {0, 1}, {0, 1, 10}},
        {"many added", {{{Kind::Add, 10}, {Kind::Add, 11}, {Kind::Add, 12}, {Kind::Add, 13}}, {}},
         {0, 1},
         {0, 1, 10, 11, 12, 13}},
        {"an added one removed in the same raise", {{{Kind::Add, 10}}, {{Kind::Remove, 10}}}, {0, 1}, {0, 1}},
        {"a nested raise runs an added one", {{{Kind::Add, 10}, {Kind::Raise}}, {}}, {0, 0, 1, 10, 1}, {0, 1, 10}},
        {"a nested raise skips a removed one", {{{Kind::Remove, 1}, {Kind::Raise}}, {}, {}}, {0, 0, 2, 2}, {0, 2}},
        {"a clear in a nested raise ends the outer one", {{{Kind::Raise}}, {{Kind::Clear}}, {}}, {0, 0, 1}, {}},
        {"cleared then added", {{{Kind::Clear}, {Kind::Add, 10}}, {}}, {0}, {10}},
        {"removed after it ran, added again", {{}, {{Kind::Remove, 0}, {Kind::Add, 10}}}, {0, 1}, {1, 10}},
        {"a lone one removes itself", {{{Kind::Remove, 0}}}, {0}, {}},
        {"a lone one adds one", {{{Kind::Add, 10}}}, {0}, {0, 10}},
        {"a lone one adds one and raises again", {{{Kind::Add, 10}, {Kind::Raise}}}, {0, 0, 10}, {0, 10}},
        {"a lone one clears and adds", {{{Kind::Clear}, {Kind::Add, 10}}}, {0}, {10}},
    };
    for (const Case& test : cases) {
        Engine::Event<> event;
        std::vector<int> calls;
        std::map<int, Engine::EventHandle> handles;
        std::vector<bool> ran(test.scripts.size(), false);
        const auto run = [&](const std::vector<Op>& script) {
            for (const Op& op : script) {
                switch (op.kind) {
                case Kind::Remove:
                    event.Remove(handles.at(op.id));
                    break;
                case Kind::Add:
                    handles[op.id] = event.Add([&calls, id = op.id] { calls.push_back(id); });
                    break;
                case Kind::Raise:
                    event.Raise();
                    break;
                case Kind::Clear:
                    event.Clear();
                    break;
                }
            }
        };
        for (std::size_t i = 0; i < test.scripts.size(); ++i)
            handles[static_cast<int>(i)] = event.Add([&, i] {
                calls.push_back(static_cast<int>(i));
                if (!ran[i]) {
                    ran[i] = true;
                    run(test.scripts[i]);
                }
            });

        event.Raise();
        EXPECT_EQ(calls, test.firstRaise) << test.name;
        EXPECT_EQ(event.Count(), test.secondRaise.size()) << test.name;
        calls.clear();
        event.Raise();
        EXPECT_EQ(calls, test.secondRaise) << test.name;
        EXPECT_EQ(event.Empty(), test.secondRaise.empty()) << test.name;
    }
}

// A model dropped by a handler of its own event: the raise stops there, and
// the subscriptions still held let go without touching it. A handler logs
// its index times 10 plus the value raised; the one that drops the model
// does so at once or, nested, in the raise it sets off.
TEST(Event, AHandlerMayDestroyTheEventsOwner)
{
    struct Owner {
        Engine::Event<int> changed;
    };
    struct Case {
        const char* name;
        int handlers;
        int dropper;
        bool nested;
        std::vector<int> heard;
    };
    const Case cases[] = {
        {"its only handler", 1, 0, false, {1}},
        {"the first of two", 2, 0, false, {1}},
        {"the last of three", 3, 2, false, {1, 11, 21}},
        {"in a nested raise", 2, 0, true, {1, 2}},
        {"the second in a nested raise", 3, 1, true, {1, 11, 2, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* owner = new Owner;
        std::vector<int> heard;
        std::vector<Engine::EventSubscription> subscriptions;
        for (int i = 0; i < c.handlers; ++i)
            subscriptions.push_back(owner->changed.Subscribe([&owner, &heard, &c, i](int value) {
                heard.push_back(i * 10 + value);
                if (i != c.dropper)
                    return;
                if (c.nested && value == 1) {
                    owner->changed.Raise(2);
                    return;
                }
                delete owner; // the handler goes with it: nothing after this
            }));
        owner->changed.Raise(1);
        EXPECT_EQ(heard, c.heard);
        for (const Engine::EventSubscription& subscription : subscriptions)
            EXPECT_FALSE(subscription.IsSubscribed());
    }
}

// A handler runs from the list's own storage: what it captured must outlive
// its own removal and additions that grow the list while it runs.
TEST(Event, HandlerCapturesOutliveChangesItMakes)
{
    Engine::Event<> event;
    const std::string text(100, 'x');
    std::vector<std::string> seen;
    Engine::EventHandle self = 0;
    event.Add([] {});
    event.Add([] {});
    self = event.Add([&, text] {
        event.Remove(self);
        for (int i = 0; i < 40; ++i)
            event.Add([] {});
        seen.push_back(text);
    });
    event.Raise();
    EXPECT_EQ(seen, std::vector<std::string>{text});
    EXPECT_EQ(event.Count(), 42u);
    event.Raise();
    EXPECT_EQ(seen.size(), 1u);
}

} // namespace

} // namespace EventTests
