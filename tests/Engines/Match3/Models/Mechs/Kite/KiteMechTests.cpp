/*
 * Plays short rounds on levels with a kite block and checks how kites rise, leave at the top, are
 * collected by hits, come out of charged generators and return from a snapshot. KiteBoard and
 * KiteBlock make the level data, ElementLevelText joins them with the goals, and a PlainRound
 * loads the text and runs it. Turns are not played by swapping tiles: SpendTurn calls OnTurnSpend
 * on the kite mech once the board is at rest, and Advance or Settle then lets the moves it started
 * finish. Checks on the mech's lists, goal and creation budget therefore depend on whether they
 * stand before or after that settling.
 */
#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitStrength.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3/Models/Mechs/Kite/KiteMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3Randomizer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace KiteMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using ::testing::HasSubstr;

// Colour 6 is never generated: such kites never match.
constexpr int KITE_COLOR = 6;

// Six rows by five columns, with row 0 at the top, so a kite in row 3 needs three turns to reach
// the top row and a fourth to leave. A position given to KiteBlock is also named here.
PlainLevel KiteBoard(const std::vector<std::pair<int, int>>& kiteCells = {})
{
    PlainLevel plain;
    plain.board = StripedBoard(6, 5, kiteCells);
    return plain;
}

// The kite block (version 62): kites as (row, col, colour), generator cells.
ElementBlock KiteBlock(const PlainLevel& plain, const std::vector<std::tuple<int, int, int>>& kites,
                       const std::vector<GridCell>& generators, float probability, int maxOnBoard = 0)
{
    // Built as an explicit array because a default json value is null: with no kites the block
    // must still carry an empty list. Positions are indexes worked out from plain, so the block
    // has to be made from the same PlainLevel that goes into ElementLevelText.
    nlohmann::json kiteList = nlohmann::json::array();
    for (const auto& [row, col, c] : kites)
        kiteList.push_back({{"p", CellIndex(plain, row, col)}, {"c", c}});
    nlohmann::json poses = nlohmann::json::array();
    for (const GridCell& cell : generators)
        poses.push_back(CellIndex(plain, cell.row, cell.col));
    // The data travels as dumped text inside the block. A maxOnBoard of 0 does not cap the board:
    // the generation test leaves it at 0 and still has five kites standing at once.
    return {"kite", 62,
            nlohmann::json{{"maxOnBoard", maxOnBoard},
                           {"kites", kiteList},
                           {"generators", {{"pos", poses}, {"prob", probability}}}}
                .dump()};
}

class KiteMechTest : public ::testing::Test {
protected:
    // Looks at the tile fixed in the cell, so it is meant for a board at rest: a kite in the
    // middle of its rise has no fixed cell. The position must be on the board, as the cell is used
    // unchecked.
    static Tile* TileAt(PlainRound& round, GridCell pos) { return ApiOf(round).GetBoardCell(pos)->fixedTile; }
    // A spent turn on a board at rest, as the turn rule tells it. Kites keep
    // still for 101 ms after a match in their cells, and a cell that never
    // matched counts as matched at 0: the round must be past that.
    static void SpendTurn(PlainRound& round)
    {
        // The wait of 200 ms clears the 101 ms with room to spare, and the second Settle makes
        // sure nothing started moving meanwhile. A failed assertion here leaves just this helper;
        // the calling test goes on.
        ASSERT_TRUE(round.Settle());
        Advance(round, 200);
        ASSERT_TRUE(round.Settle());
        round.Mech<KiteMech>().OnTurnSpend();
    }
    // SpendTurn, answering how many numbers the turn's actions drew.
    static int SpendTurnCountingDraws(PlainRound& round)
    {
        // ASSERT_TRUE returns without a value, which a function returning int can't do, so it is
        // wrapped in a lambda. A failure is still recorded, but the counting goes on.
        [&] { ASSERT_TRUE(round.Settle()); }();
        Advance(round, 200);
        [&] { ASSERT_TRUE(round.Settle()); }();
        // Held by reference, so it shows the round's generator after the turn, while before is a
        // separate one started from the seed as it was ahead of the turn.
        Norvellan::Match3Core::M3Randomizer& random = ApiOf(round).Random();
        Norvellan::Match3Core::M3Randomizer before;
        before.SetSeed(random.CurrentSeed());
        round.Mech<KiteMech>().OnTurnSpend();
        int draws = 0;
        // Replays draws on the copy until its seed catches up with the round's: five draws in the
        // turn take five steps here. The limit of 100 ends the loop if the seeds never meet, so
        // the test fails on a wrong count and doesn't hang.
        while (before.CurrentSeed() != random.CurrentSeed() && draws < 100) {
            before.GetValue();
            ++draws;
        }
        return draws;
    }

    M3 engine;
};

TEST_F(KiteMechTest, AKiteRisesOneCellPerTurnUnlessAKiteIsAbove)
{
    const PlainLevel plain = KiteBoard({{3, 2}, {4, 2}});
    // A goal of 5 is more than the two placed kites, so the level would not load without a
    // generator. Its chance of 0 keeps it from ever charging, which leaves the two placed kites as
    // the only ones.
    PlainRound round(ElementLevelText(plain, {KiteBlock(plain, {{3, 2, KITE_COLOR}, {4, 2, KITE_COLOR}}, {{5, 0}}, 0.0f)},
                                      {{MechId::KITE, 0, 5}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<KiteMech>();
    MechApi& api = ApiOf(round);
    Tile* upper = TileAt(round, {3, 2});
    Tile* lower = TileAt(round, {4, 2});
    Tile* above = TileAt(round, {2, 2});
    EXPECT_EQ(mech.GetOwnTileSubId(*upper), KITE_COLOR);

    SpendTurn(round);
    ASSERT_EQ(mech.ActiveSwapProcesses().size(), 1u) << "the lower kite waits under the upper one";
    EXPECT_FALSE(mech.IsStable());
    EXPECT_FALSE(round.Mech<InputMech>().IsInputEnabled());
    BoardCell& from = *api.GetBoardCell({3, 2});
    BoardCell& to = *api.GetBoardCell({2, 2});
    // Both ends of the swap are locked while the tiles travel, so nothing else can settle in
    // either cell. The kite underneath has no part in the swap and stays open to aiming, as the
    // last of these checks shows.
    EXPECT_EQ(from.tileFixLockCount, 1);
    EXPECT_EQ(to.tileFixLockCount, 1);
    EXPECT_FALSE(mech.AllowsTileSpawnOrReplaceAtCell(from));
    EXPECT_FALSE(mech.AllowsTvAimingToTile(*above));
    EXPECT_FALSE(mech.AllowsLollipopBoxAimingToCell(to));
    EXPECT_TRUE(mech.AllowsTvAimingToTile(*lower));

    // Stops 10 ms short of the end, when the kite belongs to no cell yet. The next 10 ms complete
    // the swap exactly, and the kite and the tile above it have changed places.
    Advance(round, KiteMech::ACTION_DURATION - 10);
    EXPECT_EQ(upper->fixedCell, nullptr);
    Advance(round, 10);
    EXPECT_EQ(TileAt(round, {2, 2}), upper);
    EXPECT_EQ(TileAt(round, {3, 2}), above);
    EXPECT_EQ(TileAt(round, {4, 2}), lower);
    EXPECT_EQ(from.tileFixLockCount, 0);
    EXPECT_TRUE(mech.IsStable());
    EXPECT_TRUE(round.Mech<InputMech>().IsInputEnabled());

    // Now both rise, the upper one first.
    SpendTurn(round);
    // The upper kite is now in row 2 and the lower one in row 4 with a plain tile between them, so
    // neither blocks the other. They end in rows 1 and 3, and the goal stays at 0 because rising
    // collects nothing.
    EXPECT_EQ(mech.ActiveSwapProcesses().size(), 2u);
    ASSERT_TRUE(round.Settle());
    EXPECT_EQ(TileAt(round, {1, 2}), upper);
    EXPECT_EQ(TileAt(round, {3, 2}), lower);
    EXPECT_EQ(mech.MainGoal()->Progress.CurrentCount, 0);
}

TEST_F(KiteMechTest, AKiteWithNothingAboveLeavesTheBoardUncounted)
{
    // Row 0 is the top, so this kite has no cell to rise into and its first turn takes it off the
    // board.
    const PlainLevel plain = KiteBoard({{0, 1}});
    PlainRound round(ElementLevelText(plain, {KiteBlock(plain, {{0, 1, KITE_COLOR}}, {{5, 0}}, 0.0f)}, {{MechId::KITE, 0, 4}}));
    ASSERT_EQ(round.LoadCode(), 0);
    auto& mech = round.Mech<KiteMech>();
    // The creation budget starts equal to the goal of 4. A kite that flies off is lost to the
    // goal, so the budget grows to 5; without that the goal could become impossible to reach.
    EXPECT_EQ(mech.TileCreationProgress().TotalCount, 4);
    SpendTurn(round);
    EXPECT_TRUE(mech.Kites().empty());
    EXPECT_EQ(mech.MainGoal()->Progress.CurrentCount, 0);
    EXPECT_EQ(mech.TileCreationProgress().TotalCount, 5) << "one more may come in its place";
    BoardCell& cell = *ApiOf(round).GetBoardCell({0, 1});
    EXPECT_EQ(cell.tileFixLockCount, 1);
    Advance(round, KiteMech::LEAVE_CELL_LOCK_TIME);
    EXPECT_EQ(cell.tileFixLockCount, 0);
}

TEST_F(KiteMechTest, AStrongHitCollectsAKite)
{
    const PlainLevel plain = KiteBoard({{3, 1}});
    PlainRound round(ElementLevelText(plain, {KiteBlock(plain, {{3, 1, KITE_COLOR}}, {{5, 0}}, 0.0f)}, {{MechId::KITE, 0, 4}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<KiteMech>();
    auto& hits = round.Mech<HitMech>();
    BoardCell& cell = *ApiOf(round).GetBoardCell({3, 1});
    // The weak hit leaves the kite in place and the strong one removes it, and the goal counts it
    // at once. The cell is locked from that moment, just as after a departure.
    hits.HitOneCellOnly(cell, HitStrength::Weak, 3, hits.GenerateHitSourceId());
    EXPECT_EQ(mech.Kites().size(), 1u);
    hits.HitOneCellOnly(cell, HitStrength::Strong, 0, hits.GenerateHitSourceId());
    EXPECT_TRUE(mech.Kites().empty());
    EXPECT_EQ(mech.MainGoal()->Progress.CurrentCount, 1);
    EXPECT_EQ(cell.tileFixLockCount, 1);
}

TEST_F(KiteMechTest, LoadingNeedsAGoalThatFitsAndAGenerator)
{
    struct Case {
        std::vector<std::tuple<int, int, int>> kites;
        std::vector<GridCell> generators;
        std::vector<GoalEntry> goals;
        int code;
    };
    // In order: no kite goal at all; two kites against a goal of 1; a goal of 3 with one kite and
    // nothing to make the other two; and two kites for a goal of 2, which loads with code 0.
    const Case cases[] = {
        {{}, {{5, 0}}, {}, LevelLoadingResultCode::KITE_GOAL_NOT_FOUND},
        {{{2, 1, 1}, {2, 2, 1}}, {{5, 0}}, {{MechId::KITE, 0, 1}}, LevelLoadingResultCode::TOO_MANY_KITES},
        {{{2, 1, 1}}, {}, {{MechId::KITE, 0, 3}}, LevelLoadingResultCode::KITE_GENERATOR_REQUIRED},
        {{{2, 1, 1}, {2, 2, 1}}, {{5, 0}}, {{MechId::KITE, 0, 2}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const PlainLevel plain = KiteBoard({{2, 1}, {2, 2}});
        std::vector<GoalEntry> goals = c.goals;
        // The first case still gets a goal on simple tiles, so that its load fails for the missing
        // kite goal and not for having no goals.
        if (goals.empty())
            goals.push_back({MechId::SIMPLE_TILE, 1, 10});
        PlainRound round(ElementLevelText(plain, {KiteBlock(plain, c.kites, c.generators, 0.5f)}, goals));
        EXPECT_EQ(round.LoadCode(), c.code);
    }
}

TEST_F(KiteMechTest, ChargedGeneratorsMakeKitesWithinTheGoalAndOneMorePerDeparture)
{
    const PlainLevel plain = KiteBoard({{3, 0}, {3, 4}});
    // Goal 5 with 2 level kites: 3 more, and one for each that flies off.
    PlainRound round(ElementLevelText(plain,
                                      {KiteBlock(plain, {{3, 0, KITE_COLOR}, {3, 4, KITE_COLOR}}, {{5, 1}, {5, 2}, {5, 3}}, 1.0f)},
                                      {{MechId::KITE, 0, 5}}));
    ASSERT_EQ(round.LoadCode(), 0);
    auto& mech = round.Mech<KiteMech>();

    // Three generators: two draws shuffle them, then each charge draws its chance.
    EXPECT_EQ(SpendTurnCountingDraws(round), 2 + 3);
    EXPECT_EQ(mech.ChargedGeneratorCount(), 3);
    for (const auto& generator : mech.Generators())
        EXPECT_TRUE(generator->IsCharged());
    ASSERT_TRUE(round.Settle());
    // A charged generator's cell holds a simple tile: the kite takes its colour.
    std::vector<int> colours;
    // Read between the two turns, because the next one replaces these tiles with kites. The later
    // loop pairs colours and generators by index, which relies on Generators() keeping its order
    // although the charging order is shuffled.
    for (const auto& generator : mech.Generators())
        colours.push_back(generator->Cell()->fixedTile->ColorId());

    SpendTurn(round);
    ASSERT_TRUE(round.Settle());
    EXPECT_EQ(mech.ChargedGeneratorCount(), 0);
    // Two placed kites and three made ones use up the budget of 5, so the generators that have
    // just fired can't charge again.
    EXPECT_EQ(mech.TileCreationProgress().CurrentCount, 5);
    for (std::size_t i = 0; i < mech.Generators().size(); ++i) {
        Tile* kite = mech.Generators()[i]->Cell()->fixedTile;
        ASSERT_NE(kite, nullptr);
        EXPECT_EQ(kite->ParentMech(), &mech);
        EXPECT_EQ(kite->ColorId(), colours[i]);
    }

    // The level's two kites reach the top row, then fly off: room for two more.
    EXPECT_EQ(SpendTurnCountingDraws(round), 2) << "with the budget used up no chance is drawn";
    EXPECT_EQ(mech.ChargedGeneratorCount(), 0) << "the budget is used up";
    EXPECT_EQ(mech.TileCreationProgress().TotalCount, 5);
    // Fourth turn: both level kites leave from row 0 and the budget grows from 5 to 7. The same
    // turn already charges for the new room, and with a chance of 1 exactly two of the three
    // generators take it.
    SpendTurn(round);
    EXPECT_EQ(mech.TileCreationProgress().TotalCount, 7);
    EXPECT_EQ(mech.ChargedGeneratorCount(), 2);
}

TEST_F(KiteMechTest, WithEveryGoalCompleteNothingMoves)
{
    const PlainLevel plain = KiteBoard({{3, 2}});
    PlainRound round(ElementLevelText(plain, {KiteBlock(plain, {{3, 2, KITE_COLOR}}, {{5, 1}}, 1.0f)}, {{MechId::KITE, 0, 3}}));
    ASSERT_EQ(round.LoadCode(), 0);
    // This wait comes before the goals are completed, so the stillness kites keep after a match
    // can't be why nothing moves. The generator's chance of 1 would charge it in an ordinary turn.
    Advance(round, 200);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<KiteMech>();
    Tile* kite = TileAt(round, {3, 2});
    round.Mech<GoalMech>().ForceAllGoalsCompleteForDebug();
    mech.OnTurnSpend();
    EXPECT_TRUE(mech.IsStable());
    EXPECT_TRUE(mech.ActiveSwapProcesses().empty());
    EXPECT_EQ(TileAt(round, {3, 2}), kite);
    EXPECT_EQ(mech.ChargedGeneratorCount(), 0);
}

TEST_F(KiteMechTest, ASnapshotBringsBackKitesAndChargedGenerators)
{
    const PlainLevel plain = KiteBoard({{3, 2}});
    PlainRound round(ElementLevelText(plain, {KiteBlock(plain, {{3, 2, KITE_COLOR}}, {{5, 1}, {5, 3}}, 1.0f)},
                                      {{MechId::KITE, 0, 4}}));
    ASSERT_EQ(round.LoadCode(), 0);
    auto& mech = round.Mech<KiteMech>();
    SpendTurn(round);
    ASSERT_TRUE(round.Settle());
    LevelRound& levelRound = round.Round();
    auto state = levelRound.CreateState();
    levelRound.SaveState(*state);
    // The turn after the snapshot turns both charges into kites, making three. Loading must
    // therefore undo two creations, restore both charges and bring the budget count back to 1.
    SpendTurn(round);
    ASSERT_TRUE(round.Settle());
    ASSERT_EQ(mech.Kites().size(), 3u);
    levelRound.LoadState(*state);
    ASSERT_EQ(mech.Kites().size(), 1u);
    // The board and the mech's list must point at the same tile object after loading. The list is
    // read again here because tiles noted before the load may no longer be valid.
    EXPECT_EQ(TileAt(round, {2, 2}), mech.Kites()[0]);
    EXPECT_EQ(mech.ChargedGeneratorCount(), 2);
    for (const auto& generator : mech.Generators())
        EXPECT_TRUE(generator->IsCharged());
    EXPECT_EQ(mech.TileCreationProgress().CurrentCount, 1);
    // The round plays on from the snapshot as it did.
    SpendTurn(round);
    ASSERT_TRUE(round.Settle());
    EXPECT_EQ(mech.Kites().size(), 3u);
}

TEST_F(KiteMechTest, GeneratorsThatCouldOnlyMakeKitesFailTheLoadByName)
{
    PlainLevel plain = KiteBoard();
    // Both tile entries are kites of different sub ids, and they share the generator's weights, so
    // no other tile could ever drop.
    plain.generatorData = nlohmann::json{{"colors", {1, 2, 3}},
                                         {"tiles", {{{"m", MechId::KITE}, {"t", 1}}, {{"m", MechId::KITE}, {"t", 2}}}},
                                         {"usuals", {{"layouts", {{{"p", 0}, {"d", 2}}}}, {"props", {{"w", {1.0, 1.0}}}}}}}
                              .dump();
    // This fault is thrown while the round is being built and is not reported as a load code, so
    // reaching FAIL means that the level was wrongly accepted.
    try {
        PlainRound round(ElementLevelText(plain, {KiteBlock(plain, {}, {{5, 1}}, 0.5f)}, {{MechId::KITE, 0, 3}}));
        FAIL() << "loaded with code " << round.LoadCode();
    } catch (const Norvellan::Match3Core::M3Exception& fault) {
        EXPECT_THAT(fault.Message(), HasSubstr("makes only kites"));
        EXPECT_EQ(fault.Code(), 2);
    }
}

} // namespace

} // namespace KiteMechTests
