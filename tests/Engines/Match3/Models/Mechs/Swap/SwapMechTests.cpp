/*
 * Drives tile swaps on a small board in simulated milliseconds and checks what moves, when, and
 * what it costs. A swap enters through the input, holds both cells with locks, and after its
 * duration has each tile put to the judge in its new cell; a match spends a turn, otherwise a
 * second swap runs back. The judge answers from a list that the test fills, so the digits on the
 * fixture's board decide no match. Listener calls and stability changes go into one shared log,
 * which lets the tests compare their order as well as their times.
 */
#include "../Input/InputRulesKit.h"

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Swap/ISwapMechListener.h"
#include "Engines/Match3/Models/Mechs/Turns/ITurnMechListener.h"

#include <gtest/gtest.h>

namespace SwapMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;

class SwapLog final : public ISwapMechListener, public ITurnMechListener {
public:
    void OnSwapProcessStarted(SwapProcess& process, bool isBackSwap) override
    {
        events.push_back(std::string(isBackSwap ? "back " : "start ") + process.fromCell->ToString() + "@"
                         + std::to_string(process.startTime));
    }
    void OnSwapProcessFinished(SwapProcess& process) override
    {
        events.push_back("end " + process.fromCell->ToString());
    }
    // By the time of this call the killed tile's pointer is already cleared, so a fromTile that is
    // still set means the other tile died.
    void OnSwapProcessTileKilled(SwapProcess& process) override
    {
        events.push_back(std::string("killed ") + (process.fromTile ? "to" : "from"));
    }
    void OnTurnCountChanged() override { events.push_back("turns"); }
    void OnTurnSpend(const TurnAction& action) override { events.push_back("turn " + action.ToString()); }

    std::vector<std::string> events;
};

class SwapMechTest : public ::testing::Test {
protected:
    SwapMechTest()
    {
        // Fatal assertions return from the function and so cannot stand in a constructor; a failed
        // load is recorded and the body still runs.
        EXPECT_EQ(rules.LoadCode(), 0);
        rules.PutBoard({"12121", "21212", "12121", "21212", "12121"});
        swapListening = rules.Swap().listeners.Subscribe(log);
        turnsListening = rules.Turns().listeners.Subscribe(log);
        // These two write into the same log as the listeners, so a test can see that a stability
        // change comes after the start or end that caused it.
        rules.Swap().HasBecomeStable().Add([this] { log.events.push_back("stable@" + Now()); });
        rules.Swap().HasBecomeUnstable().Add([this] { log.events.push_back("unstable@" + Now()); });
    }
    // Listening ends before the members are torn down, so no listener call can reach the log while
    // it is being destroyed.
    ~SwapMechTest() override
    {
        swapListening.Reset();
        turnsListening.Reset();
    }

    std::string Now() { return std::to_string(rules.Round().PassedTime()); }
    Tile* At(int row, int col) { return rules.Cell(row, col).fixedTile; }
    bool Swap(GridCell from, GridCell to) { return rules.Input().TryTriggerNearbyPosAction(from, to); }
    int SpentTurns() { return rules.Turns().TurnsCountBalance.CurrentCount; }

    InputRulesRound rules;
    SwapLog log;
    Engine::EventSubscription swapListening;
    Engine::EventSubscription turnsListening;
};

// The colours would line up: with (2,2) and (2,3) exchanged, column 2 shows 2 in rows 1 to 3. The
// swap still goes back because the judge holds no entry for either tile.
TEST_F(SwapMechTest, NoMatchSwapGoesBackAfter300Plus300MsAndSpendsNoTurn)
{
    Tile* a = At(2, 2);
    Tile* b = At(2, 3);
    rules.Round().Update(100);
    ASSERT_TRUE(Swap({2, 2}, {2, 3}));
    EXPECT_FALSE(rules.Swap().IsStable());
    // In flight the tile belongs to no cell; locks hold the two places instead.
    EXPECT_EQ(a->fixedCell, nullptr);
    EXPECT_EQ(rules.Cell(2, 2).tileFixLockCount, 1);
    EXPECT_EQ(rules.Cell(2, 3).tileMovingLockCount, 1);

    // At 299 ms the first swap still runs; one more ms ends it at 100 + 300 = 400, which is also
    // the start time of the back swap.
    rules.Round().Update(299);
    EXPECT_EQ(rules.Swap().Processes().size(), 1u);
    rules.Round().Update(1);
    // The back swap is already listed when the first one leaves.
    EXPECT_FALSE(rules.Swap().IsStable());
    EXPECT_EQ(rules.Cell(2, 2).tileFixLockCount, 1);
    rules.Round().Update(299);
    EXPECT_FALSE(rules.Swap().IsStable());
    rules.Round().Update(1);

    EXPECT_TRUE(rules.Swap().IsStable());
    EXPECT_EQ(At(2, 2), a);
    EXPECT_EQ(At(2, 3), b);
    EXPECT_EQ(a->fixedCell, &rules.Cell(2, 2));
    EXPECT_EQ(rules.Cell(2, 2).tileFixLockCount, 0);
    EXPECT_EQ(rules.Cell(2, 3).tileMovingLockCount, 0);
    EXPECT_EQ(SpentTurns(), 0);
    // No stable entry stands between the two swaps; one at 400 would mean that the mech looked
    // idle for a moment.
    EXPECT_EQ(log.events, (std::vector<std::string>{"start (2,2)@100", "unstable@100", "end (2,2)",
                                                    "back (2,2)@400", "end (2,2)", "stable@700"}));
    // Both tiles were judged in their new cells.
    EXPECT_EQ(rules.Judge().asked, (std::vector<std::pair<int, GridCell>>{{a->Id(), {2, 3}}, {b->Id(), {2, 2}}}));
}

TEST_F(SwapMechTest, MatchOfOneTileSpendsATurnTheJudgeTakesItTheSwapFixesTheOther)
{
    Tile* a = At(4, 3);
    Tile* b = At(3, 3);
    // The entry ties a tile to a cell: b matches only when it is judged at (4,3).
    rules.Judge().matches.insert({b->Id(), 4, 3});
    ASSERT_TRUE(Swap({4, 3}, {3, 3}));
    rules.Round().Update(300);

    EXPECT_TRUE(rules.Swap().IsStable());
    EXPECT_EQ(SpentTurns(), 1);
    EXPECT_EQ(At(3, 3), a);
    // This judge leaves the matched tile on the board, so b can still be found in its new cell.
    EXPECT_EQ(At(4, 3), b);
    EXPECT_EQ(rules.Judge().performed, (std::vector<std::pair<int, GridCell>>{{b->Id(), {4, 3}}}));
    EXPECT_EQ(rules.Fake<FakeFinishMech>(MechId::FINISH).turnSpends, 1);
    // The upper cell comes first in the turn's action.
    EXPECT_EQ(log.events, (std::vector<std::string>{"start (4,3)@0", "unstable@0", "end (4,3)", "turns",
                                                    "turn Swap((3,3),(4,3))", "stable@300"}));
    EXPECT_EQ(rules.Cell(3, 3).tileFixLockCount, 0);
}

TEST_F(SwapMechTest, RunningSwapKeepsItsCellsAndTilesOffLimits)
{
    Tile* a = At(0, 0);
    ASSERT_TRUE(Swap({0, 0}, {1, 0}));
    auto& swap = rules.Swap();
    BoardCell& from = rules.Cell(0, 0);
    BoardCell& other = rules.Cell(3, 3);
    EXPECT_FALSE(swap.AllowsFixTilesInCell(from));
    EXPECT_FALSE(swap.AllowsTileSpawnOrReplaceAtCell(rules.Cell(1, 0)));
    EXPECT_FALSE(swap.TestAllowsTileHit(*a));
    EXPECT_FALSE(swap.AllowsTvAimingToTile(*a));
    EXPECT_FALSE(swap.AllowsLollipopBoxAimingToCell(from));
    // Both directions are refused: an action starting at the busy cell, and one from the free
    // neighbour (0,1) that aims at it.
    EXPECT_TRUE(swap.BlocksNearbyPosActionFromCellTemporary(*a, from));
    EXPECT_TRUE(swap.BlocksNearbyPosActionTemporary(*At(0, 1), rules.Cell(0, 1), from));
    EXPECT_TRUE(swap.AllowsFixTilesInCell(other));
    EXPECT_TRUE(swap.TestAllowsTileHit(*At(3, 3)));
    EXPECT_FALSE(rules.Api().IsTileSpawnOrReplaceAllowedAtCell(&from));

    // A second swap elsewhere runs beside the first.
    ASSERT_TRUE(Swap({3, 3}, {3, 4}));
    EXPECT_EQ(swap.Processes().size(), 2u);
    // One update of 600 ms covers the way out and the way back of both swaps, since both started
    // at 0.
    rules.Round().Update(600);
    EXPECT_TRUE(swap.IsStable());
    EXPECT_TRUE(swap.AllowsFixTilesInCell(from));
    EXPECT_TRUE(swap.TestAllowsTileHit(*a));
}

TEST_F(SwapMechTest, TileKilledOnTheWayLeavesItsProcess)
{
    Tile* a = At(1, 1);
    Tile* b = At(1, 2);
    ASSERT_TRUE(Swap({1, 1}, {1, 2}));
    rules.Round().Update(150);
    rules.Api().KillTile(*a, true);
    // 150 + 450 = 600 ms: b reaches (1,1) at 300, finds no match and is back at (1,2) at 600.
    rules.Round().Update(450);
    EXPECT_TRUE(rules.Swap().IsStable());
    EXPECT_EQ(At(1, 1), nullptr);
    EXPECT_EQ(At(1, 2), b);
    // Only the surviving tile was judged.
    EXPECT_EQ(rules.Judge().asked, (std::vector<std::pair<int, GridCell>>{{b->Id(), {1, 1}}}));
    // Entries 0 and 1 are the start and the unstable notice.
    EXPECT_EQ(log.events[2], "killed from");
    EXPECT_EQ(SpentTurns(), 0);
}

TEST_F(SwapMechTest, OwnHandlersAndDurationsSkipTheJudges)
{
    Tile* a = At(0, 3);
    Tile* b = At(0, 4);
    // A round time is never -1, so this tells "not called yet" from a call at time 0.
    int doneAt = -1;
    // A caller's own handler takes over the end of the swap: it puts both tiles into their new
    // cells itself, and neither the judge nor the turn count is involved.
    rules.Swap().StartProcessWithFixedTiles(
        rules.Cell(0, 3), rules.Cell(0, 4),
        [&](SwapProcess& process) {
            doneAt = rules.Round().PassedTime();
            EXPECT_TRUE(process.isDone);
            rules.Api().FixTileInCell(*process.fromTile, *process.toCell, false);
            rules.Api().FixTileInCell(*process.toTile, *process.fromCell, false);
        },
        120);
    rules.Round().Update(119);
    EXPECT_EQ(doneAt, -1);
    rules.Round().Update(1);
    EXPECT_EQ(doneAt, 120);
    EXPECT_TRUE(rules.Swap().IsStable());
    EXPECT_EQ(At(0, 3), b);
    EXPECT_EQ(At(0, 4), a);
    EXPECT_TRUE(rules.Judge().asked.empty());
    EXPECT_EQ(SpentTurns(), 0);
}

// The fixture builds its round with the default duration, so this test makes its own.
TEST(SwapDurationTest, LevelDurationReplacesTheDefault)
{
    InputRulesRound rules({.swapDuration = 150});
    ASSERT_EQ(rules.LoadCode(), 0);
    EXPECT_EQ(rules.Swap().SwapDuration, 150);
    rules.PutBoard({"12"});
    ASSERT_TRUE(rules.Input().TryTriggerNearbyPosAction({0, 0}, {0, 1}));
    // 150 out and 150 back make 300. With the default of 300 the back swap would only begin now.
    rules.Round().Update(300);
    EXPECT_TRUE(rules.Swap().IsStable());
}

} // namespace

} // namespace SwapMechTests
