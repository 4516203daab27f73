/*
 * Checks which cells of a 2x2 object the jet is offered as targets, and with what weight.
 * HindranceMarks lets a mech write its marks through a RecordingJetMarker into a list of strings,
 * and MarksOf builds the expected list in the same format. The lists are compared whole, so the
 * order of the marks matters as well.
 */
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/RecordingJetMarker.h"
#include "Engines/Match3/Models/Mechs/DonutBox/DonutBoxMech.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/IceCream/IceCreamMech.h"
#include "Engines/Match3/Models/Mechs/Safe/SafeMech.h"
#include "Engines/Match3/Models/Mechs/SquareObjectRoundKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SquareObjectJetMarkTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;

// The marks a mech's hindrance gives, one "mark(r, c)xN" each.
template <class TMech>
std::vector<std::string> HindranceMarks(PlainRound& round)
{
    std::vector<std::string> journal;
    // The marker writes into the journal declared above, which must therefore exist before it and
    // is returned once the mech is done.
    RecordingJetMarker marker(journal);
    round.Mech<TMech>().MarkJetHitCellsForHindranceRemoval(marker);
    return journal;
}

std::vector<std::string> MarksOf(PlainRound& round, const std::vector<int>& weights)
{
    std::vector<std::string> marks;
    // Walks the object row by row from its top-left cell (4,2): i = 3 gives row 4 + 1 and column 2
    // + 1, so (5,3). The weights need four entries in that same order. A weight of 0 still
    // produces a mark, ending in "x0".
    for (int i = 0; i < 4; ++i)
        marks.push_back("mark" + CellAt(round, {4 + i / 2, 2 + i % 2}).ToString() + "x" + std::to_string(weights[i]));
    return marks;
}

class SquareObjectJetMarkTest : public ::testing::Test {
protected:
    M3 engine;
    const PlainLevel plain = SquareObjectBoard({{4, 2}});
    // Computed from the board, so it has to be declared after it: members are initialised in
    // declaration order.
    const std::string topLeft = std::to_string(CellIndex(plain, 4, 2));
};

TEST_F(SquareObjectJetMarkTest, TheJetAimsAtEachCellByItsWeightAndNotAtAnEmptiedStand)
{
    PlainRound safes(ElementLevelText(plain, {{"safe", 71, R"({"safes":[{"p":)" + topLeft + R"(,"l":3}]})"}}, {}));
    ASSERT_EQ(safes.LoadCode(), 0);
    EXPECT_EQ(HindranceMarks<SafeMech>(safes), MarksOf(safes, {1, 1, 1, 0}));
    // Takes one level of three, so the safe still stands and must give the same marks as before.
    HitCellOnce(safes, {4, 2}, HitStrength::Strong);
    EXPECT_EQ(HindranceMarks<SafeMech>(safes), MarksOf(safes, {1, 1, 1, 0})) << "the weights stay while it stands";

    PlainRound boxes(ElementLevelText(plain, {{"donut-box", 73, R"({"boxes":[{"p":)" + topLeft + R"(,"l":1}],"maxTotal":9})"}}, {}));
    ASSERT_EQ(boxes.LoadCode(), 0);
    // The box's expected weights are not written out but read from the hit count saved in each of
    // its four cells.
    EXPECT_EQ(HindranceMarks<DonutBoxMech>(boxes),
              MarksOf(boxes, WeightsAt<&BoardCellSavedFields::donutBoxHitCount>(boxes, {4, 2})));

    PlainRound stands(ElementLevelText(plain, {{"ice-cream", 82, R"({"stands":[{"p":)" + topLeft + R"(,"clrs":[1,2]}]})"}},
                                       {{MechId::ICE_CREAM, 0, 2}}));
    ASSERT_EQ(stands.LoadCode(), 0);
    EXPECT_EQ(HindranceMarks<IceCreamMech>(stands), MarksOf(stands, {1, 1, 0, 0}));
    // Two colours, two hits: the stand is now empty. The round is not settled afterwards, so the
    // stand is seen between its emptying and its removal, when it must give no marks at all, not
    // even ones of weight 0.
    HitCellOnce(stands, {4, 2}, HitStrength::Strong);
    HitCellOnce(stands, {4, 2}, HitStrength::Strong);
    EXPECT_TRUE(HindranceMarks<IceCreamMech>(stands).empty()) << "emptied, waiting for its removal";
}

} // namespace

} // namespace SquareObjectJetMarkTests
