#include "Engines/Match3/Models/Mechs/Gravity/GravityMoveProcess.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMoveProcessList.h"
#include "Engines/Match3Core/Utils/M3Randomizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace GravityMoveProcessListTests {

namespace {

using Norvellan::Match3::GravityMoveProcess;
using Norvellan::Match3::GravityMoveProcessList;
using Norvellan::Match3Core::M3Randomizer;

std::vector<GravityMoveProcess*> ItemsOf(const GravityMoveProcessList& list)
{
    return {list.begin(), list.end()};
}

// Random starts and ends against a plain vector that erases in place, as the
// mech once kept its moves: the order of the running moves is part of a
// round. The cases end the oldest moves mostly, the newest mostly, or any,
// with few or many running; the small ones empty the list now and then.
TEST(GravityMoveProcessListTest, KeepsTheStartOrderOfAPlainVector)
{
    struct Case {
        int seed;
        // Of a removal: the chance it ends the oldest or the newest move
        // rather than one drawn anywhere.
        float endsOldest;
        float endsNewest;
        float startChance;
        std::size_t maxRunning;
    };
    const Case cases[] = {
        {1, 0.8f, 0.0f, 0.55f, 6},  {2, 0.0f, 0.8f, 0.55f, 6}, {3, 0.0f, 0.0f, 0.55f, 6},
        {4, 0.5f, 0.2f, 0.6f, 30},  {5, 0.6f, 0.1f, 0.5f, 80}, {6, 0.3f, 0.3f, 0.7f, 40},
        {7, 1.0f, 0.0f, 0.5f, 12},
    };
    std::array<GravityMoveProcess, 100> processes;
    for (const Case& c : cases) {
        M3Randomizer random;
        random.SetSeed(c.seed);
        GravityMoveProcessList list;
        std::vector<GravityMoveProcess*> expected;
        std::size_t next = 0;
        for (int step = 0; step < 3000; ++step) {
            const bool start = expected.empty()
                               || (expected.size() < c.maxRunning && random.GetBool(c.startChance));
            if (start) {
                GravityMoveProcess* process = &processes[next];
                next = (next + 1) % processes.size();
                // A process already running keeps its place.
                list.PushBack(*process);
                if (std::find(expected.begin(), expected.end(), process) == expected.end())
                    expected.push_back(process);
            } else {
                const float pick = random.GetFloat(0.0f, 1.0f);
                std::size_t index = 0;
                if (pick < c.endsOldest)
                    index = 0;
                else if (pick < c.endsOldest + c.endsNewest)
                    index = expected.size() - 1;
                else
                    index = static_cast<std::size_t>(random.GetInt(static_cast<int>(expected.size())));
                GravityMoveProcess* process = expected[index];
                list.Remove(*process);
                expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(index));
                // Removing one that is no longer listed changes nothing.
                list.Remove(*process);
            }
            ASSERT_EQ(ItemsOf(list), expected) << "seed " << c.seed << " step " << step;
            ASSERT_EQ(list.size(), expected.size());
            ASSERT_EQ(list.empty(), expected.empty());
            if (!expected.empty()) {
                ASSERT_EQ(list.front(), expected.front());
            }
        }
        // A cleared list takes its former processes again, at its end.
        const std::vector<GravityMoveProcess*> before = ItemsOf(list);
        list.Clear();
        EXPECT_TRUE(list.empty());
        EXPECT_TRUE(ItemsOf(list).empty());
        for (GravityMoveProcess* process : before)
            list.PushBack(*process);
        EXPECT_EQ(ItemsOf(list), before);
        list.Clear();
    }
}

} // namespace

} // namespace GravityMoveProcessListTests
