/*
 * Checks how start bonus data gets from JSON into a level and from there into bonuses. The first
 * tests call the importers and data records directly, the fixture tests send whole blocks through
 * ImportJson, and the last one fills StartBonusLevelMech by hand. Two block forms are covered, a
 * current one of version 40 and a legacy one of version 32, and both end in the same lists of
 * cells.
 */
#include "Engines/Match3/Models/Mechs/RulesTestKit.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/StartBonus/BoostTileSpawnBonus.h"
#include "Engines/Match3/Models/Mechs/StartBonus/Levels/Importers/Json/StartBonusLegacyBlockImporterV32.h"
#include "Engines/Match3/Models/Mechs/StartBonus/Levels/Importers/Json/StartBonusMechBlockImporterV40.h"
#include "Engines/Match3/Models/Mechs/StartBonus/Levels/StartBonusLevelMech.h"
#include "Engines/Match3/Models/Mechs/StartBonus/StartBonusMechDescriptor.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace StartBonusLevelBlockTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::GridRect;
using Norvellan::Match3Core::M3Exception;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using Mark = BoostSpawnAllowanceMark;

TEST(StartBonusBlockImporterTest, IndexesAreRowMajorCellsOfTheBoardArea)
{
    // Top-left (2, 1), 9 columns, 4 rows: 36 cells.
    const GridRect area(2, 1, 4, 9);
    StartBonusMechBlockImporterV40 current;
    current.LoadBoardArea(area);
    // With 9 columns and the corner at (2, 1), index p is the cell (2 + p / 9, 1 + p % 9): 10
    // gives (3, 2) and 35, the last one, gives (5, 9). 36 and -1 fall outside, as does the mark at
    // 99.
    current.LoadSourceJsonText(R"({"prohibitedCells": [0, 10, 35, 36, -1],
        "allowanceMarks": [{"id": 44, "p": 8}, {"id": 41, "p": 9}, {"id": 42, "p": 99}]})");
    EXPECT_EQ(current.RelatedMechId(), MechId::START_BONUS);
    // Indexes off the area restrict nothing and are left out.
    EXPECT_THAT(current.EnumerateBoostSpawnProhibitedPoses(), ElementsAre(GridCell(2, 1), GridCell(3, 2), GridCell(5, 9)));
    EXPECT_THAT(current.EnumerateBoostSpawnAllowanceMarks(),
                ElementsAre(Mark{44, GridCell(2, 9)}, Mark{41, GridCell(3, 1)}));

    StartBonusLegacyBlockImporterV32 legacy;
    legacy.LoadBoardArea(area);
    // The legacy form has a single list and no marks. The result keeps the order of the text, 10
    // before 0, and is not sorted.
    legacy.LoadSourceJsonText(R"({"poses": [10, 0]})");
    EXPECT_THAT(legacy.EnumerateBoostSpawnProhibitedPoses(), ElementsAre(GridCell(3, 2), GridCell(2, 1)));
    EXPECT_THAT(legacy.EnumerateBoostSpawnAllowanceMarks(), IsEmpty());
}

TEST(StartBonusBlockImporterTest, RecordsReportTheirVersionsAndAnEmptyBlockMayBeLeftOut)
{
    struct Case {
        const char* text;
        bool legacy;
        int minVersion;
    };
    // The required version depends on content: empty lists count like absent ones and give 0,
    // while one filled list of either kind is enough to require the form's own version.
    const std::vector<Case> cases = {
        {"{}", false, 0},
        {R"({"prohibitedCells": [], "allowanceMarks": []})", false, 0},
        {R"({"prohibitedCells": [3]})", false, 40},
        {R"({"allowanceMarks": [{"id": 44, "p": 0}]})", false, 40},
        {"{}", true, 0},
        {R"({"poses": [1]})", true, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.legacy) {
            StartBonusLegacyBlockDataV32 data;
            data.ReadJsonText(c.text);
            // Version is fixed for the record type, even where the block is empty and requires 0.
            EXPECT_EQ(data.Version(), 32);
            EXPECT_EQ(data.GetMinRequiredVersion(), c.minVersion);
        } else {
            StartBonusMechBlockDataV40 data;
            data.ReadJsonText(c.text);
            EXPECT_EQ(data.Version(), 40);
            EXPECT_EQ(data.GetMinRequiredVersion(), c.minVersion);
        }
    }
}

RulesTestEngine::DescriptorList StartBonusDescriptors()
{
    RulesTestEngine::DescriptorList list;
    list.push_back(std::make_unique<StartBonusMechDescriptor>());
    return list;
}

class StartBonusLevelBlockTest : public ::testing::Test {
protected:
    // Puts a 3 x 4 board in front of the given blocks, so index p means row p / 4 and column p %
    // 4. The returned reference points into the fixture's level, which the next Import fills
    // again, so check it before importing anew.
    const StartBonusLevelMech& Import(const std::vector<JsonBlock>& blocks)
    {
        std::vector<JsonBlock> all = {{"board", 3, R"({"rowCount": 3, "colCount": 4, "cells": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]})"}};
        all.insert(all.end(), blocks.begin(), blocks.end());
        ImportJson(level, all);
        return *level.GetMech<StartBonusLevelMech>(false);
    }

    // Declared before the level, so the level is destroyed first.
    RulesTestEngine engine{StartBonusDescriptors};
    Level level;
};

TEST_F(StartBonusLevelBlockTest, EachBlockFormFillsTheLevelData)
{
    // The level data exists even when no start bonus block is given; its lists are just empty.
    const auto& none = Import({});
    EXPECT_THAT(none.BoostSpawnProhibitedPoses, IsEmpty());
    EXPECT_THAT(none.BoostSpawnAllowanceMarks, IsEmpty());

    // Both ids are accepted for version 40. On 4 columns index 5 is (1, 1) and 6 is (1, 2).
    // Exactly one element per list also shows that a repeated import does not add to the former
    // one.
    for (const char* id : {"start-bonus", "mech:start-bonus"}) {
        SCOPED_TRACE(id);
        const auto& current = Import({{id, 40, R"({"prohibitedCells": [5], "allowanceMarks": [{"id": 44, "p": 6}]})"}});
        EXPECT_THAT(current.BoostSpawnProhibitedPoses, ElementsAre(GridCell(1, 1)));
        EXPECT_THAT(current.BoostSpawnAllowanceMarks, ElementsAre(Mark{44, GridCell(1, 2)}));
    }

    // Index 11 is (2, 3) and 4 is (1, 0), again in the order of the text.
    const auto& legacy = Import({{"mech:start-boosts", 32, R"({"poses": [11, 4]})"}});
    EXPECT_THAT(legacy.BoostSpawnProhibitedPoses, ElementsAre(GridCell(2, 3), GridCell(1, 0)));
    EXPECT_THAT(legacy.BoostSpawnAllowanceMarks, IsEmpty());
}

TEST_F(StartBonusLevelBlockTest, AVersionUnderTheOtherFormsIdIsRejected)
{
    // The first two blocks pair an id with the version of the other form. The third has a matching
    // id and version, but its mark is a bare number instead of an object.
    EXPECT_THROW(Import({{"mech:start-boosts", 40, R"({"poses": [1]})"}}), M3Exception);
    EXPECT_THROW(Import({{"start-bonus", 32, R"({"prohibitedCells": [1]})"}}), M3Exception);
    EXPECT_THROW(Import({{"start-bonus", 40, R"({"allowanceMarks": [7]})"}}), M3Exception);
}

TEST(StartBonusLevelMechTest, StartBoostsBecomeBonusesInOrder)
{
    StartBonusLevelMech data;
    // None yields no bonus, and BombAndRocket yields two, 41 before 42, which both take over its
    // free flag. Four infos therefore still make four bonuses.
    data.startBoostsInfos = {{StartAndFailBoostsType::ColorBomb, false},
                             {StartAndFailBoostsType::None, true},
                             {StartAndFailBoostsType::BombAndRocket, true},
                             {StartAndFailBoostsType::DoubleJet, false}};
    std::vector<std::string> bonuses;
    for (const auto& bonus : data.EnumerateSimpleBonuses()) {
        ASSERT_EQ(bonus->eventType, StartBonusEventType::None);
        std::string text = StartBonusTypeName(bonus->type) + (bonus->isFree ? " free" : " paid");
        // Only bonuses that spawn a tile carry a mech id, so the double jet's text ends after
        // "paid".
        if (const auto* spawn = dynamic_cast<const BoostTileSpawnBonus*>(bonus.get()))
            text += " " + std::to_string(spawn->BoostTileMechId);
        bonuses.push_back(text);
    }
    EXPECT_THAT(bonuses, ElementsAre("BoostTileSpawn paid 44", "BoostTileSpawn free 41", "BoostTileSpawn free 42",
                                     "DoubleJet paid"));

    data.startBoostsInfos = {{StartAndFailBoostsType::Moves, true}};
    // Caught by hand rather than with EXPECT_THROW, because the message has to name the rejected
    // boost.
    try {
        data.EnumerateSimpleBonuses();
        FAIL() << "Moves became a start bonus";
    } catch (const M3Exception& fault) {
        EXPECT_THAT(fault.what(), HasSubstr("invalid start boost: Moves"));
    }
}

} // namespace

} // namespace StartBonusLevelBlockTests
