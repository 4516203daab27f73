/*
 * Puts level-2 blockers of six kinds, one kind per fresh round, in the middle of a three-by-three
 * board and moves a robot onto each through the shared StepRobot helper. Each table row gives the
 * data for building the block as well as the mech id, which later finds the goal provider in the
 * round. Progress is read twice, from the round goal and from the provider's accurate count,
 * before the same step is tried again.
 */
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerRoundKit.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CellBlockerRobotTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;

constexpr int ALL = 1;

// A robot stepping onto any single-cell blocker removes it at once, whatever
// its level, and the blocker's goal counts it.
TEST(CellBlockerRobotTest, ARobotStepRemovesEveryBlockerWhateverItsLevel)
{
    M3 engine;
    const BlockerKind cases[] = {
        {"ice", 55, "elems", MechId::ICE},
        {"chain", 55, "elems", MechId::CHAIN},
        {"ice-block", 74, "elems", MechId::ICE_BLOCK},
        {"popcorn", 56, "popcorns", MechId::POPCORN},
        {"sculpt", 66, "sculpts", MechId::SCULPT},
        {"grass-sack", 72, "sacks", MechId::GRASS_SACK},
    };
    PlainLevel plain;
    plain.board.assign(3, "...");
    for (const BlockerKind& c : cases) {
        SCOPED_TRACE(c.id);
        std::vector<FloorBlock> blocks{BlockerBlock(c, plain, {{{1, 1}, 2}})};
        std::vector<GoalEntry> goals{{c.mechId, 0, 1, ALL}};
        // Only the sack case gets a grass block, at (0,0), and a second goal for it. The checks
        // below look up c.mechId, so they still read the sack's goal.
        if (c.mechId == MechId::GRASS_SACK) {
            blocks.push_back({"grass", 71, {{"elements1", CellIndexes(plain, {{0, 0}})}}});
            goals.push_back({MechId::GRASS, 0, 1});
        }
        PlainRound round(FloorLevelText(plain, blocks, goals));
        ASSERT_EQ(round.LoadCode(), 0);
        ASSERT_TRUE(round.Settle());
        const RobotStep step = StepRobot(round, BlockerCell(round, 1, 0), BlockerCell(round, 1, 1));
        EXPECT_TRUE(step.allowed);
        EXPECT_TRUE(step.reacted);
        auto* provider = round.Round().FindMech<IGoalProvideMech>(c.mechId);
        ASSERT_NE(provider, nullptr);
        EXPECT_TRUE(round.Mech<GoalMech>().FindRoundGoal(*provider, 0)->Progress.IsComplete());
        EXPECT_EQ(provider->GetAccurateRoundGoalProgress(0)->CurrentCount, 2) << "both levels counted";
        // Only reacted matters on this second step: no reactor may find anything left at (1,1).
        EXPECT_FALSE(StepRobot(round, BlockerCell(round, 1, 0), BlockerCell(round, 1, 1)).reacted) << "it is gone";
        ASSERT_TRUE(round.Settle());
    }
}

} // namespace

} // namespace CellBlockerRobotTests
