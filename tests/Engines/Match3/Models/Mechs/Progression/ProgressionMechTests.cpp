/*
 * Checks how a level's page list is read from JSON blocks of three versions and how a loaded round
 * then reports its pages. The first test feeds the importers directly; the others turn a
 * PlainLevel into level text, load it and ask the round's ProgressionMech. A page covers 9 rows
 * and 11 columns from its corner, and only the part of it on the board is played. A page list that
 * cannot be used must fail with an M3Exception during loading.
 */
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Progression/Levels/Importers/Json/ProgressionLegacyBlockImporterV20.h"
#include "Engines/Match3/Models/Mechs/Progression/Levels/Importers/Json/ProgressionLegacyBlockImporterV23.h"
#include "Engines/Match3/Models/Mechs/Progression/Levels/Importers/Json/ProgressionMechBlockImporterV31.h"
#include "Engines/Match3/Models/Mechs/Progression/Levels/ProgressionLevelMech.h"
#include "Engines/Match3/Models/Mechs/Progression/ProgressionMech.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/PlainRoundKit.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>

namespace ProgressionMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridRect;
using Norvellan::Match3Core::M3Exception;

class ProgressionMechTest : public ::testing::Test {
protected:
    // gtest makes a new fixture for each test, so tests share no engine, and it outlives the
    // rounds created in the test body.
    M3 engine;
};

TEST_F(ProgressionMechTest, BlockVersionsGiveThePagesAndTheSingleFlag)
{
    ProgressionMechBlockImporterV31 v31;
    // The flag is read from the block, not worked out: it is set although there are two pages.
    v31.LoadSourceJsonText(R"({"single":1,"pages":[{"row":0,"col":0},{"row":9,"col":2}]})");
    EXPECT_EQ(v31.GetPages(), (std::vector<GridRect>{{0, 0, 9, 11}, {9, 2, 9, 11}}));
    EXPECT_TRUE(v31.GetIsSingleMode());
    EXPECT_EQ(v31.RelatedMechId(), MechId::PROGRESSION);

    ProgressionLegacyBlockImporterV23 v23;
    v23.LoadSourceJsonText(R"({"pages":[{"row":3,"col":1}]})");
    EXPECT_EQ(v23.GetPages(), (std::vector<GridRect>{{3, 1, 9, 11}}));
    EXPECT_TRUE(v23.GetIsSingleMode());
    // With no flag in the text it follows the page count: one page gave true, two give false. The
    // second load must replace the first one's result.
    v23.LoadSourceJsonText(R"({"pages":[{"row":0,"col":0},{"row":9,"col":0}]})");
    EXPECT_FALSE(v23.GetIsSingleMode());

    ProgressionLegacyBlockImporterV20 v20;
    // This version needs no page list and gives the default page, but the text must still be a
    // JSON object.
    v20.LoadSourceJsonText("{}");
    EXPECT_EQ(v20.GetPages(), (std::vector<GridRect>{{0, 0, 9, 11}}));
    EXPECT_TRUE(v20.GetIsSingleMode());
    EXPECT_ANY_THROW(v20.LoadSourceJsonText("[]"));
}

TEST_F(ProgressionMechTest, ARoundPlaysTheFirstPageClippedToTheBoard)
{
    PlainLevel plain;
    plain.board = {"....", "....", "...."};
    plain.progressionData = R"({"single":0,"pages":[{"row":0,"col":0},{"row":1,"col":0}]})";
    PlainRound round(PlainLevelText(plain));
    ASSERT_EQ(round.LoadCode(), 0);
    auto& progression = round.Mech<ProgressionMech>();
    EXPECT_EQ(progression.PageCount(), 2);
    EXPECT_EQ(progression.CurrentPageIndex(), 0);
    EXPECT_EQ(progression.CurrentPageArea(), GridRect(0, 0, 9, 11));
    EXPECT_EQ(progression.NextPageArea(), GridRect(1, 0, 9, 11));
    // The 9 x 11 page is cut to the 3 x 4 board, which leaves 3 * 4 = 12 active cells.
    EXPECT_EQ(progression.CurrentBoardArea(), GridRect(0, 0, 3, 4));
    auto& api = dynamic_cast<MechApi&>(round.Round().GetBaseMechApi());
    EXPECT_EQ(api.ActivePageEnabledBoardCells().Count(), 12);

    auto state = progression.CreateState();
    progression.SaveState(*state);
    progression.LoadState(*state);
    EXPECT_EQ(progression.CurrentPageIndex(), 0);
}

TEST_F(ProgressionMechTest, OnThePageOfASinglePageLevelTheNextPageIsTheSame)
{
    PlainLevel plain;
    PlainRound round(PlainLevelText(plain));
    ASSERT_EQ(round.LoadCode(), 0);
    auto& progression = round.Mech<ProgressionMech>();
    EXPECT_EQ(progression.NextPageArea(), progression.CurrentPageArea());
    EXPECT_EQ(ProgressionMech::GetDefaultPageRect(), GridRect(0, 0, 9, 11));
}

TEST_F(ProgressionMechTest, LevelsWithoutAUsablePageDoNotLoad)
{
    PlainLevel plain;
    for (const char* data : {R"({"pages":[]})", R"({"pages":[{"row":40,"col":40}]})"}) {
        plain.progressionData = data;
        EXPECT_THROW(PlainRound{PlainLevelText(plain)}, M3Exception) << data;
    }
    // A version 20 block under the mech's own name is refused like any
    // version the descriptor does not read.
    const std::string text = PlainLevelText(plain);
    std::string legacy = text;
    // If the text did not hold this version, find would give npos and replace would throw
    // out_of_range, so the test cannot pass on an unchanged block.
    legacy.replace(legacy.find(R"("reqVer":31)"), std::string(R"("reqVer":31)").size(), R"("reqVer":20)");
    EXPECT_THROW(Norvellan::Match3Core::LevelImporterFactory::CreateImporterFromJsonText(legacy, "p.json", 0), M3Exception);
}

} // namespace

} // namespace ProgressionMechTests
