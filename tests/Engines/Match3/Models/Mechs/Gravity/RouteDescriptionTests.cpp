#include "Engines/Match3/Models/Mechs/Gravity/RouteDescription.h"

#include <gtest/gtest.h>

#include <vector>

namespace RouteDescriptionTests {

namespace {

using Norvellan::Match3::RouteDescription;

void Describe(RouteDescription& description, const std::vector<int>& numbers, std::size_t bound)
{
    int* out = description.Begin(bound);
    for (const int number : numbers)
        *out++ = number;
    description.End(out);
}

// A description reuses the room of a longer one before it, as a load's does
// after the last load's: it compares by the numbers it wrote alone, never by
// what the room still holds past them.
TEST(RouteDescriptionTest, ComparesTheNumbersWrittenNotTheRoomLeftOver)
{
    RouteDescription reused;
    Describe(reused, {1, 2, 3, 4, 5, 6}, 16);
    Describe(reused, {1, 2, 3}, 8);
    RouteDescription fresh;
    Describe(fresh, {1, 2, 3}, 3);
    EXPECT_EQ(reused.Size(), 3U);
    EXPECT_TRUE(reused == fresh);

    // Equal prefixes of other lengths, and one number apart, differ.
    RouteDescription longer;
    Describe(longer, {1, 2, 3, 4}, 4);
    EXPECT_FALSE(reused == longer);
    RouteDescription other;
    Describe(other, {1, 2, 4}, 3);
    EXPECT_FALSE(reused == other);

    // Emptied and refused descriptions compare as what they hold now.
    RouteDescription refused;
    refused.Assign(-1);
    RouteDescription refusedAfterLong;
    Describe(refusedAfterLong, {-1, 7, 7}, 3);
    refusedAfterLong.Assign(-1);
    EXPECT_TRUE(refused == refusedAfterLong);
    reused.Clear();
    RouteDescription empty;
    EXPECT_TRUE(reused == empty);
    EXPECT_FALSE(reused == refused);
}

} // namespace

} // namespace RouteDescriptionTests
