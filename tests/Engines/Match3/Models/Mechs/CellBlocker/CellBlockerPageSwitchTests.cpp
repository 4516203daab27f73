#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerRoundKit.h"
#include "Engines/Match3/Models/Mechs/Progression/ProgressionMech.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CellBlockerPageSwitchTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;

constexpr int ALL = 1;

// Whether the cell's slot holds the element of the block.
bool HasElement(const BoardCell& cell, const std::string& id)
{
    if (id == "camera")
        return cell.camera != nullptr;
    if (id == "ice-block")
        return cell.iceBlockElement != nullptr;
    if (id == "sculpt")
        return cell.sculpt != nullptr;
    return cell.grassSack != nullptr;
}

// A 12 x 5 board played as two pages, rows 0-8 then rows 3-11: an element
// on row 1 is left behind by the switch, one on row 10 waits on the next
// page. An element whose goal is open holds the board on its page while one
// would be left behind (a camera only when none waits on the next page); a
// slot-filling blocker without an open goal of its own goes with the page
// left, a camera stays where it is.
TEST(CellBlockerPageSwitchTest, AnOpenGoalHoldsThePageAndALeftBlockerGoesWithIt)
{
    M3 engine;
    const BlockerKind camera{"camera", 58, "cameras", MechId::CAMERA};
    const BlockerKind iceBlock{"ice-block", 74, "elems", MechId::ICE_BLOCK};
    const BlockerKind sculpt{"sculpt", 66, "sculpts", MechId::SCULPT};
    const BlockerKind sack{"grass-sack", 72, "sacks", MechId::GRASS_SACK};
    struct Case {
        BlockerKind kind;
        bool withGoal;
        bool withNextPageElement;
        bool switches;
        bool leftElementStays;
    };
    const Case cases[] = {
        {camera, true, false, false, true},
        {camera, true, true, true, true},
        {iceBlock, true, true, false, true},
        {iceBlock, false, true, true, false},
        {sculpt, true, false, false, true},
        {sculpt, false, false, true, false},
        {sack, true, false, false, true},
        // The sack bursts as the try starts, and its grass lands on the page
        // still shown: the grass goal holds the page until it is cleared.
        {sack, false, false, false, false},
    };
    PlainLevel plain;
    plain.board.assign(12, ".....");
    plain.progressionData = R"({"single":0,"pages":[{"row":0,"col":0},{"row":3,"col":0}]})";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind.id) + (c.withGoal ? " with its goal" : " without a goal")
                     + (c.withNextPageElement ? ", one on the next page" : ""));
        std::vector<BlockerEntry> entries{{{1, 2}, 2}};
        if (c.withNextPageElement)
            entries.push_back({{10, 2}, 2});
        std::vector<FloorBlock> blocks{BlockerBlock(c.kind, plain, entries)};
        std::vector<GoalEntry> goals{{MechId::SIMPLE_TILE, 1, 500}};
        if (c.withGoal)
            goals.push_back(
                {c.kind.mechId, 0, static_cast<int>(entries.size()) + 1, c.kind.mechId == MechId::SCULPT ? ALL : 0});
        if (c.kind.mechId == MechId::GRASS_SACK) {
            blocks.push_back({"grass", 71, {{"elements1", CellIndexes(plain, {{11, 0}})}}});
            goals.push_back({MechId::GRASS, 0, 1});
        }
        PlainRound round(FloorLevelText(plain, blocks, goals));
        ASSERT_EQ(round.LoadCode(), 0);
        auto& progression = round.Mech<ProgressionMech>();
        while (progression.CurrentPageIndex() == 0 && round.Round().PassedTime() < 20000)
            round.Round().Update(10);
        ASSERT_TRUE(round.Settle());
        EXPECT_EQ(progression.CurrentPageIndex(), c.switches ? 1 : 0);
        EXPECT_EQ(HasElement(BlockerCell(round, 1, 2), c.kind.id), c.leftElementStays);
        if (c.kind.mechId == MechId::GRASS_SACK && !c.withGoal) {
            EXPECT_NE(BlockerCell(round, 1, 2).grassElement, nullptr);
        }
        if (c.withNextPageElement) {
            EXPECT_TRUE(HasElement(BlockerCell(round, 10, 2), c.kind.id));
        }
    }
}

} // namespace

} // namespace CellBlockerPageSwitchTests
