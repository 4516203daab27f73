/*
 * Strikes a 2x2 object with the hammer and then the maul, and checks how many levels each takes.
 * The same steps run for a donut box, a safe and an ice cream stand, each in its own round. Every
 * step triggers the boost as an input action, settles the round and reads the level that the
 * object's cell reports.
 */
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellLayerReportMech.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/HammerBoostAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/MaulBoostAction.h"
#include "Engines/Match3/Models/Mechs/SquareObjectRoundKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SquareObjectBoostActionTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;

// The level an object's cell reports, or -1 without one.
int ReportedLevel(PlainRound& round, GridCell pos)
{
    std::vector<CellLayer> layers;
    // Goes through every mech that reports layers, so the helper needs no knowledge of the object
    // type. Only the first layer's level is used, which suits a cell covered by one reporting
    // element.
    for (const ICellLayerReportMech* mech : round.Round().EnumerateMechsOfType<ICellLayerReportMech>())
        mech->AppendCellLayers(CellAt(round, pos), layers);
    return layers.empty() ? -1 : layers.front().level;
}

TEST(SquareObjectBoostActionTest, TheHammerStrikesOnceAndTheMaulsLinesCountOnceEachAcrossTheObject)
{
    M3 engine;
    const PlainLevel plain = SquareObjectBoard({{4, 2}});
    const int topLeft = CellIndex(plain, 4, 2);
    struct Case {
        ElementBlock block;
        int mechId;
        int level;
        // Not reached here: a won round's bonus phase would clear the board.
        int goal;
    };
    // The reported level need not be the number in the file: the box is written with l 3 and
    // reports 11, while the stand reports 6 for its six colours.
    const std::vector<Case> cases = {
        {{"donut-box", 73, R"({"boxes":[{"p":)" + std::to_string(topLeft) + R"(,"l":3}],"maxTotal":9})"}, MechId::DONUT_BOX, 11, 9},
        {{"safe", 71, R"({"safes":[{"p":)" + std::to_string(topLeft) + R"(,"l":5}]})"}, MechId::SAFE, 5, 1},
        {{"ice-cream", 82, R"({"stands":[{"p":)" + std::to_string(topLeft) + R"(,"clrs":[1,2,3,4,5,1]}]})"}, MechId::ICE_CREAM, 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block.id);
        PlainRound round(ElementLevelText(plain, {c.block}, {{c.mechId, 0, c.goal}}));
        ASSERT_EQ(round.LoadCode(), 0);
        ASSERT_TRUE(round.Settle());
        // Read at (5,3), which neither boost is aimed at, so a change there shows that damage
        // counts for the whole object.
        ASSERT_EQ(ReportedLevel(round, {5, 3}), c.level);
        ASSERT_TRUE(round.Round().TryTriggerInputAction(std::make_shared<HammerBoostAction>(GridCell(4, 3))));
        ASSERT_TRUE(round.Settle());
        EXPECT_EQ(ReportedLevel(round, {5, 3}), c.level - 1) << "the hammer";
        // The maul's blow, then its two lines, each crossing two of the cells.
        ASSERT_TRUE(round.Round().TryTriggerInputAction(std::make_shared<MaulBoostAction>(GridCell(4, 2))));
        ASSERT_TRUE(round.Settle());
        // One level from the hammer and three from the maul. The safe goes from 5 to 4 and then to
        // 1, so it still stands and reports a level at the end. Counting each crossed cell would
        // take five levels for the maul instead of three.
        EXPECT_EQ(ReportedLevel(round, {5, 3}), c.level - 4) << "the maul";
    }
}

} // namespace

} // namespace SquareObjectBoostActionTests
