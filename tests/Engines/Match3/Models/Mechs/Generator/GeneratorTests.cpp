/*
 * Checks a single Generator without a round: its weighted picks, bubble roll, visual flags, drop
 * lists and saved state. CountingSource stands in for the mechs that make tiles, so a test can
 * tell which source was picked, how often it was asked and when a tile was made. The random stream
 * is shared by reference with the generator, which lets a test fix the next draw through the seed
 * and prove how many draws were taken. Variants and drop items go in first, then PostLoad where
 * tiles must be made ahead, then GenerateTile.
 */
#include "Engines/Match3/Models/Mechs/Generator/Generator.h"
#include "Engines/Match3/Models/Mechs/Generator/GeneratorMechState.h"
#include "Engines/Match3/Models/Mechs/Generator/TileGenerationSource.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3/Models/Tiles/TileState.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3Randomizer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace GeneratorTests {

namespace {

using namespace Norvellan::Match3;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::GridDir;
using Norvellan::Match3Core::M3Exception;
using Norvellan::Match3Core::M3Randomizer;
using Norvellan::Match3Core::TileVariant;

// The least that makes Tile concrete. It has no state of its own and is given no parent mech,
// which the test of drop tiles by mech id depends on.
class LooseTile final : public Tile {
protected:
    std::unique_ptr<TileState> PerformCreateState() override { return std::make_unique<TileState>(); }
    void Perform2SaveState(TileState&) override {}
    void Perform2LoadState(const TileState&) override {}
};

// A source that hands out its own tile objects and counts what it made.
class CountingSource final : public TileGenerationSource {
public:
    bool IsEnabledForGeneratorMech(bool checkCreationAllowed) override
    {
        // Keeps the argument of each call in order, so a test can check both the number of
        // questions and whether the creation check was asked for.
        asked.push_back(checkCreationAllowed);
        return enabled;
    }
    bool IsAlwaysEnabledForGeneratorMech() const override { return alwaysEnabled; }
    // Ignores the enabled flag on purpose for the tests: a disabled source still makes a tile when
    // told to, so leaving it out is up to the generator. The source owns the tile, and the
    // returned reference stays valid as the vector grows because the tiles are held by pointer.
    Tile& CreateTile() override
    {
        tiles.push_back(std::make_unique<LooseTile>());
        return *tiles.back();
    }

    bool enabled = true;
    bool alwaysEnabled = false;
    std::vector<bool> asked;
    std::vector<std::unique_ptr<LooseTile>> tiles;
};

// The state from which the next draw of a Park-Miller stream is the given
// fraction: the predecessor of round(value * 2^31) under the multiplier.
std::int64_t SeedForNextValue(double value)
{
    // A Park-Miller step is next = state * multiplier mod modulus, so the wanted state is target *
    // inverse mod modulus. All factors are below 2^31, which keeps each product below 2^62 and
    // inside 64 bits.
    const std::int64_t modulus = M3Randomizer::MODULUS;
    // The 0.5 rounds to the nearest whole number. For 0.25 the target is 536870912; for 0.0 it is
    // 0, and the returned state is 0 as well.
    const auto target = static_cast<std::int64_t>(value * 2147483648.0 + 0.5);
    // 16807^(m-2) mod m is the multiplier's inverse (m is prime).
    std::int64_t inverse = 1;
    std::int64_t base = M3Randomizer::MULTIPLIER;
    // Square and multiply: base runs through the powers 1, 2, 4, 8 and so on of the multiplier,
    // and those whose bit is set in the exponent go into the result. This takes about 31 rounds
    // instead of two thousand million.
    for (std::int64_t exponent = modulus - 2; exponent > 0; exponent >>= 1) {
        if (exponent & 1)
            inverse = inverse * base % modulus;
        base = base * base % modulus;
    }
    return target % modulus * inverse % modulus;
}

class GeneratorTest : public ::testing::Test {
protected:
    // The generator uses the fixture's random by reference, so seeding that member steers its
    // picks. The visual items must be given here, since variants are compared with them as they
    // are added.
    Generator MakeGenerator(std::vector<GeneratorLevelMech::GeneratorVisualItem> visualItems = {})
    {
        return Generator({GridCell(0, 2), GridDir::DOWN}, random, std::move(visualItems));
    }

    // Which source made the tile.
    int SourceOf(const Tile& tile) const
    {
        // Compares addresses, not ids, because the loose tiles carry nothing that would tell their
        // makers apart. A result of -1 means that no source of the fixture made the tile.
        for (std::size_t i = 0; i < std::size(sources); ++i)
            for (const auto& made : sources[i].tiles)
                if (made.get() == &tile)
                    return static_cast<int>(i);
        return -1;
    }

    M3Randomizer random;
    // Declared after random and owned by the fixture, so the tiles outlive the generators that a
    // test body creates.
    CountingSource sources[3];
};

// The total weight is 1 + 3 = 4, since the variant with weight 0 is left out when added. A draw of
// 0.3 gives r = 1.19999, which is past the first variant's 1 and falls in the one with weight 3.
TEST_F(GeneratorTest, WeightedPickWalksTheEnabledVariants)
{
    Generator generator = MakeGenerator();
    generator.AddVariant(sources[0], 1.0f, {40, 1});
    generator.AddVariant(sources[1], 0.0f, {40, 2});
    generator.AddVariant(sources[2], 3.0f, {40, 3});
    ASSERT_EQ(generator.Variants().size(), 2u);

    struct Case {
        double draw;
        int source;
    };
    // r = draw * 4 - 0.00001: 0.99999 still falls in the first variant.
    for (const Case c : {Case{0.25, 0}, Case{0.3, 2}, Case{0.0, 0}, Case{0.9, 2}}) {
        random.SetSeed(SeedForNextValue(c.draw));
        // Both flags start as true to show that GenerateTile writes them even when there is no
        // bubble and no icon.
        bool withBubble = true;
        bool isVisual = true;
        Tile& tile = generator.GenerateTile(withBubble, isVisual);
        EXPECT_EQ(SourceOf(tile), c.source) << c.draw;
        EXPECT_FALSE(withBubble);
        EXPECT_FALSE(isVisual);
    }
}

// Sources that say they are always enabled are not asked at the picks; the
// picks and draws are those of the same sources asked every time, also after
// the variants are cleared and others added.
TEST_F(GeneratorTest, AlwaysEnabledSourcesPickAsAskedOnes)
{
    // The sets mix sums that floats cannot hold exactly, a weight right at the minimum and a
    // single variant. A total added up in another way could then shift a pick near a border.
    const std::vector<std::vector<float>> weightSets = {
        {1.0f, 1.0f, 1.0f}, {0.1f, 0.7f, 0.2f}, {0.3333f, 0.000001f, 2.5f}, {5.0f}, {0.05f, 0.95f}};
    CountingSource asking[3];
    CountingSource unasked[3];
    for (CountingSource& source : unasked)
        source.alwaysEnabled = true;
    M3Randomizer askingRandom;
    Generator askingGenerator({GridCell(0, 2), GridDir::DOWN}, askingRandom, {});
    Generator unaskedGenerator = MakeGenerator();
    // Seeded once and not again between the sets, so one extra or missing draw in an early set
    // would show in all later ones.
    askingRandom.SetSeed(4242);
    random.SetSeed(4242);
    const auto pickedIndex = [](const CountingSource (&set)[3], const Tile& tile) {
        for (std::size_t i = 0; i < 3; ++i)
            for (const auto& made : set[i].tiles)
                if (made.get() == &tile)
                    return static_cast<int>(i);
        return -1;
    };
    for (const std::vector<float>& weights : weightSets) {
        askingGenerator.ClearVariants();
        unaskedGenerator.ClearVariants();
        for (std::size_t i = 0; i < weights.size(); ++i) {
            askingGenerator.AddVariant(asking[i], weights[i], {40, static_cast<int>(i) + 1});
            unaskedGenerator.AddVariant(unasked[i], weights[i], {40, static_cast<int>(i) + 1});
        }
        for (int n = 0; n < 200; ++n) {
            bool askingBubble = false;
            bool askingVisual = false;
            bool unaskedBubble = false;
            bool unaskedVisual = false;
            const int expected = pickedIndex(asking, askingGenerator.GenerateTile(askingBubble, askingVisual));
            const int picked = pickedIndex(unasked, unaskedGenerator.GenerateTile(unaskedBubble, unaskedVisual));
            // Without this, two unknown tiles would both give -1 and count as equal.
            ASSERT_NE(expected, -1);
            ASSERT_EQ(picked, expected) << "weight set of " << weights.size() << ", pick " << n;
            ASSERT_EQ(random.CurrentSeed(), askingRandom.CurrentSeed());
        }
    }
    for (const CountingSource& source : unasked)
        EXPECT_TRUE(source.asked.empty());

    // One source that must be asked: every source is asked again.
    unasked[1].alwaysEnabled = false;
    unasked[1].enabled = false;
    // The variants are added again after the source's answers have changed, so the generator
    // learns here that it can no longer skip the questions.
    unaskedGenerator.ClearVariants();
    unaskedGenerator.AddVariant(unasked[0], 1.0f, {40, 1});
    unaskedGenerator.AddVariant(unasked[1], 1.0f, {40, 2});
    for (int n = 0; n < 20; ++n) {
        bool withBubble = false;
        bool isVisual = false;
        EXPECT_EQ(pickedIndex(unasked, unaskedGenerator.GenerateTile(withBubble, isVisual)), 0);
    }
    // One question for each of the 20 picks, although the source refuses each time.
    EXPECT_EQ(unasked[1].asked.size(), 20u);
}

// The limit belongs to the accepted side: 0.0000005 is dropped and the total stays zero, while
// exactly 0.000001 counts.
TEST_F(GeneratorTest, WeightsBelowTheMinimumAreNotAdded)
{
    Generator generator = MakeGenerator();
    generator.AddVariant(sources[0], 0.0000005f, {40, 1});
    EXPECT_TRUE(generator.HasZeroTotalWeight());
    generator.AddVariant(sources[1], 0.000001f, {40, 2});
    EXPECT_FALSE(generator.HasZeroTotalWeight());
}

TEST_F(GeneratorTest, DisabledVariantsAreSkippedAndNoneLeftIsAFault)
{
    Generator generator = MakeGenerator();
    generator.AddVariant(sources[0], 1.0f, {40, 1});
    generator.AddVariant(sources[1], 1.0f, {40, 2});
    sources[0].enabled = false;
    // With both sources enabled, 0.1 would give r = 0.19999 and pick the first. As that one is
    // disabled, it must drop out of the total and the walk, which leaves the second.
    random.SetSeed(SeedForNextValue(0.1));
    bool withBubble = false;
    bool isVisual = false;
    EXPECT_EQ(SourceOf(generator.GenerateTile(withBubble, isVisual)), 1);
    // One pick asks once, with the creation check switched on.
    EXPECT_EQ(sources[0].asked, std::vector<bool>{true});

    sources[1].enabled = false;
    try {
        generator.GenerateTile(withBubble, isVisual);
        // Reached if nothing was thrown; an exception of another type leaves the try block and
        // fails the test by itself.
        FAIL() << "a tile was chosen from disabled variants";
    } catch (const M3Exception& e) {
        EXPECT_EQ(e.Message(), "Selection by weight failed!");
    }
}

// A second randomizer with the same seed replays the expected order: first the bubble roll, then
// the pick. Swapping the two in the generator would change which tiles get bubbles even though the
// number of draws stayed the same.
TEST_F(GeneratorTest, BubbleRollDrawsOnceBeforeThePick)
{
    Generator generator = MakeGenerator({{67, 0}});
    for (CountingSource& source : sources)
        generator.AddVariant(source, 1.0f, {40, 1});
    generator.AddBubbleGeneration(0.3f);
    EXPECT_TRUE(generator.BubbleGenerationIsVisual());

    random.SetSeed(123);
    M3Randomizer expected;
    expected.SetSeed(123);
    for (int i = 0; i < 20; ++i) {
        bool withBubble = false;
        bool isVisual = false;
        generator.GenerateTile(withBubble, isVisual);
        const bool expectedBubble = expected.GetBool(0.3f);
        expected.GetValue();
        EXPECT_EQ(withBubble, expectedBubble);
        // The bubble is the one icon listed and none of the variants match it, so a generated tile
        // is visual exactly when it has a bubble.
        EXPECT_EQ(isVisual, expectedBubble);
        EXPECT_EQ(random.CurrentSeed(), expected.CurrentSeed()) << "two draws a generation";
    }
}

// An icon has to match a variant in both numbers: {40, 1} shares its first number with the icon
// {40, 2} and is still not visual.
TEST_F(GeneratorTest, VisualVariantsAreTheOnesTheIconsName)
{
    Generator generator = MakeGenerator({{40, 2}, {67, 2}});
    generator.AddVariant(sources[0], 1.0f, {40, 1});
    generator.AddVariant(sources[1], 1.0f, {40, 2});
    generator.AddBubbleGeneration(0.5f);
    EXPECT_FALSE(generator.Variants()[0].isVisual);
    EXPECT_TRUE(generator.Variants()[1].isVisual);
    // A bubble icon with a sub id names no tile variant.
    Generator other = MakeGenerator({{67, 1}});
    other.AddVariant(sources[0], 1.0f, {67, 1});
    EXPECT_FALSE(other.Variants()[0].isVisual);
}

// While a drop list is running, the tile and its bubble come from the current item and the
// weighted variant is not used. The seed must therefore still be 777 after five tiles.
TEST_F(GeneratorTest, DropItemsDrawNothing)
{
    Generator generator = MakeGenerator();
    generator.AddVariant(sources[2], 1.0f, {40, 3});
    // The first flag makes the list loop, the second makes it smart, meaning that it waits for a
    // source that is not enabled.
    generator.AddDrop(true, false);
    generator.AddDropItem(sources[0], true, {64, 1});
    generator.AddDropItem(sources[1], false, {64, 2});
    generator.PostLoad();
    EXPECT_TRUE(sources[0].tiles.empty()) << "a looped list makes its tiles as they drop";

    random.SetSeed(777);
    std::vector<int> order;
    std::vector<bool> bubbles;
    for (int i = 0; i < 5; ++i) {
        bool withBubble = false;
        bool isVisual = false;
        order.push_back(SourceOf(generator.GenerateTile(withBubble, isVisual)));
        bubbles.push_back(withBubble);
    }
    // Two items and five tiles: the position wraps after each second tile, and the bubble flag
    // goes round with its item.
    EXPECT_EQ(order, (std::vector<int>{0, 1, 0, 1, 0}));
    EXPECT_EQ(bubbles, (std::vector<bool>{true, false, true, false, true}));
    EXPECT_EQ(random.CurrentSeed(), 777);
}

// PostLoad makes one tile for each item of a list that does not loop, and GenerateTile later hands
// over those very objects. Once the list has run out, the weighted variants take over.
TEST_F(GeneratorTest, NonLoopedDropListDropsItsPreMadeTilesOnceThenWeightedTiles)
{
    Generator generator = MakeGenerator();
    generator.AddVariant(sources[2], 1.0f, {40, 3});
    generator.AddDrop(false, false);
    generator.AddDropItem(sources[0], false, {64, 1});
    generator.AddDropItem(sources[1], false, {64, 2});
    generator.AddDropItem(sources[0], false, {64, 1});
    generator.PostLoad();
    // The source is named by two of the three items, so it makes two tiles. Each item has its own
    // tile, even where the ids are equal.
    ASSERT_EQ(sources[0].tiles.size(), 2u);
    ASSERT_EQ(sources[1].tiles.size(), 1u);

    std::vector<const Tile*> dropped;
    for (int i = 0; i < 5; ++i) {
        bool withBubble = false;
        bool isVisual = false;
        dropped.push_back(&generator.GenerateTile(withBubble, isVisual));
    }
    EXPECT_EQ(dropped[0], sources[0].tiles[0].get());
    EXPECT_EQ(dropped[1], sources[1].tiles[0].get());
    EXPECT_EQ(dropped[2], sources[0].tiles[1].get());
    EXPECT_EQ(SourceOf(*dropped[3]), 2);
    EXPECT_EQ(SourceOf(*dropped[4]), 2);
    EXPECT_FALSE(generator.DropEnabled());
    // The position stops at 3, the length of the list, and does not keep counting during the last
    // two weighted tiles.
    EXPECT_EQ(generator.NextDropItemIndex(), 3);
    EXPECT_EQ(sources[0].tiles.size(), 2u) << "no tile made twice";
}

// A disabled source holds a smart list at its current item, and weighted tiles fill the gap. The
// item is not lost: it drops at the first generation after the source is enabled again.
TEST_F(GeneratorTest, SmartDropListWaitsForItsItemsElement)
{
    Generator generator = MakeGenerator();
    generator.AddVariant(sources[2], 1.0f, {40, 3});
    generator.AddDrop(true, true);
    generator.AddDropItem(sources[0], false, {64, 1});
    sources[0].enabled = false;

    bool withBubble = false;
    bool isVisual = false;
    EXPECT_EQ(SourceOf(generator.GenerateTile(withBubble, isVisual)), 2);
    EXPECT_EQ(SourceOf(generator.GenerateTile(withBubble, isVisual)), 2);
    EXPECT_EQ(generator.NextDropItemIndex(), 0);
    // Without a pre-made tile the creation budget is asked too.
    EXPECT_EQ(sources[0].asked, (std::vector<bool>{true, true}));
    sources[0].enabled = true;
    EXPECT_EQ(SourceOf(generator.GenerateTile(withBubble, isVisual)), 0);

    // A list that is not smart drops at once.
    Generator plain = MakeGenerator();
    plain.AddVariant(sources[2], 1.0f, {40, 3});
    plain.AddDrop(true, false);
    plain.AddDropItem(sources[1], false, {64, 2});
    sources[1].enabled = false;
    // Given out although the source is disabled, since a list that is not smart does not wait.
    EXPECT_EQ(SourceOf(plain.GenerateTile(withBubble, isVisual)), 1);
}

TEST_F(GeneratorTest, DropTilesWithoutLoopAreKnownByTheirMechAndSubId)
{
    Generator generator = MakeGenerator();
    generator.AddVariant(sources[2], 1.0f, {40, 3});
    generator.AddDrop(false, false);
    generator.AddDropItem(sources[0], false, {64, 2});
    generator.PostLoad();
    // The loose tiles have no parent mech: their id counts as 0.
    EXPECT_TRUE(generator.HasDropTileWithoutLoop(0));
    EXPECT_TRUE(generator.HasDropTileWithoutLoop(0, 2));
    EXPECT_FALSE(generator.HasDropTileWithoutLoop(0, 1));
    // The mech id is taken from the tile's parent and not from the item's 64, while the sub id 2
    // matches the one given with the item.
    EXPECT_FALSE(generator.HasDropTileWithoutLoop(64));

    Generator looped = MakeGenerator();
    looped.AddDrop(true, false);
    looped.AddDropItem(sources[0], false, {64, 2});
    looped.PostLoad();
    // A looped list never runs out, so it does not count as tiles that are still owed.
    EXPECT_FALSE(looped.HasDropTileWithoutLoop(0));
}

// With two items the valid positions are 0 to 2, where 2 means used up. Loading brings an index
// outside that range back into it and works out from the result whether the list still drops: 9
// ends up as finished, -3 as still dropping.
TEST_F(GeneratorTest, LoadedStateNeverPointsPastTheDropList)
{
    Generator generator = MakeGenerator();
    generator.AddVariant(sources[2], 1.0f, {40, 3});
    generator.AddDrop(false, false);
    generator.AddDropItem(sources[0], false, {64, 1});
    generator.AddDropItem(sources[1], false, {64, 2});
    generator.PostLoad();

    GeneratorState state;
    for (const auto& [index, enabled] : std::vector<std::pair<int, bool>>{{0, true}, {1, true}, {2, false}, {9, false}, {-3, true}}) {
        state.isActive = true;
        state.nextDropItemIndex = index;
        generator.LoadState(state);
        EXPECT_EQ(generator.DropEnabled(), enabled) << index;
        EXPECT_GE(generator.NextDropItemIndex(), 0);
        EXPECT_LE(generator.NextDropItemIndex(), 2);
        bool withBubble = false;
        bool isVisual = false;
        // Generating after each load checks that the position can really be used, as a drop or as
        // a weighted tile. It also moves the generator on, so the next load has to overwrite a
        // changed position.
        generator.GenerateTile(withBubble, isVisual);
    }
    GeneratorState saved;
    generator.SaveState(saved);
    EXPECT_TRUE(saved.isActive);
}

} // namespace

} // namespace GeneratorTests
