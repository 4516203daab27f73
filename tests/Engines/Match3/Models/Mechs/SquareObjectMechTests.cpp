/*
 * Asks the donut box, safe and ice cream mechs the same questions about a 2x2 object: may the page
 * switch, may others move through its cells, and which object covers a cell. One template holds
 * all the expectations, and each test round places its object at (4,2) to fit the cells named
 * there. The answers must be the same for an ice cream stand that has already been emptied.
 */
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/DonutBox/DonutBoxMech.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/IceCream/IceCreamMech.h"
#include "Engines/Match3/Models/Mechs/Safe/SafeMech.h"
#include "Engines/Match3/Models/Mechs/SquareObjectRoundKit.h"
#include "Engines/Match3Core/Grid/GridRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SquareObjectMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridRect;

// What every element of 2x2 objects answers to the page switch and to
// others' moves, the object standing on (4,2)-(5,3).
template <class TMech>
void ExpectPageAndMoveAnswers(PlainRound& round)
{
    auto& mech = round.Mech<TMech>();
    // The object covers rows 4 and 5. The page starting at row 5 still holds its lower row and may
    // be switched to, while the one starting at row 6 has lost it entirely.
    const GridRect current(0, 0, 6, 6);
    const GridRect next(5, 0, 6, 6);
    const GridRect beyond(6, 0, 6, 6);
    EXPECT_TRUE(mech.AllowsProgressionPageSwitchByOwnRoundGoals({}, current, next)) << "it comes along";
    EXPECT_FALSE(mech.AllowsProgressionPageSwitchByOwnRoundGoals({}, current, beyond)) << "it would be left behind";
    BoardCell& inside = CellAt(round, {5, 3});
    BoardCell& outside = CellAt(round, {5, 4});
    EXPECT_FALSE(mech.AllowsConveyorMoving(inside, outside)) << "no belt out of it";
    EXPECT_FALSE(mech.AllowsConveyorMoving(outside, inside)) << "nor into it";
    // The counter-check: between two cells outside the object the belt may move, so the refusals
    // above come from the object and not from a general ban.
    EXPECT_TRUE(mech.AllowsConveyorMoving(outside, CellAt(round, {6, 4})));
    EXPECT_FALSE(mech.AllowsRobotMove(outside, inside));
    EXPECT_FALSE(mech.AllowsParquetPassageAtCell(inside));
    EXPECT_TRUE(mech.OccupiesCellTileSlot(inside));
    EXPECT_FALSE(mech.OccupiesCellTileSlot(outside));
    // Asked at opposite corners, the mech must name one and the same object, not one per cell.
    EXPECT_EQ(mech.GetMultiCellObjectAtCell(inside), mech.GetMultiCellObjectAtCell(CellAt(round, {4, 2})));
    EXPECT_EQ(mech.GetMultiCellObjectAtCell(outside), nullptr);
}

TEST(SquareObjectMechTest, BoxesSafesAndStandsHoldTheirPageAndBarOthersMoves)
{
    M3 engine;
    const PlainLevel plain = SquareObjectBoard({{4, 2}});
    const std::string topLeft = std::to_string(CellIndex(plain, 4, 2));
    // The three rounds stay alive side by side until the test ends, each with just one kind of
    // object on its board.
    PlainRound boxes(ElementLevelText(plain, {{"donut-box", 73, R"({"boxes":[{"p":)" + topLeft + R"(,"l":2}],"maxTotal":9})"}}, {}));
    ASSERT_EQ(boxes.LoadCode(), 0);
    ExpectPageAndMoveAnswers<DonutBoxMech>(boxes);
    PlainRound safes(ElementLevelText(plain, {{"safe", 71, R"({"safes":[{"p":)" + topLeft + R"(,"l":2}]})"}}, {}));
    ASSERT_EQ(safes.LoadCode(), 0);
    ExpectPageAndMoveAnswers<SafeMech>(safes);
    PlainRound stands(ElementLevelText(plain, {{"ice-cream", 82, R"({"stands":[{"p":)" + topLeft + R"(,"clrs":[1]}]})"}},
                                       {{MechId::ICE_CREAM, 0, 1}}));
    ASSERT_EQ(stands.LoadCode(), 0);
    // An emptied stand waiting for its removal still holds its page and cells.
    HitCellOnce(stands, {4, 2}, HitStrength::Strong);
    // Confirms that one hit was enough to empty the stand with its single colour, and that it is
    // still listed. Without this the answers below might be those of a filled stand.
    ASSERT_FALSE(stands.Mech<IceCreamMech>().Stands().at(0)->HasFilledSlots());
    ExpectPageAndMoveAnswers<IceCreamMech>(stands);
}

} // namespace

} // namespace SquareObjectMechTests
