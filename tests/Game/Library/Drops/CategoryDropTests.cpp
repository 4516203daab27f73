/*
 * Checks weighted reward draws with scripted random numbers, so each expected reward can be worked
 * out by hand. A single reward takes two draws: one picks a record by the sum of its entry
 * weights, the next picks an entry within it. A sequence as long as the list gives one reward per
 * record in shuffled order, while a shorter one draws by weight and removes what it picked. The
 * scripts also keep the bounds of each draw, which show the total weight used.
 */
#include "Game/Library/Drops/CategoryDrop.h"

#include "Core/Random.h"
#include "Support/ScriptedRandom.h"
#include "Json/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace CategoryDropTests {

namespace {

using namespace Norvellan::Game;

// Records of one ticket category whose counts name them: the reward's ticket
// count tells which record (and entry) was drawn.
DropData Tickets(std::vector<std::pair<int, int>> weightAndCount)
{
    DropData record;
    record.id = DropItem::CATEGORY_TICKETS;
    // The category is optional and starts out absent, so it has to be created before entries are
    // added.
    record.data.ticketsCategory.emplace();
    for (auto [weight, count] : weightAndCount)
        record.data.ticketsCategory->push_back({weight, count});
    return record;
}

class CategoryDropTests : public ::testing::Test {
protected:
    CategoryDropTests() { CategoryDrop::SetShuffleSource(&shuffle); }
    // The source is a shared pointer-like setting that refers to a member of this fixture; it is
    // reset so that later tests do not use a destroyed object.
    ~CategoryDropTests() override { CategoryDrop::SetShuffleSource(nullptr); }

    // Separate scripts keep weighted draws and shuffle draws apart, so a test can check the bounds
    // or number of either kind.
    TestSupport::ScriptedRandom random;
    TestSupport::ScriptedRandom shuffle{false};
};

TEST_F(CategoryDropTests, RecordPickedBySummedEntryWeights)
{
    // The records weigh 1 and 1 + 2 = 3, so the total is 4. A draw of 1 takes the first record,
    // and draws of 2 to 4 take the second, where an entry draw of 1 gives the count 20.
    const std::vector<DropData> records = {Tickets({{1, 10}}), Tickets({{1, 20}, {2, 30}})};
    for (const auto& [r, count] : std::vector<std::pair<int, int>>{{1, 10}, {2, 20}, {3, 20}, {4, 20}}) {
        // The record draw, then the entry draw inside the picked record.
        random.ints = {r, 1};
        EXPECT_EQ(CategoryDrop::GetReward(records).tickets->value, count) << r;
        // The entry draw is the last one recorded, so the record draw is the one before it. Its
        // upper bound is exclusive: 5 for a total of 4.
        EXPECT_EQ(random.intBounds[random.intBounds.size() - 2], std::make_pair(1, 5));
    }
    EXPECT_EQ(records.size(), 2u);
}

// Weights that add up past an int are drawn from what an int holds, and the
// walk still reaches the record they belong to.
TEST_F(CategoryDropTests, WeightsPastAnIntStillPickARecord)
{
    // The true total is INT32_MAX + 5. Draws up to 5 belong to the first record and 6 is the first
    // that reaches the second; the bound stops at INT32_MAX, so the highest draw is INT32_MAX - 1.
    const std::vector<DropData> records = {Tickets({{5, 10}}), Tickets({{INT32_MAX, 20}})};
    for (const auto& [r, count] : std::vector<std::pair<int, int>>{{5, 10}, {6, 20}, {INT32_MAX - 1, 20}}) {
        random.ints = {r, 1};
        EXPECT_EQ(CategoryDrop::GetReward(records).tickets->value, count) << r;
        EXPECT_EQ(random.intBounds[random.intBounds.size() - 2], std::make_pair(1, INT32_MAX));
    }
}

TEST_F(CategoryDropTests, ARecordWeighsByItsFirstNonEmptyCategoryOnly)
{
    DropData mixed;
    mixed.id = DropItem::CATEGORY_CURRENCY;
    mixed.data.currencyCategory = std::vector<DropCurrencyCategoryEntry>{{2, 2, 5}};
    mixed.data.boostsCategory = std::vector<DropBoostCategoryEntry>{{100, 1, 1}};
    random.ints = {1, 1};
    CategoryDrop::GetReward({mixed});
    // The bound 3 is the currency weight 2 plus 1. Had the boost weight counted as well, it would
    // be 103.
    EXPECT_EQ(random.intBounds[0], std::make_pair(1, 3));
}

TEST_F(CategoryDropTests, SequenceOfAllRecordsGivesOneEachShuffled)
{
    std::vector<DropData> records = {Tickets({{1, 10}}), Tickets({{1, 20}}), Tickets({{1, 30}})};
    // The list 10, 20, 30 becomes 30, 20, 10 after the first swap and 20, 30, 10 after the second.
    // No draw is needed for the last remaining element.
    shuffle.ints = {0, 0}; // n=3: swap 0 and 2; n=2: swap 0 and 1
    const auto rewards = CategoryDrop::GetSequenceOfRewards(records, 3);
    ASSERT_EQ(rewards.size(), 3u);
    std::vector<int> counts;
    for (const Drops& reward : rewards)
        counts.push_back(reward.tickets->value);
    EXPECT_EQ(counts, (std::vector<int>{20, 30, 10}));
    EXPECT_EQ(shuffle.intBounds, (std::vector<std::pair<int, int>>{{0, 3}, {0, 2}}));
    EXPECT_EQ(records.size(), 3u);
}

TEST_F(CategoryDropTests, ShorterSequenceRemovesThePickedRecords)
{
    std::vector<DropData> records = {Tickets({{1, 10}}), Tickets({{1, 20}}), Tickets({{1, 30}})};
    // Draws come in pairs, record then entry. Removing 20 leaves 10 and 30, so the second record
    // draw of 2 now means 30.
    random.ints = {2, 1, 2, 1}; // the second of three, then the second of the two left
    const auto rewards = CategoryDrop::GetSequenceOfRewards(records, 2);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].tickets->value, 20);
    EXPECT_EQ(rewards[1].tickets->value, 30);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].data.ticketsCategory->at(0).count, 10);
    // Shortened sequences keep the order in which they were drawn; the shuffle belongs to the
    // full-length case.
    EXPECT_EQ(shuffle.draws, 0);

    // Two picks use up both records, so the third finds no weight left and fails like a draw from
    // an empty list.
    std::vector<DropData> two = {Tickets({{1, 10}}), Tickets({{1, 20}})};
    try {
        CategoryDrop::GetSequenceOfRewards(two, 3);
        ADD_FAILURE() << "more picks than records";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Random value grater than all categories weight!");
    }
}

// A seeded run (the tester's --seed) opens the same lootbox in the same order.
TEST(CategoryDropSeedTest, TheSameSeedShufflesTheSameWay)
{
    const auto opened = [](std::uint32_t seed) {
        std::vector<DropData> records;
        for (int count = 1; count <= 10; ++count)
            records.push_back(Tickets({{1, count}}));
        // This test has no fixture, so no scripted shuffle source is set and the order comes from
        // the seeded generator. The seed is set right before the sequence is drawn, so that
        // nothing else uses up numbers in between.
        Engine::Random::InitState(seed);
        std::vector<int> order;
        for (const Drops& reward : CategoryDrop::GetSequenceOfRewards(records, records.size()))
            order.push_back(reward.tickets->value);
        return order;
    };
    const std::vector<int> first = opened(3);
    EXPECT_EQ(first.size(), 10u);
    // Compares two runs with one seed; it does not claim that another seed gives another order.
    EXPECT_EQ(opened(3), first);
}

TEST_F(CategoryDropTests, NoWeightFails)
{
    // Three ways to have a total of zero: no records, an entry with weight 0, and a record without
    // any category.
    for (const auto& records : {std::vector<DropData>{}, std::vector<DropData>{Tickets({{0, 1}})}, std::vector<DropData>{DropData{}}}) {
        try {
            CategoryDrop::GetReward(records);
            ADD_FAILURE() << "no failure for " << records.size() << " records";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Random value grater than all categories weight!");
        }
    }
}

} // namespace

} // namespace CategoryDropTests
