/*
 * Feeds small JSON texts to the level block importers of several tile mechs and checks what they
 * report: limits, probabilities, cells, colours, levels and the goals that older block versions
 * carried themselves. Import gets an importer for a mech and version from the engine, loads the
 * text and then the board area, and the tests cast the result to the mech's reader interface.
 * Block data classes are also read directly, to see the lowest version a text needs. Malformed
 * blocks must end in a fault with code 2.
 */
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Bubble/Levels/IBubbleLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Bubble/Levels/Importers/Json/BubbleMechBlockData.h"
#include "Engines/Match3/Models/Mechs/Coin/Levels/ICoinLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Kite/Levels/IKiteLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/LevelledTile/Levels/ILevelledTileLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/LevelledTile/Levels/Importers/Json/LevelledTileBlockData.h"
#include "Engines/Match3/Models/Mechs/Lollipop/Levels/ILollipopLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Lollipop/Levels/Importers/Json/LollipopMechBlockData.h"
#include "Engines/Match3/Models/Mechs/NestingCat/Levels/INestingCatLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBlockImporter.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechDescriptor.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>

#include <optional>

namespace TileElementLevelBlockTests {

namespace {

using namespace Norvellan::Match3;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::GridRect;
using LegacyGoal = GoalMechMissingBlockImporter::LegacyGoal;

// The level blocks of bubbles, lollipops, kites, nesting cats and coins, on a 3 x 4 area.
class TileElementLevelBlockTest : public ::testing::Test {
protected:
    // Cells in the texts are indexes counted row by row on this area, so index = row * 4 + column:
    // 5 is (1,1), 8 is (2,0) and 11, the last, is (2,3). The id must belong to a mech the engine
    // knows.
    std::unique_ptr<Norvellan::Match3Core::IBlockImporter> Import(int mechId, int version, const std::string& text)
    {
        auto importer = engine.FindMechById(mechId)->CreateDataBlockImporter(version);
        // A missing importer throws a different type from M3Exception, so the test of refused
        // blocks cannot mistake an unsupported version for a refusal with code 2.
        if (!importer)
            throw std::runtime_error("no importer");
        importer->LoadSourceJsonText(text);
        importer->LoadBoardArea(GridRect(0, 0, 3, 4));
        return importer;
    }

    // The legacy goals, or none when the importer provides none at all.
    static std::optional<std::vector<LegacyGoal>> LegacyGoals(const Norvellan::Match3Core::IBlockImporter& importer)
    {
        // The goal provider is a separate interface that an importer may or may not implement.
        // Casting a pointer gives null when it does not, where casting a reference would throw.
        const auto* provider = dynamic_cast<const GoalMechMissingBlockImporter::IGoalProvider*>(&importer);
        if (!provider)
            return std::nullopt;
        // The result holds its own list, so it stays valid after a temporary importer is
        // destroyed.
        return provider->EnumerateLegacyGoals();
    }

    static void ExpectGoals(const std::optional<std::vector<LegacyGoal>>& actual,
                            const std::optional<std::vector<LegacyGoal>>& expected)
    {
        // Having no provider and having a provider with an empty list are different results; this
        // check keeps them apart before any goal is compared.
        ASSERT_EQ(actual.has_value(), expected.has_value());
        if (!actual)
            return;
        // The sizes must agree before the loop, which indexes both lists with the same i.
        ASSERT_EQ(actual->size(), expected->size());
        for (std::size_t i = 0; i < actual->size(); ++i) {
            EXPECT_EQ((*actual)[i].count, (*expected)[i].count);
            // The sub id is checked against 0 itself, whatever the expected goal says.
            EXPECT_EQ((*actual)[i].subId, 0);
            EXPECT_EQ((*actual)[i].allMode, (*expected)[i].allMode);
        }
    }

    M3 engine;
};

TEST_F(TileElementLevelBlockTest, BubbleVersionsReadTheirProbabilityAndLegacyGoal)
{
    struct Case {
        int version;
        const char* text;
        float probability;
        // No value means the version provides no goals at all; an empty list means it could, but
        // the level sets none.
        std::optional<std::vector<LegacyGoal>> goals;
    };
    // The goal's count is maxTotal, and its all mode depends on whether the placed bubbles already
    // make up that total: 2 placed of 2 gives {2, 0, true}, 2 placed of 4 gives {4, 0, false}. The
    // switch is goalId in version 20 and goal in 44 and 50, where 1 sets the goal; goalId 0 and
    // goal 2 set none.
    const Case cases[] = {
        {20, R"({"maxTotal":2,"maxOnBoard":1,"genProb":0.25,"bubbles":[0,5],"goalId":1})", 0.25f,
         std::vector<LegacyGoal>{{2, 0, true}}},
        {20, R"({"maxTotal":4,"genProb":0.25,"bubbles":[0,5],"goalId":0})", 0.25f, std::vector<LegacyGoal>{}},
        {44, R"({"maxTotal":4,"genProb":0.5,"bubbles":[0,5],"goal":1})", 0.5f, std::vector<LegacyGoal>{{4, 0, false}}},
        {44, R"({"maxTotal":4,"bubbles":[0,5],"goal":2})", 0.0f, std::vector<LegacyGoal>{}},
        {50, R"({"maxTotal":2,"genProb":0.5,"bubbles":[0,5],"goal":1})", 0.0f, std::vector<LegacyGoal>{{2, 0, true}}},
        {55, R"({"maxTotal":2,"genProb":0.5,"bubbles":[0,5],"goal":1,"goalId":1})", 0.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto importer = Import(MechId::BUBBLE, c.version, c.text);
        const auto& bubbles = dynamic_cast<const IBubbleLevelMechImporter&>(*importer);
        // Versions 20 and 44 read genProb, with 0 when it is absent, while 50 and 55 report 0
        // though the text has the key. Exact comparison works because 0.25 and 0.5 have exact
        // binary forms.
        EXPECT_EQ(bubbles.GetGlobalBubbleGenerationProbability(), c.probability);
        EXPECT_EQ(bubbles.EnumerateBubblePoses(), (std::vector<GridCell>{{0, 0}, {1, 1}}));
        ExpectGoals(LegacyGoals(*importer), c.goals);
    }
    // One block object is read twice, and the second text's answer replaces the first. Without a
    // goal the data still fits version 20; a goal of 1 can only be kept from 44 on.
    BubbleMechBlockDataV44 v44;
    v44.ReadJsonText(R"({"goal":0})");
    EXPECT_EQ(v44.GetMinRequiredVersion(), 20);
    v44.ReadJsonText(R"({"goal":1})");
    EXPECT_EQ(v44.GetMinRequiredVersion(), 44);
}

TEST_F(TileElementLevelBlockTest, LollipopColourCodesAndLegacyGoals)
{
    // A colour code is split into two fields, a flag for being coloured and an optional fixed
    // colour, so code that reads lollipops must check both: a missing ColorId does not by itself
    // mean grey.
    const auto importer = Import(MechId::LOLLIPOP, 55, R"({"maxTotal":6,"maxOnBoard":2,"lollipops":[
        {"p":0,"c":-1},{"p":1,"c":0},{"p":2,"c":4},{"p":3}]})");
    const auto& reader = dynamic_cast<const ILollipopLevelMechImporter&>(*importer);
    EXPECT_EQ(reader.GetMaxTotalLollipopCount(), 6);
    EXPECT_EQ(reader.GetMaxOnBoardLollipopCount(), 2);
    const auto lollipops = reader.EnumerateLollipops();
    ASSERT_EQ(lollipops.size(), 4u);
    EXPECT_FALSE(lollipops[0].IsColorized) << "-1 is grey";
    EXPECT_TRUE(lollipops[1].IsColorized) << "0 is coloured by the painter";
    EXPECT_FALSE(lollipops[1].ColorId.has_value());
    EXPECT_EQ(lollipops[2].ColorId, 4);
    EXPECT_TRUE(lollipops[3].IsColorized) << "an absent colour reads 0";
    EXPECT_EQ(lollipops[2].Pos, (GridCell{0, 2}));
    ExpectGoals(LegacyGoals(*importer), std::nullopt);

    // With isGoalAll the count is the number of lollipops placed, 2, and goalCount 5 is ignored.
    ExpectGoals(LegacyGoals(*Import(MechId::LOLLIPOP, 35,
                                    R"({"goalCount":5,"lollipops":[{"p":0},{"p":1}],"goalId":1,"isGoalAll":true})")),
                std::vector<LegacyGoal>{{2, 0, true}});
    // Without the all flag goalCount is taken as it stands, so the goal is 5 though the level
    // places a single lollipop.
    ExpectGoals(LegacyGoals(*Import(MechId::LOLLIPOP, 44, R"({"goalCount":5,"lollipops":[{"p":0}],"goal":1})")),
                std::vector<LegacyGoal>{{5, 0, false}});
    ExpectGoals(LegacyGoals(*Import(MechId::LOLLIPOP, 44, R"({"goalCount":5,"goal":0})")), std::vector<LegacyGoal>{});
    LollipopMechBlockDataV44 v44;
    v44.ReadJsonText(R"({"goal":0})");
    EXPECT_EQ(v44.GetMinRequiredVersion(), 35);
    v44.ReadJsonText(R"({"goal":1})");
    EXPECT_EQ(v44.GetMinRequiredVersion(), 44);
}

TEST_F(TileElementLevelBlockTest, KiteCatAndCoinBlocks)
{
    // The generator cells use the same indexes as the kites: 8 becomes (2,0) and 11 becomes (2,3).
    const auto kites = Import(MechId::KITE, 62, R"({"maxOnBoard":3,"kites":[{"p":4,"c":2},{"p":5,"c":0}],
        "generators":{"pos":[8,11],"prob":0.75}})");
    const auto& kiteReader = dynamic_cast<const IKiteLevelMechImporter&>(*kites);
    EXPECT_EQ(kiteReader.GetMaxOnBoardKiteCount(), 3);
    EXPECT_EQ(kiteReader.GetGenerationProbability(), 0.75f);
    EXPECT_EQ(kiteReader.EnumerateGeneratorPoses(), (std::vector<GridCell>{{2, 0}, {2, 3}}));
    const auto kiteList = kiteReader.EnumerateKites();
    ASSERT_EQ(kiteList.size(), 2u);
    EXPECT_EQ(kiteList[0].ColorId, 2);
    EXPECT_FALSE(kiteList[1].ColorId.has_value()) << "below 1: the painter colours it";
    ExpectGoals(LegacyGoals(*kites), std::nullopt);

    const auto cats = Import(MechId::NESTING_CAT, 77, R"({"cats":[{"p":6,"clrs":[0,3,5]}]})");
    const auto catList = dynamic_cast<const INestingCatLevelMechImporter&>(*cats).EnumerateCats();
    ASSERT_EQ(catList.size(), 1u);
    EXPECT_EQ(catList[0].Pos, (GridCell{1, 2}));
    // A 0 keeps its place in the list as an entry without colour; dropping it would shift the
    // colours that follow.
    EXPECT_EQ(catList[0].ColorIds, (std::vector<std::optional<int>>{std::nullopt, 3, 5}));

    const auto coins = Import(MechId::COIN, 76, R"({"maxOnBoard":3,"coins":[1,11]})");
    const auto& coinReader = dynamic_cast<const ICoinLevelMechImporter&>(*coins);
    EXPECT_EQ(coinReader.GetMaxOnBoardCoinCount(), 3);
    EXPECT_EQ(coinReader.EnumerateCoinPoses(), (std::vector<GridCell>{{0, 1}, {2, 3}}));
    ExpectGoals(LegacyGoals(*coins), std::nullopt);
    // Of the versions tried, only 76 has a coin importer; even its neighbours 75 and 77 give null.
    // The mech is asked directly because Import would throw on that null.
    for (const int version : {20, 55, 75, 77})
        EXPECT_EQ(engine.FindMechById(MechId::COIN)->CreateDataBlockImporter(version), nullptr) << version;
}

TEST_F(TileElementLevelBlockTest, LevelledTileBlocksAndTheirLegacyGoals)
{
    // Coconuts go through the reader interface shared by the levelled tiles, which reports a cell
    // and a level for each item.
    const auto coconuts = Import(MechId::COCONUT, 84, R"({"maxTotal":6,"maxOnBoard":2,"coconuts":[{"p":1,"l":3},{"p":11,"l":1}]})");
    const auto& reader = dynamic_cast<const ILevelledTileLevelMechImporter&>(*coconuts);
    EXPECT_EQ(reader.GetMaxTotalCount(), 6);
    EXPECT_EQ(reader.GetMaxOnBoardCount(), 2);
    const auto items = reader.EnumerateItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Pos, (GridCell{0, 1}));
    EXPECT_EQ(items[0].Level, 3);
    EXPECT_EQ(items[1].Pos, (GridCell{2, 3}));
    // The text has no altMode key, and the mode then reads as off.
    EXPECT_FALSE(reader.GetAltModeEnabled());
    ExpectGoals(LegacyGoals(*coconuts), std::nullopt);
    EXPECT_TRUE(dynamic_cast<const ILevelledTileLevelMechImporter&>(
                    *Import(MechId::FILM_REEL, 73, R"({"altMode":1})")).GetAltModeEnabled());

    // Seven cookies whose levels add up to 8, so an expected goal of 7 shows that tiles are
    // counted, not levels.
    const std::string sevenCookies = R"("cookies":[{"p":0,"l":1},{"p":1,"l":1},{"p":2,"l":1},{"p":3,"l":1},
        {"p":4,"l":1},{"p":5,"l":1},{"p":6,"l":2}])";
    // Six reels, so a goal for all of them is 6 and cannot be confused with the 4 given as "c" in
    // the cases below.
    const std::string sixReels = R"("reels":[{"p":0,"l":1},{"p":1,"l":1},{"p":2,"l":1},{"p":3,"l":1},{"p":4,"l":1},{"p":5,"l":1}])";
    struct Case {
        int mechId;
        int version;
        std::string text;
        std::optional<std::vector<LegacyGoal>> goals;
    };
    // Each version settles the all mode in its own way. Cookie version 28 has a flag, which
    // replaces goalCount 5 with the 7 placed. Version 20 shows it by the numbers: goalCount 7
    // equals the cookies placed and gives all mode, 5 does not. Version 44 takes goalCount 5 as it
    // is. Film reels in version 54 choose by "m": 2 uses the count in "c", 1 means all six, 0 sets
    // no goal.
    const Case cases[] = {
        {MechId::COOKIE, 28, "{\"goalId\":1,\"isGoalAll\":true,\"goalCount\":5," + sevenCookies + "}",
         std::vector<LegacyGoal>{{7, 0, true}}},
        {MechId::COOKIE, 28, "{\"goalId\":0,\"isGoalAll\":true,\"goalCount\":5," + sevenCookies + "}",
         std::vector<LegacyGoal>{}},
        {MechId::COOKIE, 20, "{\"goalId\":2,\"goalCount\":7," + sevenCookies + "}", std::vector<LegacyGoal>{{7, 0, true}}},
        {MechId::COOKIE, 20, "{\"goalId\":2,\"goalCount\":5," + sevenCookies + "}", std::vector<LegacyGoal>{{5, 0, false}}},
        {MechId::COOKIE, 44, "{\"goal\":1,\"goalCount\":5," + sevenCookies + "}", std::vector<LegacyGoal>{{5, 0, false}}},
        {MechId::COOKIE, 44, "{\"goal\":2,\"goalCount\":5," + sevenCookies + "}", std::vector<LegacyGoal>{}},
        {MechId::COOKIE, 55, "{\"goalId\":1,\"goalCount\":5," + sevenCookies + "}", std::nullopt},
        {MechId::FILM_REEL, 54, "{\"goal\":{\"m\":2,\"c\":4}," + sixReels + "}", std::vector<LegacyGoal>{{4, 0, false}}},
        {MechId::FILM_REEL, 54, "{\"goal\":{\"m\":1,\"c\":4}," + sixReels + "}", std::vector<LegacyGoal>{{6, 0, true}}},
        {MechId::FILM_REEL, 54, "{\"goal\":{\"m\":0,\"c\":4}," + sixReels + "}", std::vector<LegacyGoal>{}},
        {MechId::FILM_REEL, 55, "{" + sixReels + "}", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ExpectGoals(LegacyGoals(*Import(c.mechId, c.version, c.text)), c.goals);
    }

    // The required version rises only as far as the content needs: 20 with no goal, 28 once
    // isGoalAll is set even though the goal is 0, and 44 for a goal of 1.
    CookieMechBlockDataV44 v44;
    v44.ReadJsonText(R"({"goal":0})");
    EXPECT_EQ(v44.GetMinRequiredVersion(), 20);
    v44.ReadJsonText(R"({"goal":0,"isGoalAll":true})");
    EXPECT_EQ(v44.GetMinRequiredVersion(), 28);
    v44.ReadJsonText(R"({"goal":1})");
    EXPECT_EQ(v44.GetMinRequiredVersion(), 44);
    // Film reels follow the same rule: a block with altMode off still fits version 55, and only
    // switching it on requires 73.
    FilmReelMechBlockDataV73 v73;
    v73.ReadJsonText(R"({"altMode":0})");
    EXPECT_EQ(v73.GetMinRequiredVersion(), 55);
    v73.ReadJsonText(R"({"altMode":1})");
    EXPECT_EQ(v73.GetMinRequiredVersion(), 73);
}

TEST_F(TileElementLevelBlockTest, BadCellsColoursAndLevelsAreRefusedWithCodeTwo)
{
    struct Case {
        int mechId;
        int version;
        const char* text;
    };
    // Index 12 is the first past the 3 x 4 area and -1 lies before it. Limits belong to each mech:
    // level 3 is accepted for a coconut but refused for a cookie, and -1 is a valid lollipop
    // colour but not a cat's. A cat needs at least one colour, so a missing list and an empty one
    // are both refused. In the coin row a good cell comes before the bad one, so checking the
    // first entry alone is not enough.
    const Case cases[] = {
        {MechId::BUBBLE, 55, R"({"bubbles":[12]})"},
        {MechId::BUBBLE, 20, R"({"bubbles":[-1]})"},
        {MechId::LOLLIPOP, 35, R"({"lollipops":[{"p":12}]})"},
        {MechId::LOLLIPOP, 55, R"({"lollipops":[{"p":0,"c":7}]})"},
        {MechId::KITE, 62, R"({"kites":[{"p":0,"c":7}]})"},
        {MechId::KITE, 62, R"({"generators":{"pos":[12]}})"},
        {MechId::KITE, 62, R"({"kites":[{"p":40}]})"},
        {MechId::NESTING_CAT, 77, R"({"cats":[{"p":0}]})"},
        {MechId::NESTING_CAT, 77, R"({"cats":[{"p":0,"clrs":[]}]})"},
        {MechId::NESTING_CAT, 77, R"({"cats":[{"p":0,"clrs":[1,7]}]})"},
        {MechId::NESTING_CAT, 77, R"({"cats":[{"p":0,"clrs":[-1]}]})"},
        {MechId::NESTING_CAT, 77, R"({"cats":[{"p":12,"clrs":[1]}]})"},
        {MechId::COIN, 76, R"({"coins":[0,12]})"},
        {MechId::COIN, 76, R"({"coins":[-1]})"},
        {MechId::COOKIE, 55, R"({"cookies":[{"p":12,"l":1}]})"},
        {MechId::COOKIE, 55, R"({"cookies":[{"p":0,"l":3}]})"},
        {MechId::COFFEE, 70, R"({"cups":[{"p":0}]})"},
        {MechId::FILM_REEL, 73, R"({"reels":[{"p":0,"l":4}]})"},
        {MechId::BOBBIN, 79, R"({"bobbins":[{"p":0,"l":5,"c":1}]})"},
        {MechId::BOBBIN, 79, R"({"bobbins":[{"p":0,"l":0,"c":1}]})"},
        {MechId::BOBBIN, 79, R"({"bobbins":[{"p":0,"l":2,"c":7}]})"},
        {MechId::JELLY, 64, R"({"jellies":[{"p":0,"l":3,"c":1}]})"},
        {MechId::JELLY, 64, R"({"jellies":[{"p":12,"l":1,"c":1}]})"},
        {MechId::SNOW_GLOBE, 83, R"({"globes":[{"p":0,"l":4,"v":1}]})"},
        {MechId::SNOW_GLOBE, 83, R"({"globes":[{"p":0,"l":1,"v":4}]})"},
        {MechId::SNOW_GLOBE, 83, R"({"globes":[{"p":12,"l":1,"v":1}]})"},
        {MechId::CASKET, 58, R"({"caskets":[{"p":0,"l":4,"r":0}]})"},
        {MechId::CASKET, 58, R"({"caskets":[{"p":0,"l":1,"r":3}]})"},
        {MechId::CASKET, 58, R"({"caskets":[{"p":12,"l":1,"r":1}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            // The fault may come from loading the text or from applying the area; both happen
            // inside Import, and the test accepts either.
            Import(c.mechId, c.version, c.text);
            // Records the failure without leaving the test, so the remaining cases still run; the
            // trace shows which text was accepted.
            ADD_FAILURE() << "accepted";
        } catch (const Norvellan::Match3Core::M3Exception& fault) {
            // Only the code is compared, so the messages can differ from mech to mech.
            EXPECT_EQ(fault.Code(), 2);
        }
    }
}

} // namespace

} // namespace TileElementLevelBlockTests
