/*
 * Checks which mech takes a swap of two neighbouring cells or a tap on one cell, and when the
 * gesture is refused. A test calls Make first, usually lays out tiles as text rows, then sends
 * gestures through the round's Input and reads what the fakes and the swap mech took. State
 * carries on within a test, so running swaps, locks and blocked cells from earlier lines shape the
 * later expectations. The tap fixture builds on the swap fixture and shares its round.
 */
#include "../Input/InputRulesKit.h"

#include <gtest/gtest.h>

namespace ActionDispatchTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::GridRect;

using CellPair = std::pair<GridCell, GridCell>;

class NearbyPosDispatchTest : public ::testing::Test {
protected:
    // Has to run before Swap or any other use of the round, since the pointer is null until then.
    // It returns void because ASSERT_EQ needs that; a failed assertion ends this helper, not the
    // calling test.
    void Make(InputRulesOptions options = {})
    {
        rules = std::make_unique<InputRulesRound>(options);
        ASSERT_EQ(rules->LoadCode(), 0);
    }
    // The order of the cells matters: the reactors receive the pair as given, and an occupied tile
    // slot counts for the destination alone.
    bool Swap(GridCell from, GridCell to) { return rules->Input().TryTriggerNearbyPosAction(from, to); }

    std::unique_ptr<InputRulesRound> rules;
};

TEST_F(NearbyPosDispatchTest, ReactorsAreAskedByPriority)
{
    Make();
    const auto& reactors = rules->NearbyPos().ReactMechs();
    std::vector<int> priorities;
    for (const auto* reactor : reactors)
        priorities.push_back(reactor->NearbyPosActionReactPriority());
    // Highest number first. A new mech that reacts to swaps, or a changed priority, shows up here
    // because the whole list is compared.
    EXPECT_EQ(priorities, (std::vector{100, 40, 30, 20, 10, 0}));
}

TEST_F(NearbyPosDispatchTest, BoosterPairGoesToTheComboBoosterWithPlainToTheBoosterPlainPairToTheSwap)
{
    Make();
    // Cells are {row, column}: the line booster is at (0,0), the jet at (0,1), the bomb at (2,0),
    // and the dot leaves (2,2) empty.
    rules->PutBoard({"LJ1", "232", "B1."});
    auto& combo = rules->Fake<FakeComboMech>(MechId::COMBO);

    EXPECT_TRUE(Swap({0, 0}, {0, 1}));
    EXPECT_EQ(combo.combos, std::vector{CellPair({0, 0}, {0, 1})});
    EXPECT_TRUE(rules->Booster(MechId::LINE).swaps.empty());
    EXPECT_TRUE(rules->Booster(MechId::JET).swaps.empty());

    // The jet's mech takes its tile swapped with a plain one, from either side.
    EXPECT_TRUE(Swap({1, 1}, {0, 1}));
    // The jet is still at (0,1) after the combo, so it can be used again. The pair keeps the
    // gesture's order, with the plain cell first here and the booster first for the bomb below.
    EXPECT_EQ(rules->Booster(MechId::JET).swaps, std::vector{CellPair({1, 1}, {0, 1})});
    EXPECT_TRUE(Swap({2, 0}, {2, 1}));
    EXPECT_EQ(rules->Booster(MechId::BOMB).swaps, std::vector{CellPair({2, 0}, {2, 1})});
    // Still stable after three accepted gestures: none of them reached the swap mech.
    EXPECT_TRUE(rules->Swap().IsStable());

    // Two plain tiles: the swap mech, which always accepts.
    EXPECT_TRUE(Swap({1, 0}, {1, 1}));
    EXPECT_FALSE(rules->Swap().IsStable());
    EXPECT_EQ(rules->Swap().Processes().size(), 1u);
    // A plain tile into an empty cell is a swap as well.
    EXPECT_TRUE(Swap({1, 2}, {2, 2}));
    // Both swaps run at once, which works because (1,0)-(1,1) and (1,2)-(2,2) share no cell.
    EXPECT_EQ(rules->Swap().Processes().size(), 2u);
    // One entry for each accepted gesture: the combo, the jet, the bomb and two swaps.
    EXPECT_EQ(rules->LogSize(), 5u);
}

TEST_F(NearbyPosDispatchTest, RefusedSwapsTouchNothing)
{
    Make();
    rules->PutBoard({"123", "231", "312"});
    // The two sets differ in reach: an occupied slot refuses a swap coming in, a blocked cell
    // refuses both directions, as the last three cases show.
    rules->Blocker().occupied.insert({2, 2});
    rules->Blocker().blocked.insert({0, 2});
    struct Case {
        const char* what;
        GridCell from;
        GridCell to;
    };
    const Case cases[] = {
        {"diagonal", {0, 0}, {1, 1}},
        {"same cell", {1, 1}, {1, 1}},
        {"two apart", {0, 0}, {0, 2}},
        {"off the board", {0, 0}, {-1, 0}},
        {"into an occupied tile slot", {2, 1}, {2, 2}},
        {"out of a blocked cell", {0, 2}, {0, 1}},
        {"into a blocked cell", {1, 2}, {0, 2}},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(Swap(c.from, c.to)) << c.what;
    // Checked after the whole loop, so a single case that logged anything would fail here.
    EXPECT_EQ(rules->LogSize(), 0u);
    EXPECT_TRUE(rules->Swap().IsStable());

    // A swap out of an occupied cell is not refused by its slot (only the
    // destination's slot counts).
    EXPECT_TRUE(Swap({2, 2}, {2, 1}));
}

TEST_F(NearbyPosDispatchTest, LockedCellsAndMovingTilesAreRefused)
{
    Make();
    rules->PutBoard({"123", "231"});
    rules->Api().AddCellLock(rules->Cell(0, 1));
    // The locked cell is the destination here and the source in the next line; either way the swap
    // is refused.
    EXPECT_FALSE(Swap({0, 0}, {0, 1}));
    EXPECT_FALSE(Swap({0, 1}, {1, 1}));
    rules->Api().RemoveCellLock(rules->Cell(0, 1));
    // This lock sits on the tile, not the cell. It must go back to 0 below, or the later refusal
    // of (1,0) into (0,0) would prove nothing about the running swap.
    rules->Cell(1, 0).fixedTile->movingLockCount = 1;
    EXPECT_FALSE(Swap({0, 0}, {1, 0}));
    rules->Cell(1, 0).fixedTile->movingLockCount = 0;

    // A running swap holds both its cells.
    ASSERT_TRUE(Swap({0, 0}, {0, 1}));
    // (0,2) and (1,0) are free themselves, so these refusals come from the cell shared with the
    // running swap.
    EXPECT_FALSE(Swap({0, 1}, {0, 2}));
    EXPECT_FALSE(Swap({1, 0}, {0, 0}));
    // The position test looks at locks through the tile only: the swapped
    // tiles are unfixed, so a gesture may start there and is refused on release.
    EXPECT_TRUE(rules->NearbyPos().TestPosIsGoodForTrigger({0, 0}, true));
    EXPECT_TRUE(Swap({1, 1}, {1, 2}));
}

TEST_F(NearbyPosDispatchTest, TutorialAndPageGateTheActions)
{
    Make({.tutorial = true, .progression = true});
    rules->PutBoard({"123", "231", "312"});
    // The page covers rows 0 and 1 of the three, so (1,0) is on it and (2,0) is not.
    rules->Fake<FakeProgressionMech>(MechId::PROGRESSION).SetPage(GridRect(0, 0, 2, 3));
    auto& tutorial = rules->Fake<FakeTutorialMech>(MechId::TUTORIAL);

    EXPECT_FALSE(Swap({1, 0}, {2, 0})) << "the second cell is off the page";
    tutorial.allows = false;
    EXPECT_FALSE(Swap({0, 0}, {0, 1}));
    // The second argument decides whether the tutorial is asked: the same cell fails with true and
    // passes with false.
    EXPECT_FALSE(rules->NearbyPos().TestPosIsGoodForTrigger({0, 0}, true));
    EXPECT_TRUE(rules->NearbyPos().TestPosIsGoodForTrigger({0, 0}, false));
    // The searches' checks ask no tutorial and no page.
    EXPECT_TRUE(rules->NearbyPos().CheckTriggerPossibleFast(rules->Cell(1, 0), rules->Cell(2, 0)));
    tutorial.allows = true;
    EXPECT_TRUE(Swap({0, 0}, {0, 1}));
}

TEST_F(NearbyPosDispatchTest, StableAndFastChecks)
{
    Make();
    rules->PutBoard({"123", "231"});
    auto& nearby = rules->NearbyPos();
    rules->Blocker().occupied.insert({0, 0});
    // The fast check looks at both slots, the swap gate only at the destination's.
    EXPECT_FALSE(nearby.CheckTriggerPossibleFast(rules->Cell(0, 0), rules->Cell(0, 1)));
    EXPECT_FALSE(nearby.CheckTriggerPossibleFast(rules->Cell(0, 1), rules->Cell(0, 0)));
    // The occupied cell is the source here, so the gate lets it pass; the next line turns the pair
    // round and the same slot blocks it.
    EXPECT_TRUE(nearby.CheckTileSwapPossible(rules->Cell(0, 0), rules->Cell(0, 1)));
    EXPECT_TRUE(nearby.CheckActionWithCellsIsBlockedStably(rules->Cell(0, 1), rules->Cell(0, 0)));
    rules->Blocker().occupied.clear();

    rules->Api().AddCellLock(rules->Cell(1, 1));
    // Locks are temporary: the stable and fast checks ignore them.
    EXPECT_FALSE(nearby.CheckActionWithCellsIsBlockedStably(rules->Cell(1, 1), rules->Cell(1, 2)));
    EXPECT_TRUE(nearby.CheckTriggerPossibleFast(rules->Cell(1, 1), rules->Cell(1, 2)));
    EXPECT_FALSE(nearby.CheckTileSwapPossible(rules->Cell(1, 1), rules->Cell(1, 2)));
    // Unlocked first, so that the disabled cell is the sole reason for the refusals below.
    rules->Api().RemoveCellLock(rules->Cell(1, 1));

    // Unlike a lock, a disabled cell counts as a lasting block, so the stable and fast checks do
    // see it.
    rules->Cell(1, 2).ChangeIsEnabled(false);
    EXPECT_TRUE(nearby.CheckActionWithCellsIsBlockedStably(rules->Cell(1, 1), rules->Cell(1, 2)));
    EXPECT_FALSE(nearby.CheckTriggerPossibleFast(rules->Cell(1, 1), rules->Cell(1, 2)));
    EXPECT_FALSE(Swap({1, 1}, {1, 2}));
}

class BoostTriggerDispatchTest : public NearbyPosDispatchTest {
protected:
    bool Tap(GridCell pos) { return rules->Input().TryTriggerBoostTriggerAction(pos); }
};

TEST_F(BoostTriggerDispatchTest, BoostersTakeTheirOwnTilesAndTheColourBombNever)
{
    Make();
    rules->PutBoard({"LJC", "1B."});
    std::vector<int> priorities;
    for (const auto* reactor : rules->BoostTrigger().Reactors())
        priorities.push_back(reactor->BoostTriggerActionReactPriority());
    // The lowest possible int puts that reactor behind the boosters' 30, 20 and 10.
    EXPECT_EQ(priorities, (std::vector{30, 20, 10, std::numeric_limits<int>::min()}));

    EXPECT_TRUE(Tap({0, 0}));
    EXPECT_TRUE(Tap({0, 1}));
    EXPECT_TRUE(Tap({1, 1}));
    EXPECT_EQ(rules->Booster(MechId::LINE).taps, std::vector{GridCell(0, 0)});
    EXPECT_EQ(rules->Booster(MechId::JET).taps, std::vector{GridCell(0, 1)});
    EXPECT_EQ(rules->Booster(MechId::BOMB).taps, std::vector{GridCell(1, 1)});
    EXPECT_FALSE(Tap({0, 2})) << "colour bomb";
    EXPECT_FALSE(Tap({1, 0})) << "plain tile";
    EXPECT_FALSE(Tap({1, 2})) << "empty cell";
    EXPECT_FALSE(Tap({5, 5})) << "off the board";
    EXPECT_EQ(rules->LogSize(), 3u);

    // The position test is looser than the tap: it accepts the colour bomb, whose tap was refused
    // above.
    EXPECT_TRUE(rules->BoostTrigger().TestPosIsGoodForTrigger({0, 2}));
    EXPECT_FALSE(rules->BoostTrigger().TestPosIsGoodForTrigger({1, 0}));
    // A tap on (0,0) was accepted earlier, so the block alone explains the three refusals.
    rules->Blocker().blocked.insert({0, 0});
    EXPECT_FALSE(Tap({0, 0}));
    EXPECT_FALSE(rules->BoostTrigger().TestPosIsGoodForTrigger({0, 0}));
    EXPECT_FALSE(rules->BoostTrigger().CheckTriggerPossibleFast(rules->Cell(0, 0)));
    rules->Cell(1, 2).ChangeIsEnabled(false);
    EXPECT_FALSE(rules->BoostTrigger().CheckTriggerPossible(rules->Cell(1, 2)));
    // True for a disabled cell without a tile, so a pass here does not mean that a tap would be
    // accepted. The fast check for swaps does refuse a disabled cell.
    EXPECT_TRUE(rules->BoostTrigger().CheckTriggerPossibleFast(rules->Cell(1, 2)));
}

TEST_F(BoostTriggerDispatchTest, OffPageTapIsRefusedThoughThePositionTestIgnoresThePage)
{
    Make({.tutorial = true, .progression = true});
    rules->PutBoard({"L..", "...", "..J"});
    rules->Fake<FakeProgressionMech>(MechId::PROGRESSION).SetPage(GridRect(0, 0, 2, 2));
    EXPECT_TRUE(rules->BoostTrigger().TestPosIsGoodForTrigger({2, 2}));
    EXPECT_FALSE(Tap({2, 2}));
    // Input's own test does take the page into account, unlike the mech's test two lines up.
    EXPECT_FALSE(rules->Input().TestPosIsGoodForSomeAction({2, 2}));
    // (0,0) is on the page, so this refusal comes from the tutorial alone, and the same tap passes
    // once it allows.
    rules->Fake<FakeTutorialMech>(MechId::TUTORIAL).allows = false;
    EXPECT_FALSE(Tap({0, 0}));
    rules->Fake<FakeTutorialMech>(MechId::TUTORIAL).allows = true;
    EXPECT_TRUE(Tap({0, 0}));
}

} // namespace

} // namespace ActionDispatchTests
