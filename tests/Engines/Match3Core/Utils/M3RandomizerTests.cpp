/*
 * Pins the random number stream bit for bit, since a replay or snapshot works only if a seed gives
 * the same draws everywhere. A draw first advances the integer state, state * 16807 mod (2^31 -
 * 1), and then turns it into a fraction below 1, from which ints, floats, choices and shuffles are
 * made. Faster routes, such as skipping draws, int tables and draws on a made state, must agree
 * with plain drawing. The tests also fix how many draws an operation costs, because one extra draw
 * would shift everything after it.
 */
#include "Engines/Match3Core/Utils/M3Randomizer.h"

#include "Core/Log.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace M3RandomizerTests {

namespace {

using namespace Norvellan::Match3Core;

// The state is a single number, so this one field is all a snapshot needs.
struct SnapshotRecord {
    std::int64_t randomizerSeed = 0;
};

// The expected values below were computed outside the engine from the
// generator's definition; every build must give exactly these.
TEST(M3RandomizerTest, SeedOneGivesTheReferenceStatesAndFractions)
{
    M3Randomizer random;
    random.SetSeed(1);
    // 1 * 16807 = 16807, then 16807 * 16807 = 282475249, and the next product is the first to be
    // reduced by the modulus.
    const std::int64_t states[] = {16807, 282475249, 1622650073};
    // Hex literals give the floats exactly, with no decimal rounding. They are close to state /
    // 2^31: 282475249 / 2147483648 is about 0.1315.
    const float values[] = {0x1.069cp-17f, 0x1.0d63bp-3f, 0x1.82deb4p-1f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(random.GetValue(), values[i]) << i;
        // The state moves before the value is made, so CurrentSeed after a draw is the state that
        // value came from.
        EXPECT_EQ(random.CurrentSeed(), states[i]) << i;
    }
    EXPECT_NEAR(values[0], 7.826369e-6f, 1e-12f);
    EXPECT_NEAR(values[1], 0.1315378f, 1e-7f);
    EXPECT_NEAR(values[2], 0.7556053f, 1e-7f);
}

TEST(M3RandomizerTest, DrawsMatchStoredReferenceStream)
{
    M3Randomizer random;
    random.SetSeed(12345);
    std::vector<int> ints;
    for (int i = 0; i < 10; ++i)
        ints.push_back(random.GetInt(100));
    // The first draw makes the state 12345 * 16807 = 207482415, a fraction of about 0.0966, and
    // times 100 that truncates to 9.
    EXPECT_EQ(ints, (std::vector<int>{9, 83, 94, 3, 1, 5, 76, 58, 91, 78}));

    random.SetSeed(12345);
    // Same first fraction: -2.5 + 0.0966 * 9.75 is about -1.558.
    EXPECT_EQ(random.GetFloat(-2.5f, 7.25f), -0x1.8ed85cp+0f);
    EXPECT_EQ(random.GetFloat(-2.5f, 7.25f), 0x1.6869a4p+2f);
    EXPECT_EQ(random.GetFloat(-2.5f, 7.25f), 0x1.af5dccp+2f);

    random.SetSeed(42);
    std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    random.ShuffleList(list);
    EXPECT_EQ(list, (std::vector<int>{8, 7, 6, 3, 9, 2, 1, 5, 4, 0}));
    EXPECT_EQ(random.CurrentSeed(), 1139130650); // nine draws for ten elements
}

// The next state without division agrees with the generator's definition,
// (state * 16807) mod (2^31 - 1), at the edges of the state range, for seeds
// past the modulus and along a long stream.
TEST(M3RandomizerTest, NextStateAgreesWithTheDefinition)
{
    // Reducing the state first keeps the product below 2^46, well inside 64 bits.
    const auto definition = [](std::int64_t state) {
        return ((state % M3Randomizer::MODULUS) * M3Randomizer::MULTIPLIER) % M3Randomizer::MODULUS;
    };
    // 127773 * 16807 = 2147480811 is the last product below the modulus; 127774 is the first to
    // pass it and comes out as 13971.
    const std::int64_t seeds[] = {0,
                                  1,
                                  127773,
                                  127774,
                                  M3Randomizer::MODULUS - 1,
                                  M3Randomizer::MODULUS - 127773,
                                  M3Randomizer::MODULUS,
                                  M3Randomizer::MODULUS + 1,
                                  2 * M3Randomizer::MODULUS - 1,
                                  std::int64_t{1} << 40};
    for (const std::int64_t seed : seeds) {
        M3Randomizer random;
        random.SetSeed(seed);
        random.GetValue();
        EXPECT_EQ(random.CurrentSeed(), definition(seed)) << seed;
    }
    M3Randomizer random;
    random.SetSeed(1);
    std::int64_t expected = 1;
    for (int i = 0; i < 100000; ++i) {
        expected = definition(expected);
        random.GetValue();
        // Stops at the first difference, since each later state depends on this one.
        ASSERT_EQ(random.CurrentSeed(), expected) << "draw " << i;
    }
}

// Skipping n draws leaves the state n draws leave, for counts around the
// powers of two the skip is built from, at the edges of the state range and
// for seeds past the modulus.
TEST(M3RandomizerTest, SkippedDrawsLeaveTheStateTheDrawsLeave)
{
    const std::int64_t seeds[] = {0,
                                  1,
                                  127773,
                                  M3Randomizer::MODULUS - 1,
                                  M3Randomizer::MODULUS - 127773,
                                  M3Randomizer::MODULUS,
                                  M3Randomizer::MODULUS + 1,
                                  std::int64_t{1} << 40,
                                  987654321};
    // For -3 and 0 the loop below draws nothing, so SkipDraws must leave the state as it was, even
    // for a seed at or above the modulus that a draw would reduce.
    const int counts[] = {-3, 0, 1, 2, 3, 7, 8, 9, 63, 64, 65, 81, 255, 256, 1000, 65537};
    for (const std::int64_t seed : seeds) {
        for (const int count : counts) {
            M3Randomizer drawn;
            drawn.SetSeed(seed);
            for (int draw = 0; draw < count; ++draw)
                drawn.GetValue();
            M3Randomizer skipped;
            skipped.SetSeed(seed);
            skipped.SkipDraws(count);
            EXPECT_EQ(skipped.CurrentSeed(), drawn.CurrentSeed()) << "seed " << seed << ", " << count << " draws";
            // The stream goes on as the drawn one's.
            EXPECT_EQ(skipped.GetValue(), drawn.GetValue()) << "seed " << seed << ", " << count << " draws";
        }
    }
}

TEST(M3RandomizerTest, StatesThatRoundUpToTwoPow31AreClamped)
{
    M3Randomizer random;
    // Chosen so the next state is 2147483600.
    random.SetSeed(411174057);
    // Floats just below 2^31 are 128 apart, so 2147483600 rounds up to 2^31 and would give exactly
    // 1.0. The clamp keeps the value below 1.
    EXPECT_EQ(random.GetValue(), 0.999999f);
    EXPECT_EQ(random.CurrentSeed(), 2147483600);

    random.SetSeed(411174057);
    // With 1.0 this would be 10, one past the last valid result; 0.999999 * 10 truncates to 9.
    EXPECT_EQ(random.GetInt(10), 9);

    // The lowest state that rounds up (2^31 - 64) clamps; the one below it does not.
    random.SetSeed(1510662174);
    EXPECT_EQ(random.GetValue(), 0.999999f);
    random.SetSeed(102985174);
    // 2147483583 lies nearer to 2^31 - 128 than to 2^31, so it rounds down and needs no clamp.
    EXPECT_LT(random.GetValue(), 1.0f);
    EXPECT_EQ(random.CurrentSeed(), 2147483583);
}

TEST(M3RandomizerTest, IntTablesGiveGetIntsIntAtEveryState)
{
    // The ints change only near count-th parts of the states, within the
    // float steps' rounding; every state there, each range's edges and the
    // clamped top are looked at, for every count a table serves.
    for (int count = 1; count <= M3Randomizer::IntTable::MAX_COUNT; ++count) {
        SCOPED_TRACE("count " + std::to_string(count));
        M3Randomizer::IntTable table;
        ASSERT_TRUE(table.Build(count));
        ASSERT_EQ(table.VariantCount(), count);
        std::vector<std::int64_t> states = {0, 1, M3Randomizer::MODULUS - 1};
        // The last 200 states include those that round up to 2^31 and are clamped.
        for (std::int64_t state = M3Randomizer::MODULUS - 200; state < M3Randomizer::MODULUS; ++state)
            states.push_back(state);
        // Takes four states around each multiple of 2^24: two below it and two from it on.
        for (std::int64_t edge = std::int64_t{1} << 24; edge < M3Randomizer::MODULUS; edge += std::int64_t{1} << 24)
            for (std::int64_t state = edge - 2; state <= edge + 1; ++state)
                states.push_back(state);
        for (int part = 1; part < count; ++part) {
            // Where the int should step from part - 1 to part. For count 3 and part 1 that is
            // 2147483648 / 3 = 715827882. The product needs 64 bits.
            const std::int64_t near = (std::int64_t{1} << 31) * part / count;
            for (std::int64_t state = near - 300; state <= near + 300; ++state)
                states.push_back(state);
        }
        // Mismatches are counted so that a bad table gives one failure per count and not
        // thousands.
        int wrong = 0;
        for (const std::int64_t state : states)
            wrong += table.IntOf(state) != M3Randomizer::IntOfMadeState(state, count) ? 1 : 0;
        EXPECT_EQ(wrong, 0);
    }
    M3Randomizer::IntTable table;
    EXPECT_FALSE(table.Build(0));
    EXPECT_FALSE(table.Build(M3Randomizer::IntTable::MAX_COUNT + 1));
    // Neither refused Build left anything in the table.
    EXPECT_EQ(table.VariantCount(), 0);
}

TEST(M3RandomizerTest, MadeStateDrawsContinueTheRandomizersStream)
{
    for (const int count : {1, 2, 5, 7, 64}) {
        SCOPED_TRACE("count " + std::to_string(count));
        M3Randomizer::IntTable table;
        ASSERT_TRUE(table.Build(count));
        M3Randomizer random;
        random.SetSeed(20261228);
        M3Randomizer copy = random;
        ASSERT_TRUE(copy.HasMadeState());
        // Both start from copy's state and advance on their own, one working from the count and
        // one from the table, so each has to match random draw by draw.
        M3Randomizer::MadeStateDraws counted(copy);
        M3Randomizer::MadeStateDraws tabled(copy);
        for (int draw = 0; draw < 5000; ++draw) {
            const int expected = random.GetInt(count);
            ASSERT_EQ(counted.GetInt(count), expected) << "draw " << draw;
            ASSERT_EQ(tabled.GetInt(table), expected) << "draw " << draw;
        }
        // Hands the advanced state to copy, which then stands where random stands after its 5000
        // draws.
        tabled.GiveBack(copy);
        EXPECT_EQ(copy.CurrentSeed(), random.CurrentSeed());
    }
    // A seed past the modulus is not a made state: its draws go through GetInt.
    M3Randomizer random;
    random.SetSeed(M3Randomizer::MODULUS + 5);
    EXPECT_FALSE(random.HasMadeState());
}

TEST(M3RandomizerTest, NegativeSeedIsAnEngineFaultAndKeepsTheState)
{
    M3Randomizer random;
    random.SetSeed(77);
    try {
        random.SetSeed(-1);
        FAIL() << "no fault";
    } catch (const M3Exception& fault) {
        EXPECT_STREQ(fault.what(), "M3 Error! [M3Randomizer] seed can not be negative");
        EXPECT_EQ(fault.Code(), 0);
    }
    // The refused seed must not have been stored before the fault was thrown.
    EXPECT_EQ(random.CurrentSeed(), 77);
}

TEST(M3RandomizerTest, ConstantStreamSeedsKeepTheirBehaviourButWarn)
{
    // Both seeds are 0 modulo 2147483647, and 0 * 16807 stays 0, so every draw gives 0.
    for (const std::int64_t seed : {std::int64_t{0}, std::int64_t{2147483647}}) {
        TestSupport::LogCapture log;
        M3Randomizer random;
        random.SetSeed(seed);
        ASSERT_EQ(log.entries.size(), 1u) << seed;
        EXPECT_EQ(log.Count(Engine::LogType::Warning, "constant stream"), 1);

        EXPECT_EQ(random.GetValue(), 0.0f);
        EXPECT_EQ(random.GetInt(7), 0);
        EXPECT_EQ(random.GetInt(3, 9), 3);
        EXPECT_TRUE(random.GetBool(0.001f));
        std::vector<char> list{'a', 'b', 'c', 'd'};
        random.ShuffleList(list);
        // Each draw picks index 0. Swapping that with the last open place gives dbca, then cbda,
        // then bcda.
        EXPECT_EQ(list, (std::vector<char>{'b', 'c', 'd', 'a'}));
    }
    TestSupport::LogCapture log;
    M3Randomizer random;
    random.SetSeed(5);
    // An ordinary seed logs nothing.
    EXPECT_TRUE(log.entries.empty());
}

TEST(M3RandomizerTest, IntRangesAndChoices)
{
    M3Randomizer random;
    random.SetSeed(9);
    // Both bounds are included, so the count is 3 - 5 + 1 = -1. A fraction times -1 truncates to
    // 0, which leaves the lower bound.
    EXPECT_EQ(random.GetInt(5, 3), 5); // count -1
    EXPECT_EQ(random.GetInt(0), 0);
    EXPECT_FALSE(random.GetBool(0.0f));
    // Holds for any draw, as the clamp keeps the value below 1.
    EXPECT_TRUE(random.GetBool(1.0f));

    random.SetSeed(1);
    // The first choice wins when the value falls below the given chance: 7.8e-6 is under 0.5,
    // while 0.1315 is over 0.1.
    EXPECT_EQ(random.ChooseOneOf(std::string("a"), std::string("b"), 0.5f), "a"); // v = 7.8e-6
    EXPECT_EQ(random.ChooseOneOf(std::string("a"), std::string("b"), 0.1f), "b"); // v = 0.1315

    std::vector<int> values{10, 20, 30, 40};
    random.SetSeed(1);
    // Uses up the tiny first value so that the choices below get 0.1315 and 0.7556, which truncate
    // to indexes 0 and 1.
    random.GetValue();
    EXPECT_EQ(random.ChooseFromList(values), 10); // 0.1315 * 4
    EXPECT_EQ(random.ChooseFromListRange(values, 2), 20); // 0.7556 * 2

    for (int i = 0; i < 200; ++i) {
        const int value = random.GetInt(-3, 4);
        EXPECT_GE(value, -3);
        EXPECT_LE(value, 4);
    }
}

TEST(M3RandomizerTest, EmptyChoicesDrawThenFail)
{
    M3Randomizer random;
    random.SetSeed(1);
    std::vector<int> empty;
    EXPECT_THROW(random.ChooseFromList(empty), std::out_of_range);
    // The draw happens before the index fails, so the state has moved although nothing was chosen.
    EXPECT_EQ(random.CurrentSeed(), 16807);
    std::vector<int> values{1, 2};
    EXPECT_THROW(random.ChooseFromListRange(values, 0), std::out_of_range);
    EXPECT_EQ(random.CurrentSeed(), 282475249);
}

TEST(M3RandomizerTest, ShufflesDrawOncePerPosition)
{
    M3Randomizer random;
    random.SetSeed(1);
    std::vector<int> one{5};
    std::vector<int> none;
    random.ShuffleList(one);
    random.ShuffleList(none);
    // With fewer than two elements there is nothing to swap and no draw is made, so the seed is
    // untouched.
    EXPECT_EQ(random.CurrentSeed(), 1);

    std::vector<int> list{0, 1, 2, 3, 4, 5};
    random.ShuffleListRange(list, 3);
    EXPECT_EQ(random.CurrentSeed(), 282475249); // two draws
    // Elements past the given range keep their places.
    EXPECT_EQ((std::vector<int>(list.begin() + 3, list.end())), (std::vector<int>{3, 4, 5}));
    // The list has six elements, so a range of seven is refused.
    EXPECT_THROW(random.ShuffleListRange(list, 7), std::out_of_range);
}

TEST(M3RandomizerTest, SnapshotContinuesTheSameSequence)
{
    M3Randomizer random;
    random.SetSeed(2024);
    // Moves off the seed first, so the record has to hold the current state and not the seed that
    // was set.
    random.GetValue();
    SnapshotRecord record;
    random.SaveState(record);
    const float next1 = random.GetValue();
    const float next2 = random.GetValue();
    M3Randomizer restored;
    restored.LoadState(record);
    EXPECT_EQ(restored.GetValue(), next1);
    EXPECT_EQ(restored.GetValue(), next2);
}

} // namespace

} // namespace M3RandomizerTests
