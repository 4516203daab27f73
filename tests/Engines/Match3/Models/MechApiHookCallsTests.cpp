#include "Engines/Match3/Models/MechApiHookCalls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MechApiHookCallsTests {

namespace {

using Norvellan::Match3::CallHookMechs;

struct Hook {
    int id = 0;
};

std::vector<Hook*> ListOf(std::vector<Hook>& hooks)
{
    std::vector<Hook*> list;
    for (Hook& hook : hooks)
        list.push_back(&hook);
    return list;
}

// Lists shorter than, as long as and longer than the sites: each mech once,
// in list order, up to and including the first that says stop.
TEST(MechApiHookCalls, CallsInListOrderAndStopsAtTheFirstRefusal)
{
    for (int count = 0; count <= 7; ++count) {
        for (int stopAt = -1; stopAt < count; ++stopAt) {
            std::vector<Hook> hooks(static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i)
                hooks[static_cast<std::size_t>(i)].id = i;
            const std::vector<Hook*> list = ListOf(hooks);
            std::vector<int> called;
            const bool all = CallHookMechs<3>(list, [&](Hook& hook) {
                called.push_back(hook.id);
                return hook.id != stopAt;
            });
            std::vector<int> expected;
            for (int i = 0; i < count && (stopAt < 0 || i <= stopAt); ++i)
                expected.push_back(i);
            const std::string name = "count " + std::to_string(count) + ", stop at " + std::to_string(stopAt);
            EXPECT_EQ(called, expected) << name;
            EXPECT_EQ(all, stopAt < 0) << name;
        }
    }
}

// A call that empties the list (a reaction that clears the round) ends the
// walk, whether it happens at a site of its own or in the loop behind them.
TEST(MechApiHookCalls, ListEmptiedByACallEndsTheWalk)
{
    for (int clearAt : {0, 1, 2, 4}) {
        std::vector<Hook> hooks(6);
        for (int i = 0; i < 6; ++i)
            hooks[static_cast<std::size_t>(i)].id = i;
        std::vector<Hook*> list = ListOf(hooks);
        std::vector<int> called;
        CallHookMechs<2>(list, [&](Hook& hook) {
            called.push_back(hook.id);
            if (hook.id == clearAt)
                list.clear();
            return true;
        });
        std::vector<int> expected;
        for (int i = 0; i <= clearAt; ++i)
            expected.push_back(i);
        EXPECT_EQ(called, expected) << "cleared at " << clearAt;
    }
}

} // namespace

} // namespace MechApiHookCallsTests
