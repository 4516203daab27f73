/*
 * Imports small JSON levels and compares the goal records they produce. Most tests pass a list of
 * blocks to the fixture's Import, which loads them into one Level and returns the records of its
 * goal mech. Goals come from the goal block when the level has one; without it, the element
 * blocks, all played here by one configurable importer class, supply the goals they used to hold.
 * One test skips importing and asks the block data classes which version their content needs.
 */
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Goals/Levels/GoalLevelMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechBlockData.h"
#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Parquet/Levels/IParquetLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/RulesTestKit.h"
#include "Engines/Match3/Models/Mechs/Water/Levels/IWaterLevelMechImporter.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace GoalLevelBlockTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::GridRect;
using Norvellan::Match3Core::M3Exception;

using Record = GoalLevelMech::Goal;

// An older element block that kept its goals: {"goals": [[count, subId, all]],
// "row": start water row, "parquet": [cell indexes]}.
class LegacyElementImporter final : public Norvellan::Match3Core::IBlockImporter,
                                    public GoalMechMissingBlockImporter::IGoalProvider,
                                    public IWaterLevelMechImporter,
                                    public IParquetLevelMechImporter {
public:
    explicit LegacyElementImporter(int mechId) : _mechId(mechId) {}

    int RelatedMechId() const override { return _mechId; }
    // Must run before the methods that read _data: a default json is null, and value() throws on
    // anything but an object.
    void LoadSourceJsonText(std::string_view text) override { _data = nlohmann::json::parse(text); }
    void LoadSourceBackup(const Norvellan::Match3Core::IBlockData*) override {}
    void LoadBoardArea(const GridRect& area) override { _area = area; }
    std::vector<std::unique_ptr<IBlockImporter>> EnumerateAdditionalImporters(
        Norvellan::Match3Core::IBaseLevelImporter&) override
    {
        return {};
    }
    void Dispose() override {}

    std::vector<GoalMechMissingBlockImporter::LegacyGoal> EnumerateLegacyGoals() const override
    {
        std::vector<GoalMechMissingBlockImporter::LegacyGoal> goals;
        // A block without goals yields an empty list. Each entry needs all three elements, and the
        // third must be a JSON true or false, since get<bool>() throws on a number.
        for (const auto& goal : _data.value("goals", nlohmann::json::array()))
            goals.push_back({goal[0].get<int>(), goal[1].get<int>(), goal[2].get<bool>()});
        return goals;
    }
    bool GetIsOn() const override { return true; }
    std::vector<WaterLevelMech::Tile> EnumerateTiles() const override { return {}; }
    int GetMaxOnBoardCanCount() const override { return 0; }
    int GetMaxOnBoardSpongeCount() const override { return 0; }
    int GetStartDrownedRow() const override { return _data.value("row", 0); }
    std::vector<GridCell> EnumerateParquetCells() const override
    {
        std::vector<GridCell> cells;
        // Indexes turn into cells through _area, so LoadBoardArea has to come first; until then
        // the area is GridRect::ZERO.
        for (const auto& index : _data.value("parquet", nlohmann::json::array()))
            cells.push_back(_area.GetCellByIndex(index.get<int>()));
        return cells;
    }

private:
    int _mechId;
    nlohmann::json _data;
    GridRect _area = GridRect::ZERO;
};

RulesTestEngine::DescriptorList LegacyDescriptors()
{
    RulesTestEngine::DescriptorList list;
    list.push_back(std::make_unique<GoalMechDescriptor>());
    // These four have an importer but a null mech, which is enough for importing a level. The id
    // is copied into the lambda because the temporary vector is gone by the time the importer is
    // created.
    for (const auto& element : std::vector<std::pair<int, std::string>>{
             {MechId::WATER, "water"}, {MechId::BOX, "box"}, {MechId::SIMPLE_TILE, "simple-tile"}, {MechId::PARQUET, "parquet"}}) {
        const int id = element.first;
        list.push_back(std::make_unique<LambdaDescriptor>(
            id, element.second, [] { return nullptr; },
            [id](int) { return std::make_unique<LegacyElementImporter>(id); }));
    }
    return list;
}

JsonBlock Board(int rows, int cols, std::vector<int> cells)
{
    return {"board", 3, nlohmann::json{{"rowCount", rows}, {"colCount", cols}, {"cells", cells}}.dump()};
}

// Each entry is {dmi, smi, c, si, a} and needs all five numbers. The key dsi is never written, so
// it reads as 0, which is also the destination sub id that MakeRecord fills in.
JsonBlock GoalBlock(int version, const std::vector<std::vector<int>>& entries, std::string id = "goal")
{
    nlohmann::json goals = nlohmann::json::array();
    for (const auto& e : entries)
        goals.push_back({{"dmi", e[0]}, {"smi", e[1]}, {"c", e[2]}, {"si", e[3]}, {"a", e[4]}});
    return {std::move(id), version, nlohmann::json{{"goals", goals}}.dump()};
}

class GoalLevelBlockTest : public ::testing::Test {
protected:
    // The reference points into the fixture's level, so callers read it before they import again.
    const std::vector<Record>& Import(const std::vector<JsonBlock>& blocks)
    {
        ImportJson(level, blocks);
        return level.GetMech<GoalLevelMech>(false)->Goals;
    }

    RulesTestEngine engine{LegacyDescriptors};
    Level level;
};

// Takes the provider first and the destination last, unlike Record itself, so that round goals can
// leave the destination out.
Record MakeRecord(int src, int count, int subId, GoalMode mode, int dest = MechId::GOAL)
{
    return Record{dest, 0, src, count, subId, mode};
}

TEST_F(GoalLevelBlockTest, TheModeKeyIsAFlagInVersion55AndTheModeFromVersion76)
{
    struct Case {
        int version;
        int a;
        GoalMode mode;
    };
    // The same a = 2 gives Count in version 55, where only 1 means All, but Collect in versions 76
    // and 81.
    const Case cases[] = {
        {55, 0, GoalMode::Count}, {55, 1, GoalMode::All},   {55, 2, GoalMode::Count},   {76, 0, GoalMode::Count},
        {76, 1, GoalMode::All},   {76, 2, GoalMode::Collect}, {81, 2, GoalMode::Collect}, {81, 1, GoalMode::All},
    };
    for (const Case& c : cases) {
        const auto& goals = Import({Board(3, 3, {0, 1}), GoalBlock(c.version, {{20, 40, 7, 3, c.a}})});
        ASSERT_EQ(goals.size(), 1u);
        EXPECT_EQ(goals[0], MakeRecord(40, 7, 3, c.mode)) << "v" << c.version << " a=" << c.a;
    }
}

TEST_F(GoalLevelBlockTest, EntriesMapInOrderAndAbsentKeysReadAsZero)
{
    // The block is named "mech:goal" here and "goal" elsewhere; both names import. The first entry
    // becomes {89, 2, 65, 4, 1} in the order dmi, dsi, smi, c, si, and the empty one still yields
    // a record of zeros.
    const auto& goals = Import({Board(3, 3, {0}), {"mech:goal", 81,
                                                   R"({"goals":[{"dmi":89,"dsi":2,"smi":65,"c":4,"si":1,"a":0},{}]})"}});
    ASSERT_EQ(goals.size(), 2u);
    EXPECT_EQ(goals[0], (Record{89, 2, 65, 4, 1, GoalMode::Count}));
    EXPECT_EQ(goals[1], (Record{0, 0, 0, 0, 0, GoalMode::Count}));
    // Level::Goals() lists round goals, whose destination is MechId::GOAL; these two have
    // destinations 89 and 0.
    EXPECT_TRUE(level.Goals().empty()) << "neither is a round goal";

    EXPECT_TRUE(Import({Board(3, 3, {0}), {"goal", 55, "{}"}}).empty());
}

TEST_F(GoalLevelBlockTest, BadBlocksAreRefusedWithTheirLoadingCodes)
{
    try {
        // 60 lies between the known versions 55 and 76. It is refused instead of being read with
        // the nearest format.
        Import({Board(3, 3, {0}), GoalBlock(60, {})});
        FAIL() << "version 60 imported";
    } catch (const M3Exception& fault) {
        EXPECT_EQ(fault.Message(), "Can't create importer for block: goal, for version: 60");
    }
    try {
        // From version 76 an unknown mode is an error, while version 55 reads a 2 as Count without
        // complaint.
        Import({Board(3, 3, {0}), GoalBlock(76, {{20, 40, 7, 3, 3}})});
        FAIL() << "mode 3 imported";
    } catch (const M3Exception& fault) {
        EXPECT_EQ(fault.Code(), 2);
        EXPECT_NE(std::string(fault.what()).find("goal mode 3 is unknown"), std::string::npos) << fault.what();
    }
    // A value of the wrong JSON type also surfaces as an M3Exception, so callers need no handler
    // for the JSON library's own exceptions.
    EXPECT_THROW(Import({Board(3, 3, {0}), {"goal", 81, R"({"goals":[{"c":"many"}]})"}}), M3Exception);
}

TEST(GoalMechBlockDataTest, MinimumVersions)
{
    // Makes default entries and sets a on the last one only, so a mode has to be found at the end
    // of the list too. The check keeps back() off an empty list.
    auto entries = [](int count, int a) {
        std::vector<GoalMechBlockDataV81::GoalData> list(static_cast<std::size_t>(count));
        if (count > 0)
            list.back().a = a;
        return list;
    };
    GoalMechBlockDataV81 v81;
    // The answer depends on the content, not on the class: four entries need 81, three plain ones
    // fit 55, and three with a 2 among them need 76. Version() stays 81 throughout.
    v81.goals = entries(4, 0);
    EXPECT_EQ(v81.GetMinRequiredVersion(), 81);
    v81.goals = entries(3, 0);
    EXPECT_EQ(v81.GetMinRequiredVersion(), 55);
    v81.goals = entries(3, 2);
    EXPECT_EQ(v81.GetMinRequiredVersion(), 76);
    EXPECT_EQ(v81.Version(), 81);

    GoalMechBlockDataV76 v76;
    v76.goals = {GoalMechBlockDataV76::GoalData{20, 0, 40, 1, 1, 2}};
    EXPECT_EQ(v76.GetMinRequiredVersion(), 76);
    v76.goals[0].a = 1;
    EXPECT_EQ(v76.GetMinRequiredVersion(), 55);

    GoalMechBlockDataV55 v55;
    // The oldest format reports 55 whatever it holds, even with four entries and a mode of 2,
    // which raise the answer in the newer classes.
    v55.goals = {{20, 0, 40, 1, 1, 2}, {}, {}, {}};
    EXPECT_EQ(v55.GetMinRequiredVersion(), 55);
}

TEST_F(GoalLevelBlockTest, OlderLevelsTakeTheirGoalsFromTheElementBlocksSortedByMechId)
{
    // The box block comes first in the level, yet the simple tile goals (40) precede the box goal
    // (65). Within one block the written order stays: 12 before 8.
    const auto& goals = Import({Board(3, 3, {0, 1, 2}), {"box", 44, R"({"goals":[[5,0,true]]})"},
                                {"simple-tile", 44, R"({"goals":[[12,2,false],[8,4,false]]})"}});
    EXPECT_EQ(goals, (std::vector<Record>{MakeRecord(40, 12, 2, GoalMode::Count), MakeRecord(40, 8, 4, GoalMode::Count),
                                          MakeRecord(65, 5, 0, GoalMode::All)}));
    const std::vector<LevelGoalData> shown = level.Goals();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].MechId(), 65);
    EXPECT_EQ(shown[2].Count(), 5);
    EXPECT_EQ(shown[0].SubId(), 2);

    EXPECT_TRUE(Import({Board(3, 3, {0})}).empty()) << "no provider, no goals";
}

TEST_F(GoalLevelBlockTest, LegacyWaterAndParquetGoalsCountFromTheBoard)
{
    // Enabled rows 0 to 8 (one cell each), water surface at row 6.
    std::vector<int> cells;
    // Picks the second column of a two-column board: row 0 gives index 1, row 8 gives index 17.
    // With one cell per row, counting cells and counting rows give the same number.
    for (int row = 0; row < 9; ++row)
        cells.push_back(row * 2 + 1);
    const int UP = 4;
    const int DOWN = 2;
    // The count of 0 in the block is replaced. Going up from row 6 leaves rows 0 to 5, so 6; going
    // down leaves rows 6 to 8, so 3.
    EXPECT_EQ(Import({Board(9, 2, cells), {"water", 52, R"({"goals":[[0,4,true]],"row":6})"}}),
              (std::vector<Record>{MakeRecord(62, 6, UP, GoalMode::All)}));
    EXPECT_EQ(Import({Board(9, 2, cells), {"water", 52, R"({"goals":[[0,2,true]],"row":6})"}}),
              (std::vector<Record>{MakeRecord(62, 3, DOWN, GoalMode::All)}));

    // 60 enabled cells, 12 of them under parquet: 48 to cover.
    nlohmann::json parquet = nlohmann::json::array();
    for (int i = 0; i < 12; ++i)
        parquet.push_back(i);
    // The goal's own count of 1 must not survive; the expected 48 is 60 enabled cells less the 12
    // listed here.
    const std::string parquetData = nlohmann::json{{"goals", {{1, 0, true}}}, {"parquet", parquet}}.dump();
    EXPECT_EQ(Import({Board(6, 10, AllCells(6, 10)), {"parquet", 44, parquetData}}),
              (std::vector<Record>{MakeRecord(71, 48, 0, GoalMode::All)}));
}

} // namespace

} // namespace GoalLevelBlockTests
