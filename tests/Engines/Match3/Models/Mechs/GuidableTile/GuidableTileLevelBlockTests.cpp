/*
 * Checks how key and duck blocks of different versions give their start cells and the goals that
 * stand in for a missing goal block. Two tests drive importers directly, in a fixed order: create
 * one for a version, load its text, load the board area, then read cells and goals. The last test
 * loads a whole round from such a block and looks at the goal and key mechs that result.
 */
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3/Models/Mechs/GuidableTile/GuidableRoundKit.h"
#include "Engines/Match3/Models/Mechs/GuidableTile/Levels/IGuidableTileLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/GuidableTile/Levels/Importers/Json/GuidableTileMechBlockDataV36.h"
#include "Engines/Match3/Models/Mechs/GuidableTile/Levels/Importers/Json/GuidableTileMechBlockDataV44.h"
#include "Engines/Match3/Models/Mechs/GuidableTile/Levels/Importers/Json/GuidableTileMechBlockDataV55.h"
#include "Engines/Match3/Models/Mechs/Key/KeyMech.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Levels/IBlockImporter.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechDescriptor.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>

namespace GuidableTileLevelBlockTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::GridRect;
using LegacyGoal = GoalMechMissingBlockImporter::LegacyGoal;

class GuidableTileLevelBlockTest : public ::testing::Test {
protected:
    // Serves only to look up the mechs that create the importers; no round is loaded on it.
    M3 engine;
};

TEST_F(GuidableTileLevelBlockTest, EachVersionReadsItsStartListAndItsLegacyGoal)
{
    struct Case {
        int mechId;
        int version;
        const char* text;
        // Null: the importer provides no legacy goals at all.
        std::optional<std::vector<LegacyGoal>> goals;
        std::vector<GridCell> tiles;
    };
    // Indexes count along a board of 3 rows and 4 columns, so 5 is (1,1) and 4 is (1,0). The same
    // field can mean different things by version: goalId 1 gives a duck goal without allMode in
    // version 20 and with it in 31. In version 31 the key block reads its cells from keys and
    // ignores tiles, while the duck block does the reverse with ducks and tiles.
    const Case cases[] = {
        {MechId::KEY, 36, R"({"maxTotal":4,"maxOnBoard":2,"tiles":[0,5],"receivers":[11],"goalId":3})",
         std::vector<LegacyGoal>{{4, 0, false}}, {{0, 0}, {1, 1}}},
        {MechId::KEY, 36, R"({"maxTotal":4,"tiles":[0],"goalId":0})", std::vector<LegacyGoal>{}, {{0, 0}}},
        {MechId::KEY, 44, R"({"maxTotal":2,"tiles":[0,1],"goal":1})", std::vector<LegacyGoal>{{2, 0, true}},
         {{0, 0}, {0, 1}}},
        {MechId::KEY, 44, R"({"maxTotal":2,"tiles":[0],"goal":2})", std::vector<LegacyGoal>{}, {{0, 0}}},
        {MechId::KEY, 55, R"({"maxTotal":2,"tiles":[3],"goal":1,"goalId":1})", std::nullopt, {{0, 3}}},
        {MechId::KEY, 31, R"({"maxTotal":3,"keys":[1,2,3],"tiles":[9],"goalId":1})",
         std::vector<LegacyGoal>{{3, 0, true}}, {{0, 1}, {0, 2}, {0, 3}}},
        {MechId::DUCK, 20, R"({"maxTotal":3,"ducks":[4],"goalId":1})", std::vector<LegacyGoal>{{3, 0, false}},
         {{1, 0}}},
        {MechId::DUCK, 31, R"({"maxTotal":1,"ducks":[1],"tiles":[2],"goalId":1})",
         std::vector<LegacyGoal>{{1, 0, true}}, {{0, 2}}},
    };
    for (const Case& c : cases) {
        // Adds the block's text to any failure below, since all rows share the same checks.
        SCOPED_TRACE(c.text);
        const auto importer = engine.FindMechById(c.mechId)->CreateDataBlockImporter(c.version);
        ASSERT_NE(importer, nullptr);
        EXPECT_EQ(importer->RelatedMechId(), c.mechId);
        importer->LoadSourceJsonText(c.text);
        importer->LoadBoardArea(GridRect(0, 0, 3, 4));
        const auto& guidable = dynamic_cast<const IGuidableTileLevelMechImporter&>(*importer);
        EXPECT_EQ(guidable.EnumerateTilePoses(), c.tiles);
        // The result of the cast is itself under test: null means the importer offers no legacy
        // goals, which differs from offering an empty list. Version 55 gives null even with goal
        // and goalId in its text.
        const auto* provider = dynamic_cast<const GoalMechMissingBlockImporter::IGoalProvider*>(importer.get());
        ASSERT_EQ(provider != nullptr, c.goals.has_value());
        if (!provider)
            continue;
        const auto goals = provider->EnumerateLegacyGoals();
        // Must stop the test on a mismatch, because the loop below indexes both lists by the same
        // i.
        ASSERT_EQ(goals.size(), c.goals->size());
        for (std::size_t i = 0; i < goals.size(); ++i) {
            EXPECT_EQ(goals[i].count, (*c.goals)[i].count);
            EXPECT_EQ(goals[i].subId, 0);
            EXPECT_EQ(goals[i].allMode, (*c.goals)[i].allMode);
        }
    }

    // The legacy rune block declares the key goal only from goalId 2.
    const auto* key = engine.FindMechById(MechId::KEY);
    for (const auto& [goalId, goalCount] : {std::pair{1, 0u}, std::pair{2, 1u}}) {
        // Found by the block's name and version on the key mech, so a rune block ends up as key
        // tiles.
        const auto rune = key->TryCreateLegacyDataBlockImporter("mech:rune", 20);
        rune->LoadSourceJsonText(R"({"maxTotal":2,"runes":[{"p":0}],"goalId":)" + std::to_string(goalId) + "}");
        rune->LoadBoardArea(GridRect(0, 0, 3, 4));
        EXPECT_EQ(dynamic_cast<const IGuidableTileLevelMechImporter&>(*rune).EnumerateTilePoses().size(), 1u);
        EXPECT_EQ(dynamic_cast<const GoalMechMissingBlockImporter::IGoalProvider&>(*rune).EnumerateLegacyGoals().size(),
                  goalCount)
            << goalId;
    }
}

TEST_F(GuidableTileLevelBlockTest, MinimumVersionsAndCellsOutsideTheBoard)
{
    // One object reads both texts, so the second read has to replace the goal of the first. The
    // minimum follows the content: goal 0 asks for version 36 only, goal 2 for 44.
    GuidableTileMechBlockDataV44 v44;
    v44.ReadJsonText(R"({"goal":0})");
    EXPECT_EQ(v44.GetMinRequiredVersion(), 36);
    v44.ReadJsonText(R"({"goal":2})");
    EXPECT_EQ(v44.GetMinRequiredVersion(), 44);
    EXPECT_EQ(GuidableTileMechBlockDataV36().GetMinRequiredVersion(), 36);
    EXPECT_EQ(GuidableTileMechBlockDataV55().GetMinRequiredVersion(), 55);

    // The 12 cells have indexes 0 to 11, so 12 is the first past the end and -1 the last before
    // the start. One is tried as a tile, the other as a receiver.
    for (const char* text : {R"({"tiles":[12]})", R"({"receivers":[-1]})"}) {
        const auto importer = engine.FindMechById(MechId::KEY)->CreateDataBlockImporter(55);
        importer->LoadSourceJsonText(text);
        // Only the board area step is inside the try: the text itself loads, and the bad index is
        // found once the board's size is known. ADD_FAILURE lets the second text run as well.
        try {
            importer->LoadBoardArea(GridRect(0, 0, 3, 4));
            ADD_FAILURE() << text << " was accepted";
        } catch (const Norvellan::Match3Core::M3Exception& fault) {
            EXPECT_EQ(fault.Code(), 2) << text;
        }
    }
    // An unsupported version gives null instead of throwing; the duck mech, by contrast, does have
    // an importer for 20.
    EXPECT_EQ(engine.FindMechById(MechId::KEY)->CreateDataBlockImporter(20), nullptr);
}

// Without a goal block, a version 36 key block gives the round its key goal.
TEST_F(GuidableTileLevelBlockTest, AnOldKeyBlockStandsInForTheGoalBlock)
{
    PlainLevel plain;
    plain.withGoalBlock = false;
    GuidableBlock keys;
    // Replaces the kit's default of 55, a version that provides no legacy goals.
    keys.version = 36;
    keys.maxTotal = 2;
    keys.tiles = {{0, 1}};
    keys.receivers = {{4, 1}};
    std::string text = GuidableLevelText(plain, {keys}, {});
    // The kit's block has no goalId: mark the goal in it.
    const std::string marker = R"(\"maxTotal\":2)";
    // The block is JSON text inside a JSON string, hence the backslashes before the quotes in the
    // marker. If the kit wrote this field differently, find would return npos and replace would
    // throw.
    text.replace(text.find(marker), marker.size(), R"(\"goalId\":1,\"maxTotal\":2)");
    PlainRound round(text);
    ASSERT_EQ(round.LoadCode(), 0);
    const auto& goals = round.Mech<GoalMech>().RoundGoals();
    ASSERT_EQ(goals.size(), 1u);
    // The goal's total comes from the block's maxTotal of 2, not from the single tile on the
    // board.
    EXPECT_EQ(goals[0]->Progress.TotalCount, 2);
    auto& keyMech = round.Mech<KeyMech>();
    // The key mech must point at the round's own goal, not at a separate one with equal numbers.
    EXPECT_EQ(keyMech.MainGoal(), goals[0]);
    EXPECT_EQ(keyMech.ReceiverCells().size(), 1u);
    EXPECT_EQ(keyMech.Tiles().size(), 1u);
}

} // namespace

} // namespace GuidableTileLevelBlockTests
