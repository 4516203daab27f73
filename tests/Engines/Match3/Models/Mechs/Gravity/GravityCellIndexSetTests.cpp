#include "Engines/Match3/Models/Mechs/Gravity/GravityCellIndexSet.h"
#include "Engines/Match3Core/Utils/M3Randomizer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <vector>

using Norvellan::Match3::GravityCellIndexSet;
using Norvellan::Match3Core::M3Randomizer;

namespace {

// The places taken in order, as the move control walks them.
std::vector<std::size_t> Walk(const GravityCellIndexSet& set)
{
    std::vector<std::size_t> places;
    for (std::size_t i = set.NextFrom(0); i < set.Size(); i = set.NextFrom(i + 1))
        places.push_back(i);
    return places;
}

// Random adds and removes on sizes around the word edges and past the
// inline words, with the set reused from size to size as a mech reuses it
// from load to load: it walks what an ordered set holds.
TEST(GravityCellIndexSetTest, WalksInOrderWhatAnOrderedSetHolds)
{
    GravityCellIndexSet set;
    M3Randomizer random;
    random.SetSeed(11);
    for (const std::size_t size : {1U, 63U, 64U, 65U, 200U, 256U, 257U, 300U, 64U, 1U}) {
        set.Reset(size);
        std::set<std::size_t> expected;
        EXPECT_TRUE(Walk(set).empty()) << size;
        for (int step = 0; step < 400; ++step) {
            const auto place = static_cast<std::size_t>(random.GetInt(static_cast<int>(size)));
            if (random.GetBool(0.6f)) {
                set.Add(place);
                expected.insert(place);
            } else {
                set.Remove(place);
                expected.erase(place);
            }
            ASSERT_EQ(set.Contains(place), expected.count(place) == 1) << size << " " << place;
        }
        EXPECT_EQ(Walk(set), std::vector<std::size_t>(expected.begin(), expected.end())) << size;
        EXPECT_FALSE(set.Contains(size)) << size;
        // Every start point finds the next place held.
        for (std::size_t from = 0; from <= size; ++from) {
            const auto next = expected.lower_bound(from);
            ASSERT_EQ(set.NextFrom(from), next == expected.end() ? size : *next) << size << " " << from;
        }
        set.AddAll();
        EXPECT_EQ(Walk(set).size(), size) << size;
        EXPECT_EQ(set.NextFrom(size - 1), size - 1) << size;
    }
}

} // namespace
