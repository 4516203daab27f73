/*
 * Pins the enumeration order of the ordered set and map, which is the order of their slots and not
 * simply that of insertion. A removed element leaves its slot free, the next new element takes the
 * slot freed last, and a container that becomes empty starts again from the first slot. Small
 * cases show each rule by hand, and a long random history compares both containers with SlotModel,
 * a plain version of the same rules. Removal during enumeration, copies, moves and move-only
 * values are covered too.
 */
#include "Engines/Match3Core/Utils/M3OrderedMap.h"
#include "Engines/Match3Core/Utils/M3OrderedSet.h"

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Utils/M3Randomizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace M3OrderedContainersTests {

namespace {

using namespace Norvellan::Match3Core;

// Copies the elements out in enumeration order, which is how the tests see the slots.
template <class TSet>
std::vector<typename TSet::value_type> Order(const TSet& set)
{
    return std::vector<typename TSet::value_type>(set.begin(), set.end());
}

TEST(M3OrderedSetTest, ReusesTheSlotFreedMostRecently)
{
    M3OrderedSet<std::string> set;
    for (const char* value : {"a", "b", "c", "d"})
        EXPECT_TRUE(set.Add(value));
    EXPECT_FALSE(set.Add("c"));
    EXPECT_TRUE(set.Remove("b"));
    EXPECT_TRUE(set.Remove("d"));
    // A failed Remove must not free the slot again. With d's slot listed twice, e and f below
    // would both be sent to it.
    EXPECT_FALSE(set.Remove("d"));
    set.Add("e"); // d's slot, freed last
    set.Add("f"); // b's slot
    set.Add("g"); // a new slot after all used ones
    EXPECT_EQ(Order(set), (std::vector<std::string>{"a", "f", "c", "e", "g"}));
    EXPECT_EQ(set.Count(), 5);
    EXPECT_TRUE(set.Contains("f"));
    EXPECT_FALSE(set.Contains("b"));
}

TEST(M3OrderedSetTest, SlotsStartAgainWhenTheSetEmpties)
{
    M3OrderedSet<int> set{1, 2, 3};
    set.Remove(1);
    set.Remove(2);
    set.Remove(3); // now empty: the freed slots are forgotten
    // Had the freed slots been kept, 7 would take the third, 8 the second and 9 the first, and the
    // order would be 9, 8, 7.
    set.Add(7);
    set.Add(8);
    set.Add(9);
    EXPECT_EQ(Order(set), (std::vector<int>{7, 8, 9}));

    set.Clear();
    EXPECT_TRUE(set.IsEmpty());
    set.Add(4);
    set.Add(5);
    EXPECT_EQ(Order(set), (std::vector<int>{4, 5}));
}

TEST(M3OrderedSetTest, RemovingWhileEnumeratingIsSafe)
{
    M3OrderedSet<int> set{1, 2, 3, 4, 5, 6};
    std::vector<int> seen;
    // Visiting 2 removes 3 and visiting 4 removes 5, both still ahead of the loop, so neither is
    // seen. Visiting 6 asks for 7, which isn't there.
    for (const int value : set) {
        seen.push_back(value);
        if (value % 2 == 0)
            set.Remove(value + 1);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 4, 6}));

    std::vector<int> all;
    for (const int value : set) {
        all.push_back(value);
        // Removes the element the loop stands on. The last removal also resets the slots, and the
        // loop must still come to its end.
        set.Remove(value); // empties the set in the end
    }
    EXPECT_EQ(all, (std::vector<int>{1, 2, 4, 6}));
    EXPECT_TRUE(set.IsEmpty());
}

// The rule written out plainly, to compare the hashed containers against.
class SlotModel {
public:
    // Refuses a cell already held; otherwise fills the slot freed last, and appends a new slot
    // when none is free.
    bool Add(const GridCell& cell)
    {
        if (Find(cell) >= 0)
            return false;
        if (!_free.empty()) {
            _slots[_free.back()] = cell;
            _free.pop_back();
        } else {
            _slots.push_back(cell);
        }
        return true;
    }
    bool Remove(const GridCell& cell)
    {
        const int index = Find(cell);
        if (index < 0)
            return false;
        // The slot is emptied but not erased, since erasing would shift the later cells and make
        // the indexes in _free wrong.
        _slots[index].reset();
        _free.push_back(index);
        // With no cell left, both lists are dropped, so the next Add begins at slot 0.
        if (std::none_of(_slots.begin(), _slots.end(), [](const auto& slot) { return slot.has_value(); })) {
            _slots.clear();
            _free.clear();
        }
        return true;
    }
    std::vector<GridCell> Order() const
    {
        std::vector<GridCell> order;
        for (const auto& slot : _slots)
            if (slot)
                order.push_back(*slot);
        return order;
    }

private:
    // Linear search that returns the slot index, or -1 when absent. An empty optional never equals
    // a cell, so freed slots are passed over.
    int Find(const GridCell& cell) const
    {
        for (std::size_t i = 0; i < _slots.size(); ++i)
            if (_slots[i] == cell)
                return static_cast<int>(i);
        return -1;
    }
    // The index is the place in the enumeration; nullopt marks a freed slot.
    std::vector<std::optional<GridCell>> _slots;
    // Indexes of the freed slots, used as a stack with the latest at the back.
    std::vector<int> _free;
};

TEST(M3OrderedSetTest, FollowsTheSlotRuleOverLongHistories)
{
    M3Randomizer random;
    // A fixed seed replays the same history on each run, so a failing step can be reached again.
    random.SetSeed(31337);
    M3OrderedSet<GridCell> set;
    M3OrderedMap<GridCell, int> map;
    SlotModel model;
    for (int step = 0; step < 4000; ++step) {
        // There are just 144 possible cells for 4000 steps, so adding a present cell and removing
        // an absent one both come up often.
        const GridCell cell(random.GetInt(12), random.GetInt(12));
        // Mostly additions early, mostly removals late, so the set grows,
        // rehashes, shrinks and empties.
        const bool add = random.GetBool(step < 2500 ? 0.7f : 0.2f);
        if (add) {
            const bool added = model.Add(cell);
            ASSERT_EQ(set.Add(cell), added) << step;
            ASSERT_EQ(map.TryAdd(cell, step), added) << step;
        } else {
            const bool removed = model.Remove(cell);
            ASSERT_EQ(set.Remove(cell), removed) << step;
            ASSERT_EQ(map.Remove(cell), removed) << step;
        }
        // Return values are compared at each step, but the full order only at every 50th, as
        // listing it walks all the slots.
        if (step % 50 == 0) {
            const std::vector<GridCell> expected = model.Order();
            ASSERT_EQ(Order(set), expected) << step;
            std::vector<GridCell> mapKeys;
            for (const auto& [key, value] : map)
                mapKeys.push_back(key);
            ASSERT_EQ(mapKeys, expected) << step;
        }
    }
}

TEST(M3OrderedMapTest, KeepsSlotsOnOverwriteAndAnswersLookups)
{
    M3OrderedMap<std::string, int> map;
    map.Add("x", 1);
    map.Add("y", 2);
    map.Add("z", 3);
    EXPECT_THROW(map.Add("y", 9), std::invalid_argument);
    EXPECT_FALSE(map.TryAdd("y", 9));
    map.Set("x", 10); // keeps its place
    // The missing key is created with the value 0 and then raised to 4; it takes the fourth slot
    // because y is still there.
    map["w"] += 4;
    map.Remove("y");
    map.Set("v", 5); // y's slot
    std::vector<std::string> keys;
    std::vector<int> values;
    for (auto& [key, value] : map) {
        keys.push_back(key);
        values.push_back(value);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"x", "v", "z", "w"}));
    EXPECT_EQ(values, (std::vector<int>{10, 5, 3, 4}));

    int found = 0;
    EXPECT_TRUE(map.TryGetValue("z", found));
    EXPECT_EQ(found, 3);
    // A removed key is not found although its slot is in use again, now by v.
    EXPECT_FALSE(map.TryGetValue("y", found));
    EXPECT_EQ(map.Find("y"), nullptr);
    ASSERT_NE(map.Find("w"), nullptr);
    EXPECT_EQ(*map.Find("w"), 4);
    EXPECT_TRUE(map.ContainsKey("v"));

    const M3OrderedMap<std::string, int> copy = map;
    EXPECT_EQ(copy.Count(), 4);
    M3OrderedMap<std::string, int> assigned;
    assigned = copy;
    EXPECT_EQ(*assigned.Find("x"), 10);
    M3OrderedMap<std::string, int> moved = std::move(assigned);
    EXPECT_EQ(moved.Count(), 4);
    EXPECT_EQ(assigned.Count(), 0); // NOLINT: a moved-from map is empty and usable
    EXPECT_FALSE(assigned.ContainsKey("x"));
    assigned.Add("again", 1);
    EXPECT_EQ(assigned.Count(), 1);
}

TEST(M3OrderedMapTest, HoldsMoveOnlyValues)
{
    M3OrderedMap<int, std::unique_ptr<int>> map;
    for (int i = 0; i < 40; ++i)
        map.Add(i, std::make_unique<int>(i * i));
    // Find returns a pointer to the stored unique_ptr, hence two dereferences; 39 * 39 = 1521.
    EXPECT_EQ(**map.Find(39), 1521);
    // Frees the fourth slot, which 100 then takes, so 100 comes up at index 3 and not at the end.
    map.Remove(3);
    map.Add(100, std::make_unique<int>(7));
    int index = 0;
    for (const auto& [key, value] : map) {
        if (index++ == 3) {
            EXPECT_EQ(key, 100);
            EXPECT_EQ(*value, 7);
        }
    }
}

} // namespace

} // namespace M3OrderedContainersTests
