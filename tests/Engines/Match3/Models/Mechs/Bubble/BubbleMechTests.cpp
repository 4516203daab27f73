/*
 * Plays small rounds on a striped board to check how bubbles sit on tiles: where the level puts
 * them, what limits generation, what pops them, how they travel with their tile and what a
 * snapshot restores. The helpers turn a level description into text, a PlainRound loads it, and
 * the test then acts through the MechApi or calls the bubble mech directly. Results are read from
 * the mech's set of bubbled tiles and from two counters, one for bubbles created and one for those
 * on the active page.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Bubble/BubbleMech.h"
#include "Engines/Match3/Models/Mechs/Bubble/IBubbleMechListener.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Lollipop/LollipopMech.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/SimpleTileMech.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace BubbleMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;

PlainLevel BubbleBoard()
{
    PlainLevel plain;
    plain.board = StripedBoard(6, 5);
    return plain;
}

// The bubble block (version 55) with bubbles on the given cells.
ElementBlock BubbleBlock(const PlainLevel& plain, int maxTotal, int maxOnBoard, const std::vector<GridCell>& cells)
{
    // The block stores flat cell indexes, not row and column pairs, so each cell is converted
    // against the level's own board.
    nlohmann::json indexes = nlohmann::json::array();
    for (const GridCell& cell : cells)
        indexes.push_back(CellIndex(plain, cell.row, cell.col));
    return {"bubble", 55, nlohmann::json{{"maxTotal", maxTotal}, {"maxOnBoard", maxOnBoard}, {"bubbles", indexes}}.dump()};
}

// The plain generator block with every generator rolling bubbles at the probability.
std::string GeneratorWithBubbles(const PlainLevel& plain, float probability)
{
    // Only the probability is changed in the parsed block; the rest of the plain generator stays
    // as it was.
    nlohmann::json data = nlohmann::json::parse(GeneratorDataForTopRow(plain));
    data["usuals"]["props"]["bp"] = probability;
    return data.dump();
}

// Notes the goal's count at each pop.
class PopRecorder final : public IBubbleMechListener {
public:
    explicit PopRecorder(const Goal& goal) : _goal(goal) {}
    void OnBubbleDestroy(Tile& bubbleTile) override
    {
        popped.push_back(&bubbleTile);
        // Reading the goal inside the callback, not after the kill, is what lets a test see
        // whether the goal or the listener was served first. Entries with the same index in the
        // two vectors belong to the same pop.
        goalCountAtPop.push_back(_goal.Progress.CurrentCount);
    }
    std::vector<Tile*> popped;
    std::vector<int> goalCountAtPop;

private:
    // Held by reference, so the round that owns the goal must outlive the recorder.
    const Goal& _goal;
};

class BubbleMechTest : public ::testing::Test {
protected:
    M3 engine;
};

TEST_F(BubbleMechTest, LevelBubblesArePlacedWhateverTheLimitsAndGeneratedOnesKeepToThem)
{
    struct Case {
        int maxTotal;
        // A 0 here sets no page limit, since {3, 0} still lets a bubble come, while a total of 0
        // lets none come.
        int maxOnBoard;
        // Of five new simple tiles offered to the mech.
        int generated;
    };
    const Case cases[] = {
        {0, 0, 0},  // a total of 0: none generated, the level's still placed
        {3, 0, 1},  // the two placed ones use up the budget too
        {10, 2, 0}, // the page holds its maximum
        {10, 3, 5}, // a generated bubble counts on the page only once its tile enters it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.maxTotal << " total, " << c.maxOnBoard << " on the page");
        const PlainLevel plain = BubbleBoard();
        PlainRound round(ElementLevelText(plain,
                                          {BubbleBlock(plain, c.maxTotal, c.maxOnBoard, {{3, 1}, {3, 3}}),
                                           {"lollipop", 55, R"({"maxTotal":0})"}},
                                          {}));
        ASSERT_EQ(round.LoadCode(), 0);
        auto& bubbles = round.Mech<BubbleMech>();
        MechApi& api = ApiOf(round);
        EXPECT_EQ(bubbles.BubbledTiles().Count(), 2);
        EXPECT_TRUE(bubbles.HasBubbleAtCell(*api.GetBoardCell({3, 1})));
        EXPECT_EQ(bubbles.OnActivePageBubbleCountBalance().CurrentCount, 2);
        int generated = 0;
        for (int i = 0; i < 5; ++i) {
            // The new tiles are not put on the board, so the page count stays at 2 for all five
            // offers: below the limit of 3 each time, but already at a limit of 2.
            Tile& tile = round.Mech<SimpleTileMech>().CreateTile(true, 1);
            bubbles.TryGenerateBubbleOnTile(tile);
            generated += bubbles.BubbledTiles().Contains(&tile) ? 1 : 0;
        }
        EXPECT_EQ(generated, c.generated);
        // Bubbles placed by the level count as created too, so {3, 0} ends at 2 + 1 = 3, its whole
        // budget.
        EXPECT_EQ(bubbles.BubbleCreationProgress().CurrentCount, 2 + c.generated);
        // Only simple tiles carry bubbles.
        Tile& lollipop = round.Mech<LollipopMech>().CreateTile(false, false, 0, false);
        // With {10, 3} only 7 of 10 bubbles are used and the page has room, so there the refusal
        // can come only from the kind of tile.
        bubbles.TryGenerateBubbleOnTile(lollipop);
        EXPECT_FALSE(bubbles.BubbledTiles().Contains(&lollipop));
    }
}

TEST_F(BubbleMechTest, TheGeneratorDrawsItsBubbleRollEvenWhenNoBubbleMayCome)
{
    // Two rounds alike but for the budget: the same draws give the same board.
    std::vector<std::vector<std::string>> pictures;
    std::vector<int> bubbleCounts;
    // If the roll were skipped once the budget is spent, later draws would shift and the refilled
    // tiles would differ between the two rounds.
    for (const int maxTotal : {0, 50}) {
        PlainLevel plain = BubbleBoard();
        plain.generatorData = GeneratorWithBubbles(plain, 0.5f);
        PlainRound round(ElementLevelText(plain, {BubbleBlock(plain, maxTotal, 0, {})}, {}), 7);
        ASSERT_EQ(round.LoadCode(), 0);
        ASSERT_TRUE(round.Settle());
        MechApi& api = ApiOf(round);
        // Emptying a column forces the generators to supply new tiles, each with its own bubble
        // roll.
        for (int row = 0; row < 6; ++row)
            api.KillTile(*api.GetBoardCell({row, 2})->fixedTile, true);
        ASSERT_TRUE(round.Settle());
        pictures.push_back(round.Picture());
        bubbleCounts.push_back(round.Mech<BubbleMech>().BubbledTiles().Count());
    }
    EXPECT_EQ(pictures[0], pictures[1]);
    EXPECT_EQ(bubbleCounts[0], 0);
    // Guards against an empty success: equal pictures would prove nothing if no bubble had come in
    // the second round either.
    EXPECT_GT(bubbleCounts[1], 0);
}

TEST_F(BubbleMechTest, ABubblePopsOnAnyKillMovesWithItsTileAndGuardsItsCell)
{
    const PlainLevel plain = BubbleBoard();
    PlainRound round(ElementLevelText(plain, {BubbleBlock(plain, 10, 0, {{3, 1}, {1, 3}})}, {{MechId::BUBBLE, 0, 5}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& bubbles = round.Mech<BubbleMech>();
    MechApi& api = ApiOf(round);
    const Goal& goal = *round.Mech<GoalMech>().FindRoundGoal(bubbles, 0);
    PopRecorder recorder(goal);
    Engine::EventSubscription bubblesListening = bubbles.listeners.Subscribe(recorder);

    BoardCell& bubbled = *api.GetBoardCell({1, 3});
    BoardCell& beside = *api.GetBoardCell({1, 2});
    EXPECT_FALSE(bubbles.AllowsTileSpawnOrReplaceAtCell(bubbled));
    EXPECT_FALSE(api.IsTileSpawnOrReplaceAllowedAtCell(&bubbled));
    // The two calls differ only in the order of the cells: spreading into a bubbled cell is
    // refused, spreading out of it is allowed.
    EXPECT_FALSE(bubbles.AllowsSpreadableElementSpreading(beside, bubbled));
    EXPECT_TRUE(bubbles.AllowsSpreadableElementSpreading(bubbled, beside));

    // The tile under a bubble falls a row: the bubble goes with it.
    Tile* falling = api.GetBoardCell({3, 1})->fixedTile;
    // This tile carries no bubble; killing it opens the gap that the bubbled tile above falls
    // into.
    api.KillTile(*api.GetBoardCell({4, 1})->fixedTile, false);
    ASSERT_TRUE(round.Settle());
    EXPECT_EQ(api.GetBoardCell({4, 1})->fixedTile, falling);
    EXPECT_TRUE(bubbles.HasBubbleAtCell(*api.GetBoardCell({4, 1})));
    EXPECT_FALSE(bubbles.HasBubbleAtCell(*api.GetBoardCell({3, 1})));
    EXPECT_EQ(goal.Progress.CurrentCount, 0) << "a plain tile's kill pops nothing";

    // A silent kill pops it too: the goal first, then the view.
    Tile* tile = bubbled.fixedTile;
    api.KillTile(*tile, true);
    // There is no Settle between the kill and these checks, because the goal and the listener are
    // both served within KillTile.
    EXPECT_EQ(goal.Progress.CurrentCount, 1);
    ASSERT_EQ(recorder.popped.size(), 1u);
    EXPECT_EQ(recorder.popped[0], tile);
    EXPECT_EQ(recorder.goalCountAtPop[0], 1);
    // The one left is the bubble that fell to (4,1).
    EXPECT_EQ(bubbles.BubbledTiles().Count(), 1);
    ASSERT_TRUE(round.Settle());
    EXPECT_TRUE(api.IsTileSpawnOrReplaceAllowedAtCell(&bubbled));
    // Ends the listening while the recorder is still alive.
    bubblesListening.Reset();
}

TEST_F(BubbleMechTest, APageCountBelowZeroIsAnEngineFault)
{
    const PlainLevel plain = BubbleBoard();
    PlainRound round(ElementLevelText(plain, {BubbleBlock(plain, 10, 0, {{3, 1}})}, {}));
    ASSERT_EQ(round.LoadCode(), 0);
    auto& bubbles = round.Mech<BubbleMech>();
    // The set holds tile pointers, hence the double dereference: one for the iterator, one for the
    // pointer.
    Tile& tile = **bubbles.BubbledTiles().begin();
    // Called on the mech directly, without moving the tile, to drive the counter alone. One bubble
    // was placed, so the first call takes the count from 1 to 0 and the second would make it
    // negative.
    bubbles.OnTileLeftActivePage(tile);
    EXPECT_EQ(bubbles.OnActivePageBubbleCountBalance().CurrentCount, 0);
    try {
        bubbles.OnTileLeftActivePage(tile);
        FAIL() << "no fault";
    } catch (const Norvellan::Match3Core::M3Exception& fault) {
        // The text is compared whole, so rewording the message breaks this test.
        EXPECT_EQ(fault.Message(), "Нарушен учет пузырей на доске!");
    }
}

TEST_F(BubbleMechTest, ASnapshotBringsBackTheBubblesAndTheirCounts)
{
    const PlainLevel plain = BubbleBoard();
    PlainRound round(ElementLevelText(plain, {BubbleBlock(plain, 10, 4, {{3, 1}, {2, 4}})}, {}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& bubbles = round.Mech<BubbleMech>();
    MechApi& api = ApiOf(round);
    LevelRound& levelRound = round.Round();
    auto state = levelRound.CreateState();
    // The state must be saved before the kill; it is the only record of the popped bubble.
    levelRound.SaveState(*state);
    api.KillTile(*api.GetBoardCell({3, 1})->fixedTile, false);
    ASSERT_TRUE(round.Settle());
    // Proves that the kill changed something, so the checks after LoadState cannot pass on an
    // untouched round.
    ASSERT_EQ(bubbles.BubbledTiles().Count(), 1);
    levelRound.LoadState(*state);
    EXPECT_EQ(bubbles.BubbledTiles().Count(), 2);
    EXPECT_TRUE(bubbles.HasBubbleAtCell(*api.GetBoardCell({3, 1})));
    EXPECT_TRUE(bubbles.HasBubbleAtCell(*api.GetBoardCell({2, 4})));
    EXPECT_EQ(bubbles.BubbleCreationProgress().CurrentCount, 2);
    EXPECT_EQ(bubbles.OnActivePageBubbleCountBalance().CurrentCount, 2);
    // The balance's total is the page limit, the 4 given as maxOnBoard, and it must come back
    // along with the count.
    EXPECT_EQ(bubbles.OnActivePageBubbleCountBalance().TotalCount, 4);
}

} // namespace

} // namespace BubbleMechTests
