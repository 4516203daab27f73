/*
 * Imports level texts and fixture files into a Level and checks the resulting level data: board
 * area, cell order, included mechs and lookups by type or id. The fixture holds one engine and one
 * level, and its helpers run a text through the factory into that level. Imports add to what the
 * level already holds, so a test that reuses it calls Clear in between. The lookup tests ask
 * before and after an import or a Clear, since a remembered answer must not outlast the data it
 * came from.
 */
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/Levels/LevelTexts.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/Levels/SimpleTileLevelMech.h"
#include "Engines/Match3/Models/Mechs/Water/Levels/WaterLevelMech.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/BaseBlockImporterFactory.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechDescriptor.h"
#include "Engines/Match3Core/Models/Mechs/Board/Levels/BoardLevelMech.h"
#include "Engines/Match3Core/Models/Mechs/Board/Levels/IBoardLevelMechImporter.h"
#include "Engines/Match3Core/Models/Mechs/Board/Levels/Importers/Json/BoardMechBlockImporter.h"

#include <gtest/gtest.h>

namespace LevelModelTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3Core;
namespace Texts = Norvellan::Match3::LevelTexts;

class LevelModelTest : public ::testing::Test {
protected:
    // Disposes the importer as soon as the import is done, so what the tests read afterwards has
    // to come from the level alone.
    void ImportFixture(const std::string& fileName)
    {
        const auto importer =
            LevelImporterFactory::CreateImporterFromJsonText(Texts::Fixture(fileName), fileName, 1);
        level.Import(*importer);
        importer->Dispose();
    }

    void ImportText(const std::string& text)
    {
        const auto importer = LevelImporterFactory::CreateImporterFromJsonText(text, "test.json", 0);
        level.Import(*importer);
    }

    std::vector<int> LevelMechIds() const
    {
        // Keeps the order in which the level holds its mechs, because the result is compared with
        // a list in registry order.
        std::vector<int> ids;
        for (const auto& mech : level.Mechs())
            ids.push_back(mech->id);
        return ids;
    }

    // The ids of the descriptors with level data that the level includes, in registry order.
    std::vector<int> ExpectedLevelMechIds() const
    {
        // Worked out from the descriptors instead of being written down, so a newly registered
        // mech does not break the tests. Mechs whose policy is Never carry no level data and are
        // left out even when the level includes them.
        std::vector<int> ids;
        for (const BaseMechDescriptor* descriptor : engine.Mechs())
            if (descriptor->LevelDataImportingPolicy() != LevelDataImportingPolicy::Never
                && level.IncludesMech(*descriptor))
                ids.push_back(descriptor->Id());
        return ids;
    }

    M3 engine;
    Level level;
};

// One fixture per board block version: the area and the enabled cells in list order.
TEST_F(LevelModelTest, BoardBlockOfEveryVersion)
{
    struct Case {
        const char* file;
        GridRect area;
        std::vector<GridCell> cells;
        std::vector<int> extraMechs;
    };
    const Case cases[] = {
        // Version 1 always covers 9 x 11, whatever its rowCount and colCount (5 x 5) say.
        {"board-v1.json", GridRect(0, 0, 9, 11), {{0, 0}, {1, 1}, {8, 10}}, {MechId::KEY}},
        {"board-v2.json", GridRect(0, 0, 18, 11), {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {17, 10}},
         {MechId::WATER}},
        {"board-v3.json", GridRect(0, 0, 7, 6), {{0, 5}, {1, 0}, {1, 1}, {1, 2}, {6, 5}}, {MechId::DUCK}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Without this the second fixture would be appended to the first, and the lookup would go
        // on answering with the first board.
        level.Clear();
        ImportFixture(c.file);
        ASSERT_NE(level.BoardMech(), nullptr);
        EXPECT_EQ(level.BoardMech()->Area, c.area);
        EXPECT_EQ(level.BoardMech()->EnabledCells, c.cells);
        // Compares the whole list, so a mech that is missing, extra or out of order fails here;
        // the loop below then names the optional ones that the fixture must bring.
        EXPECT_EQ(LevelMechIds(), ExpectedLevelMechIds());
        for (const int id : c.extraMechs)
            EXPECT_TRUE(level.HasOptionalMech(id));
    }
}

TEST_F(LevelModelTest, CellOrderIsKept)
{
    ImportText(Texts::Level({{"board", 3, R"({"rowCount":9,"colCount":11,"cells":[12,0,13]})"},
                             {"generator", 50, "{}"},
                             {"turn", 20, "{}"},
                             {"progression", 31, "{}"}}));
    // An index counts along the rows, 11 columns each: 12 is 1 * 11 + 1, so cell (1, 1), and 13 is
    // (1, 2). Index 0 stays in second place because the list is not sorted.
    EXPECT_EQ(level.BoardMech()->EnabledCells, (std::vector<GridCell>{{1, 1}, {0, 0}, {1, 2}}));
}

TEST_F(LevelModelTest, MultiPageFlagDoesNotChangeTheBoard)
{
    // Builds the same version 2 board twice with only the flag changed, and checks on the way that
    // the delta of (2, 3) is reported by itself and does not shift the area, which still starts at
    // (0, 0).
    const auto cellsOf = [](bool multiPage) {
        const std::string data = std::string(R"({"isMultiPage":)") + (multiPage ? "true" : "false")
                                 + R"(,"deltaRow":2,"deltaCol":3,"rowCount":4,"colCount":5,"cells":[19,7]})";
        const auto importer = LevelImporterFactory::CreateImporterFromJsonText(
            Texts::Level({{"board", 2, data}, {"generator", 50, "{}"}, {"turn", 20, "{}"}, {"progression", 31, "{}"}}),
            "v2.json", 0);
        const auto& board = importer->GetMech<IBoardLevelMechImporter>();
        EXPECT_EQ(board.EditorCellDelta(), GridVector(2, 3));
        EXPECT_EQ(board.GetBoardArea(), GridRect(0, 0, 4, 5));
        return board.EnumerateEnabledBoardCells();
    };
    EXPECT_EQ(cellsOf(true), cellsOf(false));
    // With 5 columns, 19 is 3 * 5 + 4, so cell (3, 4), and 7 is 1 * 5 + 2, so cell (1, 2). The
    // delta is not added, and the order of the list is kept. This also keeps the comparison above
    // from passing on two empty lists.
    EXPECT_EQ(cellsOf(true), (std::vector<GridCell>{{3, 4}, {1, 2}}));
}

TEST_F(LevelModelTest, BoardVersionNumbersDependOnTheFileLayout)
{
    // The board record version that the chosen importer reads; 0 for none.
    const auto versionOf = [](int blockVersion, bool legacyBoardMode) -> int {
        // If no importer fits, the pointer is null, the three casts give null as well, and the
        // result is 0.
        const auto importer = BaseBlockImporterFactory::TryCreateBlockImporter("board", blockVersion, legacyBoardMode);
        if (dynamic_cast<const BoardMechBlockImporterV1*>(importer.get()))
            return 1;
        if (dynamic_cast<const BoardMechBlockImporterV2*>(importer.get()))
            return 2;
        if (dynamic_cast<const BoardMechBlockImporterV3*>(importer.get()))
            return 3;
        return 0;
    };
    // The same number can mean different records: block version 1 is record 1 in the current
    // layout but record 3 in legacy mode. Legacy mode reads 20, 23 and 31 as records 1, 2 and 3
    // and has no importer for 2 or 3.
    const int cases[][3] = {
        // block version, legacy board mode, record version
        {1, 0, 1}, {2, 0, 2}, {3, 0, 3}, {20, 0, 0}, {23, 0, 0},
        {20, 1, 1}, {23, 1, 2}, {1, 1, 3}, {31, 1, 3}, {2, 1, 0}, {3, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(versionOf(c[0], c[1] != 0), c[2]) << c[0] << (c[1] ? " legacy" : "");
}

TEST_F(LevelModelTest, OptionalDataAndOptionalMechs)
{
    ImportText(Texts::Level(Texts::WithBoard({{"water", 55, R"({"tiles":[],"row":3,"maxCansOnBoard":2})"}})));
    // Always included with optional data and no block: level data with its defaults.
    const auto& simpleTile = level.GetMech<SimpleTileLevelMech>(MechId::SIMPLE_TILE);
    EXPECT_TRUE(simpleTile.Tiles.empty());
    EXPECT_TRUE(simpleTile.NoTilePoses.empty());
    // An optional mech with a block: included, and its block reached its level data.
    EXPECT_TRUE(level.HasOptionalMech(MechId::WATER));
    const auto& water = level.GetMech<WaterLevelMech>(MechId::WATER);
    // The values 3 and 2 come from the block's "row" and "maxCansOnBoard" keys, which shows that
    // the data was read and the mech not merely switched on.
    EXPECT_EQ(water.WaterRow, 3);
    EXPECT_EQ(water.MaxCansOnBoard, 2);
    // An optional mech without a block: no level data at all.
    EXPECT_FALSE(level.HasOptionalMech(MechId::ICE));
    // The type asked for does not matter here: no level data is stored under this id, so the
    // lookup throws instead of returning a reference to nothing.
    EXPECT_THROW(level.GetMech<WaterLevelMech>(MechId::ICE), M3Exception);
    // Mechs without level data have none.
    EXPECT_THROW(level.GetMech<WaterLevelMech>(MechId::MAGIC_TIME), M3Exception);
    EXPECT_EQ(LevelMechIds(), ExpectedLevelMechIds());
}

TEST_F(LevelModelTest, LookupFaults)
{
    // The argument decides how a miss is reported: true returns null, false throws. This null is
    // also the early answer that must be forgotten after the import below.
    EXPECT_EQ(level.GetMech<BoardLevelMech>(true), nullptr);
    try {
        level.GetMech<BoardLevelMech>(false);
        FAIL();
    } catch (const M3Exception& e) {
        EXPECT_EQ(e.Message(), "cant get mech item for: Norvellan::Match3Core::BoardLevelMech");
        EXPECT_EQ(e.Code(), 0);
    }
    ImportText(Texts::Level(Texts::WithBoard()));
    // The lookups are remembered: the answer of the empty level must not
    // outlive the import.
    ASSERT_NE(level.BoardMech(), nullptr);
    EXPECT_EQ(level.GetMech<BoardLevelMech>(true), level.BoardMech());
    // Level data of another kind under that id is a fault, not a wrong answer.
    EXPECT_THROW(level.GetMech<BoardLevelMech>(MechId::TURN), M3Exception);
    // The lookup by id and the one by type must lead to the same object, hence the comparison of
    // addresses.
    EXPECT_EQ(&level.GetMech<BoardLevelMech>(MechId::BOARD), level.BoardMech());
}

TEST_F(LevelModelTest, ImportTwiceAppendsAndClearEmpties)
{
    // Sets the seed and both level numbers to values other than 0, so the zeros checked after
    // Clear prove a reset.
    level.LoadRandomSeed(1234);
    level.levelId = 12;
    level.levelLib = 2;
    ImportText(Texts::Level(Texts::WithBoard()));
    const std::size_t once = level.Mechs().size();
    BoardLevelMech* firstBoard = level.GetMech<BoardLevelMech>(false);
    ImportText(Texts::Level(Texts::WithBoard()));
    // A second import replaces nothing: each mech is there twice, and a lookup by type still
    // returns the board of the first import.
    EXPECT_EQ(level.Mechs().size(), 2 * once);
    EXPECT_EQ(level.GetMech<BoardLevelMech>(false), firstBoard);

    level.Clear();
    EXPECT_TRUE(level.Mechs().empty());
    EXPECT_EQ(level.BoardMech(), nullptr);
    EXPECT_EQ(level.GetMech<BoardLevelMech>(true), nullptr);
    EXPECT_EQ(level.RandomSeed(), 0);
    EXPECT_EQ(level.levelId, 0);
    EXPECT_EQ(level.levelLib, 0);
    // Clear also resets the replay: back to recording, with none left to play back.
    EXPECT_EQ(level.Replay().Mode(), ReplayMode::Record);
    EXPECT_EQ(level.Replay().ReplayForPlayback(), nullptr);

    // A level imported again into the same object answers with its new data,
    // whatever was asked before: an optional mech it gains or loses.
    EXPECT_EQ(level.GetMech<WaterLevelMech>(true), nullptr);
    // The lookup just above has answered null for water, and this import has to make that answer
    // void.
    ImportText(Texts::Level(Texts::WithBoard({{"water", 55, R"({"tiles":[],"row":3,"maxCansOnBoard":2})"}})));
    EXPECT_EQ(level.GetMech<WaterLevelMech>(true), &level.GetMech<WaterLevelMech>(MechId::WATER));
    EXPECT_EQ(level.GetMech<BoardLevelMech>(false), level.BoardMech());
    level.Clear();
    ImportText(Texts::Level(Texts::WithBoard()));
    // The opposite direction: water was found before the Clear, and the new level has no water
    // block, so the earlier pointer must not come back.
    EXPECT_EQ(level.GetMech<WaterLevelMech>(true), nullptr);
    EXPECT_EQ(level.GetMech<BoardLevelMech>(false), level.BoardMech());
}

} // namespace

} // namespace LevelModelTests
