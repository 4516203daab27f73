/*
 * Tests a dictionary stored as an ordered list of pairs with a lookup beside it. Set and Remove
 * have to change both, so the checks read each result through the list as well as through the
 * lookup.
 */
#include "Helpers/SerializeDictionary.h"

#include <gtest/gtest.h>

#include <string>

namespace SerializeDictionaryTests {

namespace {

using Pair = Norvellan::Helpers::SerializeKeyAndValue<std::string, int>;
using Dict = Norvellan::Helpers::SerializeDictionary<std::string, int, Pair>;

std::vector<std::string> ListKeys(const Dict& dict)
{
    std::vector<std::string> keys;
    for (const Pair& p : dict.List())
        keys.push_back(p.key);
    return keys;
}

TEST(SerializeDictionaryTests, ARestoredDictionaryBuildsItsLookupAndKeepsOrder)
{
    Dict dict(std::vector<Pair>{{"a", 1}, {"b", 2}});
    dict.Set({"c", 3});
    EXPECT_EQ(dict.GetValue("a"), 1);
    EXPECT_EQ(dict.GetValue("c"), 3);
    // A missing key gives the value type's default, here 0, not an error.
    EXPECT_EQ(dict.GetValue("zz"), 0);
    EXPECT_EQ(ListKeys(dict), (std::vector<std::string>{"a", "b", "c"}));

    dict.Set({"a", 9});
    // Setting a known key replaces its value in place: the size stays 3 and "a" stays first.
    EXPECT_EQ(dict.List().size(), 3u);
    EXPECT_EQ(dict.GetValue("a"), 9);
    EXPECT_EQ(dict.List()[0].value, 9);

    dict.Remove("b");
    dict.Remove("absent");
    EXPECT_EQ(ListKeys(dict), (std::vector<std::string>{"a", "c"}));
    EXPECT_FALSE(dict.GetDict().contains("b"));
    EXPECT_EQ(dict.Keys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(dict.Values(), (std::vector<int>{9, 3}));

    // Returns a pointer to the pair, or null when the key is absent, not a bool.
    const Pair* found = dict.ContainsKey("c");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->value, 3);
    EXPECT_EQ(dict.ContainsKey("b"), nullptr);
}

TEST(SerializeDictionaryTests, AnEmptyDictionaryAndADuplicatedKey)
{
    Dict empty;
    EXPECT_EQ(empty.GetValue("x"), 0);
    EXPECT_EQ(empty.ContainsKey("x"), nullptr);
    EXPECT_TRUE(empty.Keys().empty());
    EXPECT_TRUE(empty.Values().empty());
    empty.Remove("x");

    Dict twice(std::vector<Pair>{{"a", 1}, {"a", 2}});
    // The constructor accepts the repeated key; the exception comes when the lookup is asked for.
    EXPECT_THROW(twice.GetDict(), std::invalid_argument);
}

} // namespace

} // namespace SerializeDictionaryTests
