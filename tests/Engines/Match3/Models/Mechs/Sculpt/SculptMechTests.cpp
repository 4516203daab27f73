/*
 * Loads boards with sculptures and checks which goal modes are accepted, how looks are drawn, what
 * a hit takes, how long a cell stays locked and what total the goal progress reports. Entries
 * writes the sculptures as block data, PlainRound loads the level text made from it, and Sculpts
 * reads the levels back as a picture. Hits go through the blocker helpers, and the lock of a cell
 * is read right after the hit that caused it.
 */
#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerRoundKit.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Sculpt/SculptMech.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SculptMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;

// The one goal mode a sculpture goal may have; the first test shows modes 0 and 2 refused.
constexpr int ALL = 1;

class SculptMechTest : public ::testing::Test {
protected:
    static BoardCell& Cell(PlainRound& round, int row, int col) { return BlockerCell(round, row, col); }
    // One string per board row, with the level as a digit where a sculpture stands and a dot
    // elsewhere, so a level 2 sculpture in the first of four columns reads "2...".
    static std::vector<std::string> Sculpts(PlainRound& round)
    {
        return BlockerLayer(round, [](const BoardCell& cell) { return cell.sculpt; });
    }
    // The second value of each pair is the look, stored under "v". A 0 leaves it open for the
    // round to draw, and another value is kept as given.
    static nlohmann::json Entries(const PlainLevel& plain, const std::vector<std::pair<BlockerEntry, int>>& sculpts)
    {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [entry, look] : sculpts)
            list.push_back({{"p", CellIndex(plain, entry.cell.first, entry.cell.second)}, {"l", entry.level}, {"v", look}});
        return list;
    }

    M3 engine;
};

TEST_F(SculptMechTest, OnlyAnAllModeGoalLoadsAndOpenLooksAreDrawnInListOrder)
{
    PlainLevel plain;
    plain.board.assign(3, "....");
    // The first and third looks are open and the second is fixed at 3, which is why the checks
    // below treat index 1 apart from 0 and 2.
    const nlohmann::json sculpts = Entries(plain, {{{{0, 0}, 2}, 0}, {{{1, 1}, 1}, 3}, {{{2, 3}, 3}, 0}});
    for (const int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        PlainRound round(FloorLevelText(plain, {{"sculpt", 66, {{"sculpts", sculpts}}}}, {{MechId::SCULPT, 0, 3, mode}}));
        EXPECT_EQ(round.LoadCode(), LevelLoadingResultCode::SCULPT_GOAL_REQUIRES_ALL_MODE);
    }
    PlainRound round(FloorLevelText(plain, {{"sculpt", 66, {{"sculpts", sculpts}}}}, {{MechId::SCULPT, 0, 3, ALL}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    EXPECT_EQ(Sculpts(round), (std::vector<std::string>{"2...", ".1..", "...3"}));
    EXPECT_EQ(Cell(round, 0, 0).fixedTile, nullptr) << "a sculpture takes the place of a tile";
    const auto& loaded = round.Mech<SculptMech>().Sculpts();
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded[1]->Variation(), 3) << "a stored look is kept";
    // The open looks come from the round's randomizer: the same seed draws the same.
    PlainRound again(FloorLevelText(plain, {{"sculpt", 66, {{"sculpts", sculpts}}}}, {{MechId::SCULPT, 0, 3, ALL}}));
    for (const std::size_t i : {0u, 2u}) {
        EXPECT_GE(loaded[i]->Variation(), 1);
        EXPECT_LE(loaded[i]->Variation(), SculptMech::SCULPT_VARIATION_COUNT);
        // The second round has been loaded but not settled, so the looks must already be drawn
        // during loading.
        EXPECT_EQ(again.Mech<SculptMech>().Sculpts()[i]->Variation(), loaded[i]->Variation());
    }

    // Without a sculpture goal the level loads too.
    PlainRound noGoal(FloorLevelText(plain, {{"sculpt", 66, {{"sculpts", sculpts}}}}, {{MechId::SIMPLE_TILE, 1, 5}}));
    EXPECT_EQ(noGoal.LoadCode(), 0);
}

// The goal asks for two of the three sculptures, so the third can be destroyed after it is
// complete. The tile goal of 200 is far more than these few hits collect and stays open.
TEST_F(SculptMechTest, EveryRealHitTakesALevelAndTheLockIsShortWhileTheGoalIsOpen)
{
    PlainLevel plain;
    plain.board.assign(4, "....");
    PlainRound round(FloorLevelText(
        plain, {{"sculpt", 66, {{"sculpts", Entries(plain, {{{{3, 0}, 2}, 1}, {{{3, 3}, 1}, 1}, {{{0, 0}, 3}, 1}})}}}},
        {{MechId::SCULPT, 0, 2, ALL}, {MechId::SIMPLE_TILE, 1, 200}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& sculpts = round.Mech<SculptMech>();
    // Only asks whether a hit would do something. The next weak hit must still find level 2 and
    // leave 1.
    EXPECT_TRUE(round.Mech<HitMech>().TestSomeEffectWillOccurOnCellStrongHit(Cell(round, 3, 0)));
    HitBlockerCell(round, 3, 0, HitStrength::Weak);
    EXPECT_EQ(Sculpts(round)[3], "1..1") << "a weak hit takes a level, a probe nothing";
    // At level 1 a weak hit is enough to destroy. This is the first of the two the goal needs.
    HitBlockerCell(round, 3, 3, HitStrength::Weak);
    EXPECT_EQ(CellLockedFor(round, 3, 3), SculptMech::DESTROY_LOCK_TIME_WHILE_GOAL_OPEN);
    // The second sculpture goes from 1 to destroyed and completes the goal. Its lock is still the
    // short one, so the time has to be chosen before this destruction counts.
    HitBlockerCell(round, 3, 0, HitStrength::Strong);
    EXPECT_TRUE(sculpts.MainGoal()->IsComplete());
    EXPECT_EQ(CellLockedFor(round, 3, 0), SculptMech::DESTROY_LOCK_TIME_WHILE_GOAL_OPEN) << "the completing one too";
    // The goal is complete by now, so this sculpture locks its cell for the full time. It stood at
    // level 3, and one robot move is enough.
    ASSERT_TRUE(sculpts.ReactOnRobotMove(Cell(round, 0, 1), Cell(round, 0, 0)));
    EXPECT_EQ(CellLockedFor(round, 0, 0), SculptMech::DESTROY_LOCK_TIME) << "after the goal";
}

// The goal's level-weighted progress sums the file's levels; a sum past an
// int keeps the goal's own count.
TEST_F(SculptMechTest, LevelWeightedProgressOnlyWhileTheLevelsFitAnInt)
{
    // Each case holds two levels and the total expected for them. Levels 2 and 3, for instance,
    // would total 5, while a pair whose sum does not fit an int totals 2, the goal's own count.
    for (const auto& c : TWO_LEVELS_TOTALS) {
        SCOPED_TRACE(std::to_string(c.first) + " + " + std::to_string(c.second));
        PlainLevel plain;
        plain.board.assign(2, "....");
        PlainRound round(FloorLevelText(
            plain, {{"sculpt", 66, {{"sculpts", Entries(plain, {{{{0, 0}, c.first}, 1}, {{{1, 3}, c.second}, 1}})}}}},
            {{MechId::SCULPT, 0, 2, ALL}}));
        ASSERT_EQ(round.LoadCode(), 0);
        const auto progress = round.Mech<SculptMech>().GetAccurateRoundGoalProgress(0);
        // Has to stop the test when there is no progress, since the next line dereferences it.
        ASSERT_TRUE(progress.has_value());
        EXPECT_EQ(progress->TotalCount, c.total);
    }
}

} // namespace

} // namespace SculptMechTests
