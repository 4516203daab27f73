/*
 * Builds level backups from records in memory and imports them through LevelImporterFactory,
 * checking both the importers that come out and the faults raised. A board record goes from the
 * backup into a block importer, whose area and enabled cells are read through GetMech; the first
 * test also carries them on into a level. Cell indices run row by row across the area's width, so
 * one index means different cells on boards of different widths. Refused imports go through Fault,
 * which hands the exception back for comparison.
 */
#include "../CoreTestEngine.h"

#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/Backup/BackupLevelData.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/Mechs/Board/Levels/BoardLevelMech.h"
#include "Engines/Match3Core/Models/Mechs/Board/Levels/IBoardLevelMechImporter.h"
#include "Engines/Match3Core/Models/Mechs/Board/Levels/Importers/Json/BoardMechBlockData.h"

#include <gtest/gtest.h>

namespace BackupLevelImporterTests {

namespace {

using namespace Norvellan::Match3Core;
using Norvellan::Match3Core::Testing::CoreTestEngine;

// Reports version 3 like the board record but is another class. Under the name "board" it is
// therefore refused for its class, and under an unknown name for having no importer of that
// version.
struct OtherRecord final : IBlockData {
    int Version() const override { return 3; }
    int GetMinRequiredVersion() const override { return 3; }
};

class CoreLevel final : public BaseLevel {};

class BackupLevelImporterTest : public ::testing::Test {
protected:
    static BackupLevelData::Block BoardBlock(int rows, int cols, std::vector<int> cells)
    {
        auto record = std::make_unique<BoardMechBlockDataV3>();
        record->rowCount = rows;
        record->colCount = cols;
        record->cells = std::move(cells);
        return {"board", std::move(record)};
    }

    // Returns a copy of the exception so the caller can compare code and message after the catch
    // block. If the import succeeds, the test is marked as failed and the placeholder carries code
    // -1, which matches no case in the table.
    static M3Exception Fault(const BackupLevelData& backup)
    {
        try {
            LevelImporterFactory::CreateImporterFromBackup(backup, "backup", 1);
        } catch (const M3Exception& e) {
            return e;
        }
        ADD_FAILURE() << "the backup imported";
        return M3Exception("", "", {}, -1);
    }

    CoreTestEngine engine;
};

TEST_F(BackupLevelImporterTest, ImportsRecordsInMemory)
{
    BackupLevelData backup;
    backup.blocks.push_back(BoardBlock(7, 6, {5, 6}));
    const auto importer = LevelImporterFactory::CreateImporterFromBackup(backup, "backup", 1);
    EXPECT_EQ(importer->GetFileName(), "backup");
    EXPECT_EQ(importer->GetLevelPreprod(), 1);
    const auto& board = importer->GetMech<IBoardLevelMechImporter>();
    EXPECT_EQ(board.GetBoardArea(), GridRect(0, 0, 7, 6));
    // With 6 columns, index 5 is row 0, column 5, and index 6 wraps to row 1, column 0.
    EXPECT_EQ(board.EnumerateEnabledBoardCells(), (std::vector<GridCell>{{0, 5}, {1, 0}}));

    CoreLevel level;
    level.Import(*importer);
    ASSERT_NE(level.BoardMech(), nullptr);
    EXPECT_EQ(level.BoardMech()->EnabledCells, (std::vector<GridCell>{{0, 5}, {1, 0}}));
    // The importer's copy stays its own: the backup may go.
    backup.blocks.clear();
    EXPECT_EQ(board.GetBoardArea(), GridRect(0, 0, 7, 6));
}

TEST_F(BackupLevelImporterTest, TwoBlocksOfOneMechGiveTwoImportersAndTheFirstAnswers)
{
    BackupLevelData backup;
    backup.blocks.push_back(BoardBlock(2, 2, {0}));
    backup.blocks.push_back(BoardBlock(3, 3, {3}));
    const auto importer = LevelImporterFactory::CreateImporterFromBackup(backup, "backup", 0);
    // A hard assertion, because BlockImporters()[1] is read below.
    ASSERT_EQ(importer->BlockImporters().size(), 2u);
    EXPECT_EQ(importer->GetMech<IBoardLevelMechImporter>().GetBoardArea(), GridRect(0, 0, 2, 2));
    // Every importer works in the level's area, the first board's.
    const auto& second = dynamic_cast<const IBoardLevelMechImporter&>(*importer->BlockImporters()[1]);
    // Index 3 on the first board's width of 2 is row 1, column 1; on this block's own width of 3
    // it would be row 1, column 0.
    EXPECT_EQ(second.EnumerateEnabledBoardCells(), (std::vector<GridCell>{{1, 1}}));
}

TEST_F(BackupLevelImporterTest, Faults)
{
    struct Case {
        const char* name;
        std::function<void(BackupLevelData&)> fill;
        int code;
        std::string message;
    };
    // A 2 x 2 area takes indices 0 to 3, so 4 is the first one outside. That case expects code 2,
    // the other four code 0.
    const Case cases[] = {
        {"no blocks", [](BackupLevelData&) {}, 0,
         "cant find mech block importer for: Norvellan::Match3Core::IBoardLevelMechImporter"},
        {"unknown block",
         [](BackupLevelData& b) {
             // A good board block comes first, so the fault has to come from the block after it.
             b.blocks.push_back(BoardBlock(1, 1, {}));
             b.blocks.push_back({"mystery", std::make_unique<OtherRecord>()});
         },
         0, "Can't create importer for block: mystery, for version: 3"},
        {"record of another class", [](BackupLevelData& b) { b.blocks.push_back({"board", std::make_unique<OtherRecord>()}); },
         0, "backup record is not a Norvellan::Match3Core::BoardMechBlockData<3>"},
        {"block without a record", [](BackupLevelData& b) { b.blocks.push_back({"board", nullptr}); }, 0,
         "backup block has no record: board"},
        {"index out of the area", [](BackupLevelData& b) { b.blocks.push_back(BoardBlock(2, 2, {4})); }, 2,
         "Board cell index 4 is out of the board area (0,0;2x2)!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BackupLevelData backup;
        c.fill(backup);
        const M3Exception fault = Fault(backup);
        EXPECT_EQ(fault.Code(), c.code);
        EXPECT_EQ(fault.Message(), c.message);
    }
}

} // namespace

} // namespace BackupLevelImporterTests
