/*
 * Pins down the edge cases of the general helpers: number formatting and rounding, interpolation,
 * list and map operations, shuffling and weighted choice. The random helpers are run against a
 * scripted generator that supplies chosen values and records the requested bounds, so both the
 * result and the number of draws can be checked exactly.
 */
#include "Helpers/NVExtension.h"

#include "Support/LogCapture.h"
#include "Support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>

namespace NVExtensionTests {

namespace {

using Norvellan::Helpers::IElementWithWeight;
using Norvellan::Helpers::NVExtension;
using TestSupport::ScriptedRandom;

// The smallest weighted element; the name tells which one was picked.
struct Boost : IElementWithWeight {
    Boost(std::string n, float w) : name(std::move(n)), weight(w) {}
    float Weight() const override { return weight; }
    std::string name;
    float weight;
};

TEST(NVExtensionTests, NumberHelpers)
{
    EXPECT_EQ(NVExtension::ToString(2.5f, "0.000", true), "2.5");
    EXPECT_EQ(NVExtension::ToString(3.0f, "0.000", true), "3");
    // Trimming must stop at the decimal point: the zeros of a whole number stay.
    EXPECT_EQ(NVExtension::ToString(100.0f, "0", true), "100");
    EXPECT_EQ(NVExtension::ToString(2.5f, "0.000", false), "2.500");
    EXPECT_EQ(NVExtension::ToString(1234.5f, "#,##0.00", false), "1,234.50");

    EXPECT_FLOAT_EQ(NVExtension::ToLimited(5, 0, 3), 3);
    EXPECT_FLOAT_EQ(NVExtension::ToLimited(-1, 0, 3), 0);
    // With a lower limit above the upper one, the lower limit wins.
    EXPECT_FLOAT_EQ(NVExtension::ToLimited(2, 4, 3), 4);
    EXPECT_FLOAT_EQ(NVExtension::Pow(2.0f, 10), 1024.0f);
    EXPECT_FLOAT_EQ(NVExtension::Pow(9.0f, 0.5f), 3.0f);

    Engine::Vector3 rounded = NVExtension::Round({2.5f, 3.5f, -2.5f});
    // Halves go to the nearest even number: 2.5 to 2, 3.5 to 4 and -2.5 to -2.
    EXPECT_EQ(rounded, Engine::Vector3(2.0f, 4.0f, -2.0f));
    EXPECT_EQ(NVExtension::Round({1.4f, -1.6f, 0.5f}), Engine::Vector3(1.0f, -2.0f, 0.0f));
}

TEST(NVExtensionTests, Interpolation)
{
    EXPECT_FLOAT_EQ(NVExtension::LinearInterp(0, 0, 10, 20, 5), 10);
    // Beyond the second point the line is extended, not clamped: twice 15 is 30.
    EXPECT_FLOAT_EQ(NVExtension::LinearInterp(0, 0, 10, 20, 15), 30);
    // The x values are 0.0005 apart and count as equal. With different y values there is no
    // answer, hence NaN; when the y values are as close too, as in the next check, the first one
    // is returned.
    EXPECT_TRUE(std::isnan(NVExtension::LinearInterp(1, 2, 1.0005f, 3, 7)));
    EXPECT_FLOAT_EQ(NVExtension::LinearInterp(1, 2, 1.0005f, 2.0005f, 7), 2);
    // On squares: x from 0 to 2 maps y 0 to 4; at 1 the square is a quarter of the way.
    EXPECT_FLOAT_EQ(NVExtension::NonlinearInterp(0, 0, 2, 4, 2, 1), 1);
    EXPECT_TRUE(std::isnan(NVExtension::NonlinearInterp(1, 2, 1.0001f, 5, 2, 3)));
}

TEST(NVExtensionTests, CollectionHelpers)
{
    const std::vector<int> items{3, 1, 3, 2, 3};
    EXPECT_EQ(NVExtension::AllIndexesOf<int>(items, 3), (std::vector<int>{0, 2, 4}));
    EXPECT_TRUE(NVExtension::AllIndexesOf<int>(items, 9).empty());

    std::vector<std::string> list{"a", "b", "c", "d"};
    const std::vector<std::string> first{"d", "b"};
    NVExtension::SetToFirst<std::string>(list, first);
    // The moved items do not follow the order of the request: asking for d, b gives b, d. The rest
    // keep their order behind them.
    EXPECT_EQ(list, (std::vector<std::string>{"b", "d", "a", "c"}));

    std::vector<int> stack{1, 2, 3};
    EXPECT_EQ(NVExtension::Pop(stack), 3);
    EXPECT_EQ(stack, (std::vector<int>{1, 2}));
    std::vector<int> none;
    EXPECT_THROW(NVExtension::Pop(none), std::out_of_range);

    std::vector<int> spliced;
    std::vector<int> six{0, 1, 2, 3, 4, 5};
    for (int v : NVExtension::Splice(six, 2, 3))
        spliced.push_back(v);
    EXPECT_EQ(spliced, (std::vector<int>{2, 3, 4}));
    int count = 0;
    // Ten items are asked for from index 4, but only one is left, so the range ends with the list.
    for ([[maybe_unused]] int v : NVExtension::Splice(items, 4, 10))
        ++count;
    EXPECT_EQ(count, 1);
    // A negative start with a count of 0 yields nothing, so the count stays at 1.
    for ([[maybe_unused]] int v : NVExtension::Splice(six, -3, 0))
        ++count;
    EXPECT_EQ(count, 1);

    std::map<std::string, int> dict{{"a", 1}, {"b", 2}};
    EXPECT_EQ(NVExtension::FirstValue(dict), 1);
    // An empty map gives the value type's default instead of failing.
    EXPECT_EQ(NVExtension::FirstValue(std::map<std::string, int>{}), 0);

    struct Record {
        std::vector<int> values;
    } original{{1, 2}};
    Record copy = NVExtension::DeepClone(original);
    copy.values.push_back(3);
    EXPECT_EQ(original.values.size(), 2u);
}

TEST(NVExtensionTests, ShuffleDrawsFromTheGlobalGenerator)
{
    ScriptedRandom random;
    std::vector<int> one{7};
    NVExtension::Shuffle(one);
    // A list of one needs no swap, so nothing is taken from the generator.
    EXPECT_EQ(random.draws, 0);

    // Fisher-Yates from the back: draws in [0,4), [0,3), [0,2).
    random.ints = {0, 0, 0};
    std::vector<int> list{1, 2, 3, 4};
    NVExtension::Shuffle(list);
    EXPECT_EQ(random.intBounds, (std::vector<std::pair<int, int>>{{0, 4}, {0, 3}, {0, 2}}));
    // swap(0,3): 4 2 3 1; swap(0,2): 3 2 4 1; swap(0,1): 2 3 4 1
    EXPECT_EQ(list, (std::vector<int>{2, 3, 4, 1}));

    random.ints = {2};
    EXPECT_EQ(NVExtension::GetRandomElement(std::vector<std::string>{"x", "y", "z"}), "z");
    EXPECT_EQ(NVExtension::GetRandomElement(std::vector<std::string>{}), "");
}

TEST(NVExtensionTests, WeightedChoiceChecksHeaviestFirst)
{
    TestSupport::LogCapture log;
    ScriptedRandom random;
    Boost light("light", 1.0f);
    Boost heavy("heavy", 3.0f);
    // The light one is listed first, so picking "heavy" for a draw of 0 proves that the order of
    // checking goes by weight.
    std::vector<const Boost*> boosts{&light, &heavy};

    const struct {
        float r;
        const char* expected;
    } cases[] = {{0.0f, "heavy"}, {3.0f, "heavy"}, {3.5f, "light"}, {4.0f, "light"}, {4.5f, nullptr}};
    for (const auto& c : cases) {
        random.floats = {c.r};
        const Boost* picked = NVExtension::GetRandomElementByWeight(boosts);
        if (c.expected) {
            ASSERT_NE(picked, nullptr) << c.r;
            EXPECT_EQ(picked->name, c.expected) << c.r;
        } else {
            EXPECT_EQ(picked, nullptr) << c.r;
        }
    }
    EXPECT_EQ(random.floatBounds.front(), (std::pair<float, float>{0.0f, 4.0f}));
    EXPECT_EQ(log.Count(Engine::LogType::Log, "Weight random: total weight = 4, random = 3.5"), 1);

    // Equal weights keep their order; a zero total gives the first.
    Boost a("a", 0.0f);
    Boost b("b", 0.0f);
    random.floats = {0.0f};
    EXPECT_EQ(NVExtension::GetRandomElementByWeight(std::vector<const Boost*>{&a, &b})->name, "a");
    EXPECT_EQ(NVExtension::GetRandomElementByWeight(std::vector<const Boost*>{}), nullptr);
}

TEST(NVExtensionTests, DictionaryShuffleKeepsPairsAndDrawsOnce)
{
    ScriptedRandom random;
    std::map<int, int> source{{1, 10}, {2, 20}};
    // A std::map sorts itself by key, so the result equals the source whatever was drawn; only the
    // recorded bounds show that a draw took place.
    EXPECT_EQ(NVExtension::Shuffle(source), source);
    EXPECT_EQ(random.intBounds, (std::vector<std::pair<int, int>>{{0, 3}}));
}

} // namespace

} // namespace NVExtensionTests
