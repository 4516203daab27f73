/*
 * Checks that M3Juggler calls its targets in registration order, even when the list changes while
 * a pass is running. Probes write their names into one shared list and may run a hook that adds,
 * removes or clears targets from inside the pass; the tests compare the resulting order of names.
 * Targets are accepted only between Activate and ClearAndDeactivate, so the fixture activates the
 * juggler first.
 */
#include "Game/Scenes/Match3/M3Juggler.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace M3JugglerTests {

namespace {

using Norvellan::Game::IM3Updatable;
using Norvellan::Game::M3Juggler;

struct Probe : IM3Updatable {
    Probe(std::string name, std::vector<std::string>& calls) : name(std::move(name)), calls(calls) {}
    void UpdateM3() override
    {
        // The name is noted before the hook runs, so a target that removes itself still shows the
        // call it was removed in.
        calls.push_back(name);
        if (onUpdate)
            onUpdate();
    }
    std::string name;
    std::vector<std::string>& calls;
    std::function<void()> onUpdate;
};

class M3JugglerTest : public ::testing::Test {
protected:
    void SetUp() override { juggler.Activate(); }

    M3Juggler juggler;
    // Declared before the probes, which keep a reference to it.
    std::vector<std::string> calls;
    Probe a{"a", calls};
    Probe b{"b", calls};
    Probe c{"c", calls};
};

TEST_F(M3JugglerTest, CallsInRegistrationOrderAndTwiceWhenAddedTwice)
{
    juggler.Add(&a);
    juggler.Add(&b);
    juggler.Add(&a);
    juggler.Update();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
    calls.clear();
    // Takes out one registration, the earliest: a, b, a becomes b, a.
    juggler.Remove(&a);
    juggler.Update();
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));
}

TEST_F(M3JugglerTest, ATargetRemovingItselfIsNotCalledAgain)
{
    juggler.Add(&a);
    juggler.Add(&b);
    a.onUpdate = [&] { juggler.Remove(&a); };
    juggler.Update();
    juggler.Update();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b"}));
}

TEST_F(M3JugglerTest, RemovingTheNextTargetSkipsIt)
{
    juggler.Add(&a);
    juggler.Add(&b);
    juggler.Add(&c);
    // b leaves after the pass has begun but before its turn. A pass working from a copy of the
    // list made at its start would still call it.
    a.onUpdate = [&] { juggler.Remove(&b); };
    juggler.Update();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
}

TEST_F(M3JugglerTest, ATargetAddedDuringAPassIsCalledInThatPassAlsoFromTheLastTarget)
{
    juggler.Add(&a);
    juggler.Add(&b);
    a.onUpdate = [&] {
        a.onUpdate = nullptr;
        juggler.Add(&c);
    };
    juggler.Update();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));

    calls.clear();
    juggler.Remove(&c);
    Probe d{"d", calls};
    // This time the last target does the adding, so the pass must look for a new end of the list
    // after each call and not stop at the end it started with.
    b.onUpdate = [&] {
        b.onUpdate = nullptr;
        juggler.Add(&d);
    };
    juggler.Update();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "d"}));
}

// A place given up is used again by the next target added: the calls of a
// pass stay those of a fresh registration at the end of the list.
TEST_F(M3JugglerTest, APlaceGivenUpDuringAPassServesTheNextTargetAdded)
{
    // Limits the third case's change to one run of the hook. There a is registered twice after the
    // change, and would otherwise remove and add again on each later call.
    bool done = false;
    const struct {
        const char* name;
        std::vector<Probe*> registered;
        std::function<void()> onA;
        // Names from both passes in a row. In the first case a, b, c is the pass in which a leaves
        // and c joins, and b, c is the pass after it.
        std::vector<std::string> twoPasses;
    } cases[] = {
        {"a leaves and c comes", {&a, &b},
         [&] {
             juggler.Remove(&a);
             juggler.Add(&c);
         },
         {"a", "b", "c", "b", "c"}},
        {"the next leaves and comes back last", {&a, &b, &c},
         [&] {
             juggler.Remove(&b);
             juggler.Add(&b);
         },
         {"a", "c", "b", "a", "c", "b"}},
        {"one passed leaves and a comes a second time", {&c, &a, &b},
         [&] {
             if (std::exchange(done, true))
                 return;
             juggler.Remove(&c);
             juggler.Add(&a);
         },
         {"c", "a", "b", "a", "a", "b", "a"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Drops the targets left by the previous case. Activate has to follow, as Add throws on an
        // inactive juggler.
        juggler.ClearAndDeactivate();
        juggler.Activate();
        calls.clear();
        done = false;
        for (Probe* probe : test.registered)
            juggler.Add(probe);
        a.onUpdate = test.onA;
        juggler.Update();
        juggler.Update();
        EXPECT_EQ(calls, test.twoPasses);
        a.onUpdate = nullptr;
    }
}

TEST_F(M3JugglerTest, ClearingDuringAPassEndsItAndInactiveUseThrows)
{
    juggler.Add(&a);
    juggler.Add(&b);
    // The list is emptied while a is being called, so b, though registered, is not reached.
    a.onUpdate = [&] { juggler.ClearAndDeactivate(); };
    juggler.Update();
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
    EXPECT_EQ(juggler.Count(), 0u);
    for (const auto& misuse : std::vector<std::function<void()>>{[&] { juggler.Add(&a); },
                                                                 [&] { juggler.Remove(&a); }}) {
        try {
            misuse();
            FAIL() << "no error";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "m3juggler is not active!");
        }
    }
    // The hook has already deactivated the juggler, so clearing once more throws, just as a second
    // Activate does below.
    EXPECT_THROW(juggler.ClearAndDeactivate(), std::logic_error);
    juggler.Activate();
    EXPECT_THROW(juggler.Activate(), std::logic_error);
    juggler.Remove(&a); // not registered: ignored
    EXPECT_EQ(juggler.Count(), 0u);
}

} // namespace

} // namespace M3JugglerTests
