/*
 * Checks that a CountedMark keeps an outside counter equal to the number of raised marks counted
 * into it, first with a random walk over three marks, then with a short fixed sequence.
 */
#include "Engines/Match3/Models/Mechs/Hooks/CountedMark.h"
#include "Engines/Match3Core/Utils/M3Randomizer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>

namespace CountedMarkTests {

namespace {

using Norvellan::Match3::CountedMark;
using Norvellan::Match3Core::M3Randomizer;

// Marks raised and dropped, repeated, counted in and out at random: the
// count is always the number of counted marks that are raised.
TEST(CountedMarkTest, CountIsTheRaisedMarksCountedIn)
{
    std::array<CountedMark, 3> marks;
    // No mark is counted in at first, so the count starts at 0 although new marks are raised.
    std::array<bool, 3> counted{};
    int count = 0;
    M3Randomizer random;
    random.SetSeed(5);
    for (int step = 0; step < 500; ++step) {
        const auto i = static_cast<std::size_t>(random.GetInt(static_cast<int>(marks.size())));
        if (random.GetBool(0.2f)) {
            counted[i] = !counted[i];
            // Null takes the mark out of the count again.
            marks[i].CountIn(counted[i] ? &count : nullptr);
        } else {
            marks[i].Set(random.GetBool(0.5f));
        }
        int expected = 0;
        // Recounted from scratch: with marks 0 and 2 counted in and only 0 of them raised, 1 is
        // expected.
        for (std::size_t j = 0; j < marks.size(); ++j)
            expected += counted[j] && marks[j].IsRaised() ? 1 : 0;
        ASSERT_EQ(count, expected) << step;
    }
}

TEST(CountedMarkTest, StartsRaisedAndCountsOnlyChanges)
{
    CountedMark mark;
    EXPECT_TRUE(mark.IsRaised());
    int count = 0;
    mark.CountIn(&count);
    EXPECT_EQ(count, 1);
    mark.Set(true);
    EXPECT_EQ(count, 1);
    // The repeated drop must leave the count at 0, not at -1.
    mark.Set(false);
    mark.Set(false);
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(mark.IsRaised());
}

} // namespace

} // namespace CountedMarkTests
