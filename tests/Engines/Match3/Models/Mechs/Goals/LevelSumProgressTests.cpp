// Elements whose round goal counts every one of them report a level-exact
// progress: the sum of their levels from the level file. A sum past an int
// keeps the goal's own count.

#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Box/BoxMech.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/Gift/GiftMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/LollipopBox/LollipopBoxMech.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace LevelSumProgressTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;

// One element kind: its block, the goal over both of its elements and the
// mech that reports the progress.
struct Kind {
    const char* name;
    // Takes the levels of both elements and returns the blocks to add, so a table row can bring
    // one block or, as the lollipop boxes do, two.
    std::vector<ElementBlock> (*blocks)(const PlainLevel& plain, int first, int second);
    GoalEntry goal;
    IGoalProvideMech& (*mech)(PlainRound& round);
};

constexpr std::pair<int, int> FIRST = {0, 0};
constexpr std::pair<int, int> SECOND = {3, 3};

nlohmann::json Record(const PlainLevel& plain, std::pair<int, int> cell, int level)
{
    // Both inner lists are a string and a value, so nlohmann reads the outer braces as an object
    // holding the cell's index and its level.
    return {{"p", CellIndex(plain, cell.first, cell.second)}, {"l", level}};
}

std::vector<ElementBlock> Boxes(const PlainLevel& plain, int first, int second)
{
    // The two records are objects, not string-value pairs, so the braces make an array of two.
    const nlohmann::json boxes = {Record(plain, FIRST, first), Record(plain, SECOND, second)};
    return {{"box", 55, nlohmann::json{{"boxes", boxes}}.dump()}};
}

std::vector<ElementBlock> Gifts(const PlainLevel& plain, int first, int second)
{
    nlohmann::json gifts = {Record(plain, FIRST, first), Record(plain, SECOND, second)};
    for (nlohmann::json& gift : gifts)
        gift["f"] = 1;
    return {{"gift", 55, nlohmann::json{{"gifts", gifts}}.dump()}};
}

std::vector<ElementBlock> LollipopBoxes(const PlainLevel& plain, int first, int second)
{
    nlohmann::json boxes = {Record(plain, FIRST, first), Record(plain, SECOND, second)};
    for (nlohmann::json& box : boxes) {
        box["ic"] = {1, 2, 3};
        // Written as array() because a default json value is null, which would dump as null
        // instead of [].
        box["pcl"] = nlohmann::json::array();
    }
    return {{"lollipop-box", 55, nlohmann::json{{"boxes", boxes}}.dump()}, {"lollipop", 55, "{}"}};
}

template <typename TMech>
IGoalProvideMech& MechOf(PlainRound& round)
{
    // The upcast to IGoalProvideMech gives each instantiation the same signature, so they all fit
    // Kind's single pointer type.
    return round.Mech<TMech>();
}

// The 2 in each goal counts elements, not levels: with levels 2 and 3 the goal itself counts to 2
// while the exact progress totals 5.
const Kind KINDS[] = {
    {"boxes", Boxes, {MechId::BOX, 0, 2}, MechOf<BoxMech>},
    {"gifts", Gifts, {MechId::GIFT, 0, 2}, MechOf<GiftMech>},
    {"lollipop boxes", LollipopBoxes, {MechId::LOLLIPOP_BOX, 0, 2, 1}, MechOf<LollipopBoxMech>},
};

TEST(LevelSumProgressTest, LevelExactProgressOnlyWhileTheLevelsFitAnInt)
{
    M3 engine;
    for (const Kind& kind : KINDS)
        for (const auto& c : TWO_LEVELS_TOTALS) {
            SCOPED_TRACE(std::string(kind.name) + ": " + std::to_string(c.first) + " + " + std::to_string(c.second));
            PlainLevel plain;
            plain.board = StripedBoard(5, 5, {FIRST, SECOND});
            PlainRound round(ElementLevelText(plain, kind.blocks(plain, c.first, c.second), {kind.goal}));
            // A failed ASSERT leaves the whole test, so the kinds and pairs after it are not
            // tried.
            ASSERT_EQ(round.LoadCode(), 0);
            const auto progress = kind.mech(round).GetAccurateRoundGoalProgress(0);
            // Progress must be present even when the sum does not fit an int; it then carries the
            // goal's count of 2. The check also guards the dereference below.
            ASSERT_TRUE(progress.has_value());
            EXPECT_EQ(progress->TotalCount, c.total);
        }
}

} // namespace

} // namespace LevelSumProgressTests
