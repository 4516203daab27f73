/*
 * Follows the line and bomb blocks of a level from JSON to the running game. The first test drives
 * the descriptors' importers and the block records directly, the second loads whole rounds, the
 * third imports levels that must be refused, and the last runs the host on a file and reads the
 * board it prints. They share LevelWith, which adds blocks to an empty 4 x 4 level, so a cell
 * index p means row p / 4, column p % 4.
 */
#include "../RulesTestKit.h"
#include "../SimpleTile/PlainRoundKit.h"

#include "Engines/Match3Host/M3Host.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/BombMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/Levels/BombLevelMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/Levels/Importers/Json/BombMechBlockImporterV20.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/Levels/Importers/Json/BombMechBlockImporterV50.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/Levels/Importers/Json/LineMechBlockImporter.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/Levels/LineLevelMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/BombMechDescriptor.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Norvellan::Match3::Testing::BoostTileLevelBlockTests {
namespace {

using Match3Core::GridCell;
using Match3Core::GridOrient;
using Match3Core::GridRect;

// A plain 4 x 4 level with the extra blocks ({id, reqVer, data}).
std::string LevelWith(const std::vector<JsonBlock>& extras)
{
    PlainLevel plain;
    plain.board = {"....", "....", "....", "...."};
    // The finished text is parsed again so that the extras can be appended after the blocks the
    // plain level already has.
    nlohmann::json level = nlohmann::json::parse(PlainLevelText(plain));
    for (const JsonBlock& block : extras)
        level["blocks"].push_back({{"id", block.id}, {"reqVer", block.reqVer}, {"data", block.data}});
    return level.dump();
}

// The required version depends on the content and not on the class that read it: 0 for a record
// with nothing in it, 20 once it has tiles, 50 once gen is not zero. A version 50 record with
// tiles [15] and gen 0 therefore reports 20. Only gen 1 enables generation, yet gen 2 still needs
// version 50.
TEST(BoostTileLevelBlockTest, ARecordNeedsVersion50OnlyForItsGenerationFlag)
{
    struct Case {
        const char* name;
        int version;
        const char* data;
        int minVersion;
        bool generation;
        std::vector<GridCell> cells;
    };
    // With a width of 4, index 5 is (1, 1), 15 is (3, 3) and 2 is (0, 2). The cells keep the order
    // of the block, so [5,0] gives (1, 1) before (0, 0).
    const Case cases[] = {
        {"empty v20", 20, "{}", 0, false, {}},
        {"tiles v20", 20, R"({"tiles":[5,0]})", 20, false, {{1, 1}, {0, 0}}},
        {"v20 ignores gen", 20, R"({"tiles":[],"gen":1})", 0, false, {}},
        {"tiles v50 without gen", 50, R"({"tiles":[15],"gen":0})", 20, false, {{3, 3}}},
        {"gen 1", 50, R"({"gen":1})", 50, true, {}},
        {"gen 2 is not generation but still v50", 50, R"({"tiles":[2],"gen":2})", 50, false, {{0, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The descriptor is a temporary that is gone after this statement, so the importer has to
        // work without it.
        std::unique_ptr<Match3Core::IBlockImporter> importer = BombMechDescriptor().CreateDataBlockImporter(c.version);
        ASSERT_NE(importer, nullptr);
        importer->LoadSourceJsonText(c.data);
        // The area supplies the width that turns an index into a row and column, so it is loaded
        // before the cells are enumerated.
        importer->LoadBoardArea(GridRect(0, 0, 4, 4));
        auto& bombImporter = dynamic_cast<IBombLevelMechImporter&>(*importer);
        EXPECT_EQ(bombImporter.GetGenerationEnabled(), c.generation);
        EXPECT_EQ(bombImporter.EnumerateTilePoses(), c.cells);
        EXPECT_EQ(importer->RelatedMechId(), MechId::BOMB);

        BombMechBlockDataV20 v20;
        BombMechBlockDataV50 v50;
        // A reference and not a copy, so it sees what is read into the chosen record below. The
        // cast gives both branches of the conditional one common type.
        Match3Core::IBlockData& record = c.version == 20 ? static_cast<Match3Core::IBlockData&>(v20) : v50;
        if (c.version == 20)
            v20.ReadJsonText(c.data);
        else
            v50.ReadJsonText(c.data);
        EXPECT_EQ(record.GetMinRequiredVersion(), c.minVersion);

        // The line record follows the same rule: gen 2 alone asks for version 50, and an empty
        // object asks for 0.
        LineMechBlockDataV50 line;
        line.ReadJsonText(c.version == 50 ? R"({"gen":2})" : "{}");
        EXPECT_EQ(line.GetMinRequiredVersion(), c.version == 50 ? 50 : 0);
    }
    // For a version it does not know, a descriptor answers with null and does not throw. The
    // exception with the block's name appears when a whole level is imported.
    EXPECT_EQ(LineMechDescriptor().CreateDataBlockImporter(30), nullptr);
    EXPECT_EQ(BombMechDescriptor().CreateDataBlockImporter(44), nullptr);
}

TEST(BoostTileLevelBlockTest, TheLevelsBoostersAreOnTheBoardAtTheStart)
{
    // Declared before the rounds, so it is destroyed after them.
    M3 engine;
    // In the line tiles o is the orientation: 1 is horizontal, 2 vertical and 0 none. The bomb
    // list names cell 5 twice to show that the repeat is dropped and the order of the others kept.
    PlainRound round(LevelWith({{"line", 20, R"({"tiles":[{"p":0,"o":1},{"p":1,"o":2},{"p":2,"o":0}]})"},
                                {"bomb", 50, R"({"tiles":[5,5,10],"gen":1})"}}));
    ASSERT_EQ(round.LoadCode(), 0);
    const auto& lines = round.Mech<LineMech>().Tiles;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->orient, GridOrient::HOR);
    EXPECT_EQ(lines[1]->orient, GridOrient::VER);
    EXPECT_EQ(lines[2]->orient, GridOrient::NONE);
    EXPECT_EQ(lines[1]->fixedCell->Pos(), GridCell(0, 1));
    const auto& bombs = round.Mech<BombMech>().Tiles;
    ASSERT_EQ(bombs.size(), 2u) << "a cell named twice holds one bomb";
    EXPECT_EQ(bombs[0]->fixedCell->Pos(), GridCell(1, 1));
    EXPECT_EQ(bombs[1]->fixedCell->Pos(), GridCell(2, 2));

    PlainRound none(LevelWith({}));
    ASSERT_EQ(none.LoadCode(), 0);
    ASSERT_NE(none.GetLevel().GetMech<LineLevelMech>(true), nullptr) << "every level has the level data, empty";
    EXPECT_TRUE(none.GetLevel().GetMech<LineLevelMech>(true)->Tiles.empty());
    EXPECT_TRUE(none.GetLevel().GetMech<BombLevelMech>(true)->TilePoses.IsEmpty());
    EXPECT_TRUE(none.Mech<LineMech>().Tiles.empty());
}

// Covers two kinds of refusal: a version without an importer, and a cell outside the board. The
// valid indexes are 0 to 15, so 16 and -1 are the nearest wrong ones on either side.
TEST(BoostTileLevelBlockTest, ABlockOfAnUnknownVersionOrWithACellOffTheBoardStopsTheImport)
{
    M3 engine;
    struct Case {
        JsonBlock block;
        std::string message;
    };
    const Case cases[] = {
        {{"jet", 30, R"({"tiles":[1]})"}, "Can't create importer for block: jet, for version: 30"},
        {{"line", 70, R"({"tiles":[]})"}, "Can't create importer for block: line, for version: 70"},
        {{"bomb", 20, R"({"tiles":[16]})"}, "Boost tile cell index 16 is out of the board area"},
        {{"line", 50, R"({"tiles":[{"p":-1,"o":1}]})"}, "Boost tile cell index -1 is out of the board area"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block.id + " " + std::to_string(c.block.reqVer));
        // Both steps sit inside the try, so the test does not depend on whether creating the
        // importer or importing the level throws.
        try {
            const auto importer =
                Match3Core::LevelImporterFactory::CreateImporterFromJsonText(LevelWith({c.block}), "bad.json", 0);
            Level level;
            level.Import(*importer);
            ADD_FAILURE() << "imported";
        } catch (const Match3Core::M3Exception& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(c.message));
        }
    }
}

TEST(BoostTileLevelBlockTest, TheRoundHostNamesBoostersWithTheirVariant)
{
    M3 engine;
    const auto path = std::filesystem::temp_directory_path() / "m3-boosters.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the host opens it.
    std::ofstream(path, std::ios::binary)
        << LevelWith({{"line", 20, R"({"tiles":[{"p":15,"o":2},{"p":14,"o":1}]})"}, {"bomb", 20, R"({"tiles":[12]})"}});
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(M3Host::Run({"run", path.string()}, out, err), M3Host::EXIT_OK) << err.str();
    std::filesystem::remove(path);
    // The ordered variant keeps the keys as the host wrote them. The checks below compare dumped
    // text, and the default nlohmann type would sort the keys.
    const nlohmann::ordered_json board = nlohmann::ordered_json::parse(out.str())["board"];
    // Cell 15 is row 3, column 3. The line's sub repeats its orientation number, 2 for vertical,
    // while the bomb further down has sub 1 and no orient key at all.
    EXPECT_EQ(board[3][3]["tile"].dump(), R"({"name":"line","color":0,"sub":2,"orient":"ver"})");
    EXPECT_EQ(board[3][2]["tile"].dump(), R"({"name":"line","color":0,"sub":1,"orient":"hor"})");
    EXPECT_EQ(board[3][0]["tile"].dump(), R"({"name":"bomb","color":0,"sub":1})");
    EXPECT_EQ(board[0][0]["tile"]["sub"].get<int>(), 0) << "a simple tile's variant is its colour";
}

} // namespace
} // namespace Norvellan::Match3::Testing::BoostTileLevelBlockTests
