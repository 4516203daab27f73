/*
 * Checks at load time that blankets and wallpapers do not cut through an object that spans two
 * cells. Each case writes a level with the same flower shelf and a cover of one or two columns,
 * loads it and compares the result code: zero when the shelf is wholly covered, a code specific to
 * the cover when half of it sticks out.
 */
#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/ReceiverRoundKit.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace CoverMultiCellObjectTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridRect;

// A flower shelf over (1,0) and (1,1) is one object on two cells: a cover
// must hold both or neither.
TEST(CoverMultiCellObjectTest, AnObjectStickingOutOfACoverFailsTheLoad)
{
    M3 engine;
    PlainLevel plain;
    // The shelf's two cells and the pot's cell at (6,0) are set apart from the striped tiles. The
    // pot lies well below the covers and plays no part in the outcome.
    plain.board = StripedBoard(8, 6, CellsOf({GridRect(1, 0, 1, 2)}, {{6, 0}}));
    const nlohmann::json shelf = {
        {"shelves", {{{"p1", CellIndex(plain, 1, 0)}, {"p2", CellIndex(plain, 1, 1)}, {"g", 0}}}},
        {"pots", {{{"p", CellIndex(plain, 6, 0)}, {"c", 6}}}}};
    const ElementBlock shelfBlock{"flower-pot", 55, shelf.dump()};
    // The cover starts at (0,0) and is two rows high. Two columns take in both (1,0) and (1,1);
    // one column holds (1,0) and leaves (1,1) outside.
    const auto rect = [&](int cols) {
        return nlohmann::json{{"p", CellIndex(plain, 0, 0)}, {"w", cols}, {"h", 2}};
    };
    struct Case {
        const char* cover;
        int cols;
        int code;
    };
    for (const Case& c : std::vector<Case>{{"blanket", 2, 0},
                                           {"blanket", 1, LevelLoadingResultCode::PARTIAL_MULTI_CELL_OBJECT_UNDER_BLANKET},
                                           {"wallpaper", 2, 0},
                                           {"wallpaper", 1,
                                            LevelLoadingResultCode::PARTIAL_MULTI_CELL_OBJECT_UNDER_WALLPAPER}}) {
        SCOPED_TRACE(std::string(c.cover) + " of " + std::to_string(c.cols) + " columns");
        const bool blanket = std::string(c.cover) == "blanket";
        const ElementBlock cover =
            blanket ? ElementBlock{"blanket", 55,
                                   nlohmann::json{{"blankets", {rect(c.cols)}},
                                                  {"buttons", {{{"p", CellIndex(plain, 0, 0)}, {"l", 1}}}}}
                                       .dump()}
                    : ElementBlock{"wallpaper", 75, nlohmann::json{{"wallpapers", {rect(c.cols)}}}.dump()};
        // The goals follow the cover in use, so that the valid cases can load with code 0 and a
        // failure points to the cover's shape. The wallpaper round gets a second goal tied to the
        // wallpaper mech.
        std::vector<GoalEntry> goals = {{blanket ? MechId::BLANKET : MechId::WALLPAPER, 0, 1}};
        if (!blanket)
            goals.push_back({MechId::SIMPLE_TILE, 1, 3, 0, MechId::WALLPAPER, 0});
        PlainRound round(ElementLevelText(plain, {shelfBlock, cover}, goals));
        EXPECT_EQ(round.LoadCode(), c.code);
    }
}

} // namespace

} // namespace CoverMultiCellObjectTests
