/*
 * Checks the globe tiles through whole rounds built from a striped board and a globe block: hits
 * take levels away, unhit globes grow when turns are spent, and a snapshot restores both level and
 * look. The tests hit cells directly and call OnTurnSpend themselves instead of playing swaps, so
 * a hit and the end of a turn can be placed exactly. Growth depends on two things they share: the
 * mark a hit leaves on a globe, and whether the board is at rest when the turn is spent.
 */
#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/SnowGlobe/SnowGlobeMech.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <tuple>
#include <vector>

namespace SnowGlobeMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;

PlainLevel GlobeBoard()
{
    // The listed cells are the ones the tests put globes on, so a new globe position has to be
    // added here too.
    PlainLevel plain;
    plain.board = StripedBoard(6, 5, {{3, 1}, {3, 3}, {4, 1}, {1, 2}});
    return plain;
}

// (row, col, level, variation) globes.
ElementBlock GlobeBlock(const PlainLevel& plain, int maxTotal, const std::vector<std::tuple<int, int, int, int>>& globes)
{
    // Each globe becomes an object with its cell as a single index, from CellIndex, and its level
    // and variation. The block is handed over as JSON text, so it goes through the same reading as
    // a level file.
    nlohmann::json items = nlohmann::json::array();
    for (const auto& [row, col, level, variation] : globes)
        items.push_back({{"p", CellIndex(plain, row, col)}, {"l", level}, {"v", variation}});
    return {"snow-globe", 83, nlohmann::json{{"maxTotal", maxTotal}, {"maxOnBoard", 0}, {"globes", items}}.dump()};
}

// Gives 0 for an empty cell as well as for a tile of another kind, since the cast yields null in
// both cases. A destroyed globe therefore still reads 0 after its cell has been refilled.
int LevelAt(PlainRound& round, GridCell pos)
{
    const auto* globe = dynamic_cast<const SnowGlobeTile*>(CellAt(round, pos).fixedTile);
    return globe ? globe->Level : 0;
}

class SnowGlobeMechTest : public ::testing::Test {
protected:
    M3 engine;
};

TEST_F(SnowGlobeMechTest, EveryRealHitTakesALevelAndTheLastDestroysTheGlobe)
{
    const PlainLevel plain = GlobeBoard();
    PlainRound round(ElementLevelText(plain, {GlobeBlock(plain, 3, {{3, 1, 2, 2}})}, {{MechId::SNOW_GLOBE, 0, 3}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<SnowGlobeMech>();
    // The sub id is 3 * (variation - 1) + level, so variation 2 at level 2 gives 3 + 2 = 5.
    EXPECT_EQ(mech.GetOwnTileSubId(*CellAt(round, {3, 1}).fixedTile), 3 + 2);

    EXPECT_TRUE(round.Mech<HitMech>().TestSomeEffectWillOccurOnCellStrongHit(CellAt(round, {3, 1})));
    EXPECT_EQ(LevelAt(round, {3, 1}), 2) << "a probe changes nothing";
    // A weak hit takes a level just as a strong one does, so the globe goes 2, 1, 0 over the two
    // hits.
    HitCellOnce(round, {3, 1}, HitStrength::Weak, 2);
    EXPECT_EQ(LevelAt(round, {3, 1}), 1);
    HitCellOnce(round, {3, 1}, HitStrength::Strong);
    EXPECT_EQ(LevelAt(round, {3, 1}), 0);
    EXPECT_EQ(mech.MainGoal()->Progress.CurrentCount, 1);
    BoardCell& cell = CellAt(round, {3, 1});
    // The lock on the emptied cell is checked on both sides of its end: still held 10 ms before
    // DESTROY_DELAY is over and gone once the full delay has passed.
    Advance(round, SnowGlobeMech::DESTROY_DELAY - 10);
    EXPECT_GT(cell.tileFixLockCount, 0);
    Advance(round, 10);
    EXPECT_EQ(cell.tileFixLockCount, 0);
}

TEST_F(SnowGlobeMechTest, GlobesNotHitInATurnGrowOnceTheBoardRests)
{
    const PlainLevel plain = GlobeBoard();
    PlainRound round(ElementLevelText(plain, {GlobeBlock(plain, 4, {{3, 1, 3, 1}, {3, 3, 1, 1}, {1, 2, 3, 1}, {4, 1, 1, 1}})},
                                      {{MechId::SNOW_GLOBE, 0, 4}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<SnowGlobeMech>();

    // A turn in which (3,1) was hit: it is spared, the level-1 globes grow, level 3 stays.
    HitCellOnce(round, {3, 1}, HitStrength::Strong);
    // The board is at rest, so the growth happens within this call and the levels can be read
    // right after it. It also clears the hit mark, which is why the next call lets (3,1) grow.
    mech.OnTurnSpend();
    EXPECT_EQ(LevelAt(round, {3, 1}), 2);
    EXPECT_EQ(LevelAt(round, {3, 3}), 2);
    EXPECT_EQ(LevelAt(round, {1, 2}), 3);
    // The next turn without hits brings it back.
    mech.OnTurnSpend();
    EXPECT_EQ(LevelAt(round, {3, 1}), 3);
    EXPECT_EQ(LevelAt(round, {3, 3}), 3);

    // Two turns spent while tiles still fall make one growth pass: the first
    // pass only clears the hit mark of (3,1), so it stays at level 1.
    HitCellOnce(round, {3, 1}, HitStrength::Strong);
    HitCellOnce(round, {3, 1}, HitStrength::Strong);
    // Three hits destroy the level-3 globe at (1,2). The gap it leaves puts the board in motion,
    // which is needed for the growth to be put off until Settle.
    for (int hit = 0; hit < 3; ++hit)
        HitCellOnce(round, {1, 2}, HitStrength::Strong);
    ASSERT_FALSE(ApiOf(round).AreAllMechIsStable());
    mech.OnTurnSpend();
    mech.OnTurnSpend();
    ASSERT_TRUE(round.Settle());
    EXPECT_EQ(LevelAt(round, {3, 1}), 1);
    // The mark is gone and the board rests, so this turn grows (3,1) from 1 to 2.
    mech.OnTurnSpend();
    EXPECT_EQ(LevelAt(round, {3, 1}), 2);
}

TEST_F(SnowGlobeMechTest, AVariationOfZeroIsDrawnFromTheRoundsRandomizer)
{
    const PlainLevel plain = GlobeBoard();
    const std::string text = ElementLevelText(plain, {GlobeBlock(plain, 9, {{3, 1, 1, 0}, {3, 3, 2, 0}, {1, 2, 3, 0}})},
                                              {{MechId::SNOW_GLOBE, 0, 3}});
    // The same seed draws the same looks.
    std::vector<std::vector<int>> drawn;
    // Both runs load the same text with seed 7. The looks are collected in the order of Globes(),
    // so the final comparison covers which globe got which look and not just the set of looks.
    for (int run = 0; run < 2; ++run) {
        PlainRound round(text, 7);
        ASSERT_EQ(round.LoadCode(), 0);
        std::vector<int> looks;
        for (const SnowGlobeTile* globe : round.Mech<SnowGlobeMech>().Globes()) {
            EXPECT_GE(globe->Variation, 1);
            EXPECT_LE(globe->Variation, 3);
            looks.push_back(globe->Variation);
        }
        drawn.push_back(looks);
    }
    ASSERT_EQ(drawn[0].size(), 3u);
    EXPECT_EQ(drawn[0], drawn[1]);

    // Sources: 3 * (variation - 1) + level.
    PlainRound round(text);
    auto& mech = round.Mech<SnowGlobeMech>();
    // Source 8 is 3 * (3 - 1) + 2, so variation 3 at level 2. With three variations of three
    // levels the sources run from 1 to 9, and 0 and 10 give null.
    auto& generated = dynamic_cast<SnowGlobeTile&>(mech.GetOwnTileGenerationSource(8)->CreateTile());
    EXPECT_EQ(generated.Variation, 3);
    EXPECT_EQ(generated.Level, 2);
    EXPECT_EQ(mech.GetOwnTileGenerationSource(10), nullptr);
    EXPECT_EQ(mech.GetOwnTileGenerationSource(0), nullptr);
}

TEST_F(SnowGlobeMechTest, ASnapshotBringsBackLevelsAndLooks)
{
    const PlainLevel plain = GlobeBoard();
    PlainRound round(ElementLevelText(plain, {GlobeBlock(plain, 2, {{3, 1, 3, 2}, {3, 3, 1, 3}})}, {{MechId::SNOW_GLOBE, 0, 2}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<SnowGlobeMech>();
    LevelRound& levelRound = round.Round();
    auto state = levelRound.CreateState();
    levelRound.SaveState(*state);

    // One globe merely drops from level 3 to 2 while the other, at level 1, is destroyed. Loading
    // thus has to restore a changed tile and also bring back one that is gone, with its variation.
    HitCellOnce(round, {3, 1}, HitStrength::Strong);
    HitCellOnce(round, {3, 3}, HitStrength::Strong);
    ASSERT_TRUE(round.Settle());

    levelRound.LoadState(*state);
    EXPECT_EQ(LevelAt(round, {3, 1}), 3);
    EXPECT_EQ(LevelAt(round, {3, 3}), 1);
    EXPECT_EQ(dynamic_cast<const SnowGlobeTile&>(*CellAt(round, {3, 3}).fixedTile).Variation, 3);
    EXPECT_EQ(mech.Globes().size(), 2u);
    // Both globes count as created again, and the goal is back at 0 although one globe had been
    // destroyed after the save.
    EXPECT_EQ(mech.TileCreationProgress().CurrentCount, 2);
    EXPECT_EQ(mech.MainGoal()->Progress.CurrentCount, 0);
}

} // namespace

} // namespace SnowGlobeMechTests
