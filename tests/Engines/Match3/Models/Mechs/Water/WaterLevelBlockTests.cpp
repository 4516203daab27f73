/*
 * Checks how the water block of a level is read in its versions 20, 21, 44, 52 and 55. Each text
 * goes through the importer the water mech creates for that version, which gets the JSON first and
 * the board area second, and the result is read through the water importer interface. Older
 * versions also carry a goal of their own, offered through a separate goal provider interface.
 * Further tests cover the lowest version that can hold given data, and the errors for bad data,
 * both from the importer alone and from a whole level load.
 */
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Water/Levels/IWaterLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Water/Levels/Importers/Json/WaterMechBlockData.h"
#include "Engines/Match3Core/Models/Levels/IBlockImporter.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechDescriptor.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace WaterLevelBlockTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::GridDir;
using Norvellan::Match3Core::GridRect;
using Norvellan::Match3Core::M3Exception;
using LegacyGoal = GoalMechMissingBlockImporter::LegacyGoal;
using ::testing::HasSubstr;

// The water blocks of every version, on a 3 x 4 area.
class WaterLevelBlockTest : public ::testing::Test {
protected:
    // Needs a version the mech knows: for an unknown one no importer is created, and the
    // runtime_error thrown then is not caught by the handlers for M3Exception. Errors in the data
    // come out of the two load calls. The area turns cell indexes into positions, row by row with
    // 4 columns.
    std::unique_ptr<Norvellan::Match3Core::IBlockImporter> Import(int version, const std::string& text)
    {
        auto importer = engine.FindMechById(MechId::WATER)->CreateDataBlockImporter(version);
        if (!importer)
            throw std::runtime_error("no importer");
        importer->LoadSourceJsonText(text);
        importer->LoadBoardArea(GridRect(0, 0, 3, 4));
        return importer;
    }

    // The legacy goals as (subId, allMode) pairs (their counts come from the
    // board), or none when the importer provides none at all.
    static std::optional<std::vector<std::pair<int, bool>>> LegacyGoals(
        const Norvellan::Match3Core::IBlockImporter& importer)
    {
        // A version without legacy goals does not implement the provider interface at all. That
        // gives nullopt, which differs from the empty list of a provider whose block declares no
        // goal.
        const auto* provider = dynamic_cast<const GoalMechMissingBlockImporter::IGoalProvider*>(&importer);
        if (!provider)
            return std::nullopt;
        std::vector<std::pair<int, bool>> goals;
        for (const LegacyGoal& goal : provider->EnumerateLegacyGoals()) {
            EXPECT_EQ(goal.count, 0);
            goals.emplace_back(goal.subId, goal.allMode);
        }
        return goals;
    }

    M3 engine;
};

TEST_F(WaterLevelBlockTest, EachVersionReadsItsTileDirectionsAndLegacyGoal)
{
    using Goals = std::optional<std::vector<std::pair<int, bool>>>;
    // An empty list, not nullopt: the importer is a goal provider but has nothing to offer. The
    // pairs below hold the direction id, 4 for up and 2 for down.
    const std::vector<std::pair<int, bool>> none;
    const std::vector<std::pair<int, bool>> up = {{4, true}};
    const std::vector<std::pair<int, bool>> down = {{2, true}};
    struct Case {
        int version;
        const char* text;
        std::vector<GridDir> dirs;
        int maxSponges;
        Goals goals;
    };
    // The same number means different things by version. A "d" of 2 is ignored in 20, makes a
    // sponge in 44 and is the direction id for down in 52. A goal direction of 1 means down in 44,
    // where 52 writes 2.
    const Case cases[] = {
        // Version 20: cans only, a "d" is not read and sponges are not counted.
        {20, R"({"maxCansOnBoard":2,"maxSpongesOnBoard":3,"cans":[{"p":1,"c":2,"d":2}],"row":2,"goalId":3})",
         {GridDir::UP}, 0, up},
        {20, R"({"cans":[{"p":1}],"goalId":0})", {GridDir::UP}, 0, none},
        // Versions 21 and 44: d 0 a can, anything else a sponge.
        {21, R"({"maxSpongesOnBoard":3,"tiles":[{"p":1,"d":0},{"p":2,"d":1},{"p":3,"d":4}],"goalId":1,"goalDir":0})",
         {GridDir::UP, GridDir::DOWN, GridDir::DOWN}, 3, up},
        {21, R"({"goalId":1,"goalDir":7})", {}, 0, down},
        {44, R"({"tiles":[{"p":1,"d":0},{"p":2,"d":2}],"goal":1,"goalDir":1})", {GridDir::UP, GridDir::DOWN}, 0, down},
        {44, R"({"goal":2,"goalDir":1})", {}, 0, none},
        // Versions 52 and 55: d is a direction id.
        {52, R"({"tiles":[{"p":1,"d":4},{"p":2,"d":2}],"goal":1,"goalDir":2})", {GridDir::UP, GridDir::DOWN}, 0, down},
        {52, R"({"goal":0,"goalDir":4})", {}, 0, none},
        {55, R"({"maxSpongesOnBoard":1,"tiles":[{"p":1,"d":2},{"p":2,"d":4}],"goal":1,"goalDir":4})",
         {GridDir::DOWN, GridDir::UP}, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "v" << c.version << " " << c.text);
        const auto importer = Import(c.version, c.text);
        // The cast to a reference throws if the importer lacks the water interface, so the checks
        // below never run on a missing one.
        const auto& water = dynamic_cast<const IWaterLevelMechImporter&>(*importer);
        std::vector<GridDir> dirs;
        for (const WaterLevelMech::Tile& tile : water.EnumerateTiles())
            dirs.push_back(tile.WaterDir);
        EXPECT_EQ(dirs, c.dirs);
        EXPECT_EQ(water.GetMaxOnBoardSpongeCount(), c.maxSponges);
        EXPECT_EQ(LegacyGoals(*importer), c.goals);
    }

    // The fields every version shares.
    const auto importer = Import(55, R"({"on":true,"maxCansOnBoard":2,"tiles":[{"p":5,"c":3,"d":4},{"p":6,"d":2}],"row":1})");
    const auto& water = dynamic_cast<const IWaterLevelMechImporter&>(*importer);
    EXPECT_TRUE(water.GetIsOn());
    EXPECT_EQ(water.GetMaxOnBoardCanCount(), 2);
    EXPECT_EQ(water.GetStartDrownedRow(), 1);
    const auto tiles = water.EnumerateTiles();
    ASSERT_EQ(tiles.size(), 2u);
    // With 4 columns, index 5 is row 1, column 1.
    EXPECT_EQ(tiles[0].Pos, GridCell(1, 1));
    EXPECT_EQ(tiles[0].ColorId, std::optional<int>(3));
    EXPECT_EQ(tiles[1].ColorId, std::nullopt) << "no colour: the painter's";
}

TEST_F(WaterLevelBlockTest, MinimumVersionsFollowWhatTheBlockUses)
{
    // The record comes in by value, so each call reads its text into a fresh one and nothing
    // carries over between the expectations.
    const auto minVersion = [](auto record, const char* text) {
        record.ReadJsonText(text);
        return record.GetMinRequiredVersion();
    };
    EXPECT_EQ(minVersion(WaterMechBlockDataV20{}, R"({"cans":[{"p":1}],"goalId":1})"), 20);
    // Version 20 can only say "up", so a goal going up still fits it, while one going down needs
    // 21. Without a goal the direction does not count, and goalId 0 with goalDir 1 stays at 20.
    EXPECT_EQ(minVersion(WaterMechBlockDataV21{}, R"({"goalId":1,"goalDir":0})"), 20);
    EXPECT_EQ(minVersion(WaterMechBlockDataV21{}, R"({"goalId":0,"goalDir":1})"), 20);
    EXPECT_EQ(minVersion(WaterMechBlockDataV21{}, R"({"goalId":1,"goalDir":1})"), 21);
    EXPECT_EQ(minVersion(WaterMechBlockDataV21{}, R"({"tiles":[{"p":1}]})"), 21);
    EXPECT_EQ(minVersion(WaterMechBlockDataV44{}, R"({})"), 20);
    EXPECT_EQ(minVersion(WaterMechBlockDataV44{}, R"({"tiles":[{"p":1}]})"), 21);
    // A goal of 2 needs version 44 itself, although a block of that version holding only tiles
    // fits 21.
    EXPECT_EQ(minVersion(WaterMechBlockDataV44{}, R"({"goal":2})"), 44);
    EXPECT_EQ(minVersion(WaterMechBlockDataV52{}, R"({})"), 20);
    // Here even a plain can asks for 52, since its "d" is a direction id and no longer the 0 of
    // the older versions.
    EXPECT_EQ(minVersion(WaterMechBlockDataV52{}, R"({"tiles":[{"p":1,"d":4}]})"), 52);
    EXPECT_EQ(minVersion(WaterMechBlockDataV52{}, R"({"goal":1,"goalDir":4})"), 52);
    EXPECT_EQ(minVersion(WaterMechBlockDataV55{}, R"({})"), 55);
    // A version between two known ones gets no importer; there is no falling back to 52.
    EXPECT_EQ(engine.FindMechById(MechId::WATER)->CreateDataBlockImporter(53), nullptr);
}

TEST_F(WaterLevelBlockTest, BadDataFailsTheImportWithCodeTwo)
{
    struct Case {
        int version;
        const char* text;
        const char* message;
    };
    // The 3 x 4 area has cells 0 to 11, so 12 is the first index outside. Direction ids 0 and 1
    // are refused in the versions that read "d" as an id, and so is a declared goal with direction
    // 0.
    const Case cases[] = {
        {20, R"({"cans":[{"p":12}]})", "cell index 12 is out of the board area"},
        {55, R"({"tiles":[{"p":-1,"d":4}]})", "cell index -1 is out of the board area"},
        {21, R"({"tiles":[{"p":1,"c":7}]})", "colour 7 is not one of the engine's colours"},
        {52, R"({"tiles":[{"p":1,"d":0}]})", "invalid water dir"},
        {55, R"({"tiles":[{"p":1,"d":1}]})", "invalid water dir"},
        {52, R"({"goal":1,"goalDir":0})", "invalid water dir"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "v" << c.version << " " << c.text);
        try {
            Import(c.version, c.text);
            ADD_FAILURE() << "imported";
        } catch (const M3Exception& fault) {
            EXPECT_EQ(fault.Code(), 2);
            EXPECT_THAT(fault.Message(), HasSubstr(c.message));
        }
    }
    // A goal that is not declared needs no direction.
    EXPECT_NO_THROW(Import(52, R"({"goal":0,"goalDir":0})"));
}

TEST_F(WaterLevelBlockTest, ALevelWithABadBlockDoesNotLoad)
{
    PlainLevel plain;
    plain.board = StripedBoard(4, 4);
    // A whole level load reports the import error as a code and a text in its outcome, so nothing
    // is caught here.
    const LoadOutcome outcome = LoadLevel(ElementLevelText(plain, {{"water", 55, R"({"tiles":[{"p":1,"d":0}]})"}}, {}));
    EXPECT_EQ(outcome.code, 2);
    EXPECT_THAT(outcome.fault, HasSubstr("invalid water dir"));
}

} // namespace

} // namespace WaterLevelBlockTests
