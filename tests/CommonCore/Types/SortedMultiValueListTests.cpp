/*
 * Checks a container that keeps several values under each sorted key, through its additions,
 * removals, lookups and enumeration. Values flattens a list by walking it from begin to end, so
 * most tests compare one flat vector that shows key order and the order within a key together.
 * Lookups hand out a pointer into the container, and the later tests change values through that
 * pointer and then enumerate again. An iterator is valid only while the contents stay as they were
 * when it was taken.
 */
#include "CommonCore/Types/SortedMultiValueList.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace SortedMultiValueListTests {

namespace {

using Norvellan::Core::SortedMultiValueList;

std::vector<std::string> Values(const SortedMultiValueList<int, std::string>& list)
{
    std::vector<std::string> out;
    for (const std::string& v : list)
        out.push_back(v);
    return out;
}

TEST(SortedMultiValueListTest, EnumeratesKeyByKeyInAdditionOrder)
{
    SortedMultiValueList<int, std::string> list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(Values(list).empty());

    list.Add(3, "a");
    list.Add(1, "b");
    list.Add(3, "c");
    EXPECT_EQ(Values(list), (std::vector<std::string>{"b", "a", "c"}));
    // Count is the number of keys and not of values: three additions under keys 3 and 1 give 2.
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.ValuesCount(3), 2);
    EXPECT_TRUE(list.ContainsKey(1));
    EXPECT_FALSE(list.ContainsKey(2));
}

TEST(SortedMultiValueListTest, RemovingKeys)
{
    SortedMultiValueList<int, std::string> list;
    for (int key : {5, 1, 3, 3})
        list.Add(key, std::to_string(key));
    list.Remove(3);
    // Removing a key that is absent does nothing, while removing 3 above drops both of its values.
    list.Remove(42);
    EXPECT_EQ(Values(list), (std::vector<std::string>{"1", "5"}));
    // RemoveAt takes a position in key order. With keys 1 and 5 left, position 1 is key 5;
    // afterwards position 1 equals the count and is out of range.
    list.RemoveAt(1);
    EXPECT_EQ(Values(list), (std::vector<std::string>{"1"}));
    EXPECT_THROW(list.RemoveAt(1), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(-1), std::out_of_range);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(SortedMultiValueListTest, TryGetValuesGivesTheLiveListAndThrowsForAbsentKeys)
{
    SortedMultiValueList<int, std::string> list;
    list.Add(2, "x");
    std::vector<std::string>* values = nullptr;
    ASSERT_TRUE(list.TryGetValues(2, values));
    values->push_back("y");
    EXPECT_EQ(Values(list), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(list.ValuesCount(2), 2);

    // An absent key throws here too, so the return value is not the way to test for a key;
    // ContainsKey is.
    EXPECT_THROW(list.TryGetValues(7, values), std::out_of_range);
    EXPECT_THROW(list.ValuesCount(7), std::out_of_range);
}

TEST(SortedMultiValueListTest, AKeyWhoseLiveListWasEmptiedYieldsNothing)
{
    // The emptied key first, in the middle and last.
    for (int emptied : {1, 2, 3}) {
        SortedMultiValueList<int, std::string> list;
        for (int key : {1, 2, 3})
            list.Add(key, std::to_string(key));
        std::vector<std::string>* values = nullptr;
        list.TryGetValues(emptied, values);
        values->clear();
        std::vector<std::string> expected;
        for (int key : {1, 2, 3})
            if (key != emptied)
                expected.push_back(std::to_string(key));
        EXPECT_EQ(Values(list), expected) << "emptied key " << emptied;
    }
}

TEST(SortedMultiValueListTest, ChangingTheContainerDuringEnumerationFailsTheNextStep)
{
    using List = SortedMultiValueList<int, std::string>;
    const std::vector<std::function<void(List&)>> changes = {
        [](List& list) { list.Add(0, "z"); },
        [](List& list) { list.Remove(2); },
        [](List& list) {
            std::vector<std::string>* ones = nullptr;
            list.TryGetValues(1, ones);
            // The push_back goes straight to the vector and not through a method of the container,
            // yet the iterator has to notice it.
            ones->push_back("d"); // the list being walked
        },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        List list;
        list.Add(1, "a");
        list.Add(1, "b");
        list.Add(2, "c");
        // The iterator stands on "a" before the change. Without a change the next step would reach
        // "b", so the throw comes from the change and not from the end of the list.
        auto it = list.begin();
        changes[i](list);
        EXPECT_THROW(++it, std::logic_error) << "change " << i;
    }
}

} // namespace

} // namespace SortedMultiValueListTests
