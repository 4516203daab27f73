#include "Engines/Match3/Models/Mechs/Gravity/GravityCellIndexSet.h"
#include "Engines/Match3Core/Utils/M3Randomizer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

namespace GravityCellIndexSetTests {

namespace {

using Norvellan::Match3::GravityCellIndexSet;
using Norvellan::Match3Core::M3Randomizer;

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

// The visits change the set as the move control's passes do (flags raised
// ahead of and behind the walk, dropped ahead): ForEach visits exactly what
// the walk by NextFrom visits under the same changes.
TEST(GravityCellIndexSetTest, ForEachVisitsWhatTheNextFromWalkVisitsWhileTheSetChanges)
{
    for (const std::size_t size : {1U, 63U, 64U, 65U, 128U, 200U, 257U, 300U}) {
        GravityCellIndexSet byNext;
        GravityCellIndexSet byForEach;
        for (GravityCellIndexSet* set : {&byNext, &byForEach}) {
            set->Reset(size);
            for (std::size_t place = 0; place < size; place += 3)
                set->Add(place);
        }
        // The same changes at each visit, drawn from the same seed.
        const auto change = [size](GravityCellIndexSet& set, M3Randomizer& random, std::size_t visited) {
            for (int step = 0; step < 3; ++step) {
                const auto place = static_cast<std::size_t>(random.GetInt(static_cast<int>(size)));
                if (random.GetBool(0.35f))
                    set.Remove(place);
                else if (random.GetBool(0.5f))
                    set.Add(place);
            }
            if (random.GetBool(0.3f))
                set.Remove(visited);
        };
        M3Randomizer nextRandom;
        nextRandom.SetSeed(static_cast<std::int64_t>(size));
        std::vector<std::size_t> nextVisits;
        for (std::size_t i = byNext.NextFrom(0); i < byNext.Size(); i = byNext.NextFrom(i + 1)) {
            nextVisits.push_back(i);
            change(byNext, nextRandom, i);
        }
        M3Randomizer forEachRandom;
        forEachRandom.SetSeed(static_cast<std::int64_t>(size));
        std::vector<std::size_t> forEachVisits;
        byForEach.ForEach([&](std::size_t i) {
            forEachVisits.push_back(i);
            change(byForEach, forEachRandom, i);
        });
        EXPECT_FALSE(nextVisits.empty()) << size;
        EXPECT_EQ(forEachVisits, nextVisits) << size;
        EXPECT_EQ(Walk(byForEach), Walk(byNext)) << size;
    }
}

// One set walked pass after pass, as the coalesced pass walks its flagged
// cells: between passes it is refilled, cleared, taken or left empty, and
// the visits add behind and ahead of the walk. Every pass visits what the
// walk by NextFrom visits under the same changes, an empty set included.
TEST(GravityCellIndexSetTest, EachPassVisitsWhatTheLastOnesLeftAndWhatWasAddedSince)
{
    for (const std::size_t size : {1U, 64U, 65U, 130U, 300U}) {
        GravityCellIndexSet byNext;
        GravityCellIndexSet byForEach;
        GravityCellIndexSet none;
        none.Reset(size);
        byNext.Reset(size);
        byForEach.Reset(size);
        M3Randomizer nextRandom;
        M3Randomizer forEachRandom;
        nextRandom.SetSeed(static_cast<std::int64_t>(size) + 7);
        forEachRandom.SetSeed(static_cast<std::int64_t>(size) + 7);
        const auto place = [size](M3Randomizer& random) {
            return static_cast<std::size_t>(random.GetInt(static_cast<int>(size)));
        };
        // What happens between two passes, the same on both sets.
        const auto between = [&](GravityCellIndexSet& set, M3Randomizer& random) {
            const int kind = random.GetInt(5);
            if (kind == 0)
                set.Clear();
            else if (kind == 1)
                set.TakeEachIn(none, [](std::size_t) {});
            else if (kind == 2) {
                const std::size_t added = place(random);
                set.AddWord(added / 64, std::uint64_t{1} << (added % 64));
            }
            else if (kind == 3)
                for (int step = 0; step < 4; ++step)
                    set.Add(place(random));
        };
        // A visit mostly drops its place, and now and then adds one anywhere.
        const auto change = [&](GravityCellIndexSet& set, M3Randomizer& random, std::size_t visited) {
            if (random.GetBool(0.7f))
                set.Remove(visited);
            if (random.GetBool(0.3f))
                set.Add(place(random));
        };
        int emptyPasses = 0;
        for (int pass = 0; pass < 60; ++pass) {
            between(byNext, nextRandom);
            between(byForEach, forEachRandom);
            std::vector<std::size_t> nextVisits;
            for (std::size_t i = byNext.NextFrom(0); i < byNext.Size(); i = byNext.NextFrom(i + 1)) {
                nextVisits.push_back(i);
                change(byNext, nextRandom, i);
            }
            std::vector<std::size_t> forEachVisits;
            byForEach.ForEach([&](std::size_t i) {
                forEachVisits.push_back(i);
                change(byForEach, forEachRandom, i);
            });
            emptyPasses += nextVisits.empty() ? 1 : 0;
            ASSERT_EQ(forEachVisits, nextVisits) << size << " " << pass;
            ASSERT_EQ(Walk(byForEach), Walk(byNext)) << size << " " << pass;
        }
        EXPECT_GT(emptyPasses, 0) << size;
        EXPECT_LT(emptyPasses, 60) << size;
    }
}

// Taking a set against another, as the coalesced pass takes what the passed
// cells' renewals listed against the cells still to visit: it visits the
// shared places in order, counts the others, leaves itself empty and the
// other as it was.
TEST(GravityCellIndexSetTest, TakeEachInVisitsTheSharedPlacesAndCountsTheRest)
{
    M3Randomizer random;
    random.SetSeed(5);
    GravityCellIndexSet taken;
    GravityCellIndexSet uncounted;
    GravityCellIndexSet other;
    for (const std::size_t size : {1U, 64U, 65U, 130U, 257U, 300U}) {
        taken.Reset(size);
        uncounted.Reset(size);
        other.Reset(size);
        std::set<std::size_t> inTaken;
        std::set<std::size_t> inOther;
        for (std::size_t place = 0; place < size; ++place) {
            if (random.GetBool(0.4f)) {
                taken.Add(place);
                uncounted.Add(place);
                inTaken.insert(place);
            }
            if (random.GetBool(0.4f)) {
                other.Add(place);
                inOther.insert(place);
            }
        }
        std::vector<std::size_t> shared;
        std::size_t notShared = 0;
        for (const std::size_t place : inTaken) {
            if (inOther.count(place) == 1)
                shared.push_back(place);
            else
                ++notShared;
        }
        std::vector<std::size_t> visited;
        EXPECT_EQ(taken.TakeEachIn(other, [&visited](std::size_t i) { visited.push_back(i); }), notShared) << size;
        EXPECT_EQ(visited, shared) << size;
        EXPECT_TRUE(Walk(taken).empty()) << size;
        // Uncounted, it visits and empties the same, and answers 0.
        visited.clear();
        EXPECT_EQ(uncounted.TakeEachIn(other, [&visited](std::size_t i) { visited.push_back(i); }, false), 0U) << size;
        EXPECT_EQ(visited, shared) << size;
        EXPECT_TRUE(Walk(uncounted).empty()) << size;
        EXPECT_EQ(Walk(other), std::vector<std::size_t>(inOther.begin(), inOther.end())) << size;
    }
}

} // namespace

} // namespace GravityCellIndexSetTests
