/*
 * Feeds level texts to LevelImporterFactory and checks the outcome, which is either an M3Exception
 * with a set code, message and sender, or an importer that can be asked for its blocks, mech ids
 * and board. The fixture's Import gives the texts one file name, and ImportFault turns a throw
 * into a value, so that a table of bad texts can be compared row by row. The remaining tests
 * follow good texts through block routing, repeated blocks, lookups by interface and Dispose. The
 * last one goes through the file system instead of a text.
 */
#include "Engines/Match3/Models/Levels/LevelTexts.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"
#include "Engines/Match3Core/Models/Mechs/Board/Levels/IBoardLevelMechImporter.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace JsonLevelImporterTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3Core;
namespace Texts = Norvellan::Match3::LevelTexts;

// Google Test builds a new fixture for each test, so no importer or engine is carried over from
// one test to the next.
class JsonLevelImportTest : public ::testing::Test {
protected:
    static std::unique_ptr<IBaseLevelImporter> Import(const std::string& text)
    {
        return LevelImporterFactory::CreateImporterFromJsonText(text, "test.json", 0);
    }

    // The fault of a text that must not import.
    static M3Exception ImportFault(const std::string& text)
    {
        try {
            Import(text);
        } catch (const M3Exception& e) {
            return e;
        } catch (const std::exception& e) {
            ADD_FAILURE() << "uncoded fault: " << e.what();
            return M3Exception("", "", {}, -1);
        }
        ADD_FAILURE() << "imported: " << text;
        return M3Exception("", "", {}, -1);
    }

    static std::vector<int> RelatedIds(const IBaseLevelImporter& importer)
    {
        // Keeps the importer's own order and any repeated ids, since the routing test compares
        // both.
        std::vector<int> ids;
        for (const auto& block : importer.BlockImporters())
            ids.push_back(block->RelatedMechId());
        return ids;
    }

    // Lives from before the test body until after it; the Dispose test is the one that reads it by
    // name, for the list of mech ids.
    M3 engine;
};

// One row of the fault table: a text and the exact code and message that its import must raise.
// The name serves as a label when the row fails.
struct FaultCase {
    const char* name;
    std::string text;
    int code;
    std::string message;
};

// Varies the board block's version and data and keeps the other three blocks fixed. With version 3
// and "{}" the result imports without a fault, as a later test shows, so a fault in a row built
// here comes from the board.
std::string BoardOf(int reqVer, const std::string& data)
{
    return Texts::Level({{"board", reqVer, data}, {"generator", 50, "{}"}, {"turn", 20, "{}"}, {"progression", 31, "{}"}});
}

// The rows also fix the order of the checks. "{}" lacks both buildVer and project but reports
// buildVer, so that is checked first. The unknown block "mystery" gives code 5 at version 85 and
// code 0 at version 20, so a too new version is reported before an unknown name.
TEST_F(JsonLevelImportTest, EveryFaultHasItsCodeAndText)
{
    using Texts::Block;
    // Several numbers sit on an edge. 4294967305 is 2^32 + 9, which cut to 32 bits would pass as 9
    // rows. A version 1 board is always 9 x 11, so its 99 cells end at index 98 and 99 is refused
    // although the text claims 20 x 20. The counts -3 and -4 multiply to 12, so index 5 would look
    // valid if only the product were checked. 100000 x 100000 is 10^10 cells, more than 32 bits
    // can count.
    const FaultCase cases[] = {
        {"empty text", "", 1, "Source JSON is null or empty!"},
        {"not JSON", "{\"project\":", 2, "Source JSON is invalid!"},
        {"not an object", "[1,2]", 2, "Source JSON is invalid!"},
        {"buildVer of another type", R"({"buildVer":"84"})", 2, "Source JSON is invalid!"},
        {"blocks of another type", R"({"project":"quillmere","buildVer":84,"blocks":{}})", 2,
         "Source JSON is invalid!"},
        {"no buildVer", "{}", 3, "Invalid buildVer!"},
        {"buildVer 0", Texts::Level("quillmere", 0, 3, Texts::WithBoard()), 3, "Invalid buildVer!"},
        {"no project", Texts::Level("", 84, 3, Texts::WithBoard()), 7, "Wrong project (got:, need:quillmere)!"},
        {"other project", Texts::Level("Quillmere", 84, 3, Texts::WithBoard()), 7,
         "Wrong project (got:Quillmere, need:quillmere)!"},
        {"core block too new", BoardOf(4, "{}"), 4, "CoreVersion 4+ required for mech: board!"},
        {"element block too new, the earlier of two named",
         Texts::Level(Texts::WithBoard({{"water", 90, "{}"}, {"ice", 90, "{}"}})), 5,
         "Version 90+ required for mech: water!"},
        {"unknown block of a newer version", Texts::Level(Texts::WithBoard({{"mystery", 85, "{}"}})), 5,
         "Version 85+ required for mech: mystery!"},
        {"unknown block", Texts::Level(Texts::WithBoard({{"mystery", 20, "{}"}})), 0,
         "Can't create importer for block: mystery, for version: 20"},
        {"version the mech does not read", Texts::Level(Texts::WithBoard({{"water", 54, "{}"}})), 0,
         "Can't create importer for block: water, for version: 54"},
        {"a mech without block importers", Texts::Level(Texts::WithBoard({{"gravity", 20, "{}"}})), 0,
         "Can't create importer for block: gravity, for version: 20"},
        {"mech:chain goes to the chain, which reads no version 20",
         Texts::Level(Texts::WithBoard({{"mech:chain", 20, "{}"}})), 0,
         "Can't create importer for block: mech:chain, for version: 20"},
        {"board version 2 in a legacy file", Texts::Level({{"board", 2, "{}"}}, 0), 0,
         "Can't create importer for block: board, for version: 2"},
        {"board version 23 in a current file", BoardOf(23, "{}"), 4, "CoreVersion 23+ required for mech: board!"},
        {"no turn block", Texts::Level({Texts::Board(), {"generator", 50, "{}"}, {"progression", 31, "{}"}}), 6,
         "Can't create importer for missing block: turn"},
        {"no board block", Texts::Level(Texts::RequiredBlocks()), 6, "Can't create importer for missing block: board"},
        {"block data not JSON, ending early", Texts::Level(Texts::WithBoard({{"water", 55, "{\"tiles\":"}})), 2,
         "Source JSON is invalid for block: water (JSON syntax error at line 1, column 10)!"},
        {"block data not JSON, on its second line", Texts::Level(Texts::WithBoard({{"water", 55, "{\n]"}})), 2,
         "Source JSON is invalid for block: water (JSON syntax error at line 2, column 1)!"},
        {"no block data", Texts::Level(Texts::WithBoard({{"water", 55, ""}})), 2,
         "Source JSON is invalid for block: water (JSON syntax error at line 1, column 1)!"},
        {"board key of another type", BoardOf(3, R"({"rowCount":9,"colCount":11,"cells":"0,1"})"), 2,
         "Source JSON is invalid for block: board (key \"cells\" is not an array)!"},
        {"board count beyond 32 bits", BoardOf(3, R"({"rowCount":4294967305,"colCount":11})"), 2,
         "Source JSON is invalid for block: board (key \"rowCount\" is not a 32-bit integer)!"},
        {"V1 index past the 9 x 11 area",
         Texts::Level({{"board", 20, R"({"rowCount":20,"colCount":20,"cells":[0,99]})"},
                       {"generator", 20, "{}"},
                       {"turn", 20, "{}"},
                       {"progression", 31, "{}"}},
                      0),
         2, "Board cell index 99 is out of the board area (0,0;9x11)!"},
        {"negative index", BoardOf(3, R"({"rowCount":2,"colCount":2,"cells":[-1]})"), 2,
         "Board cell index -1 is out of the board area (0,0;2x2)!"},
        {"index in an empty area", BoardOf(3, R"({"rowCount":0,"colCount":0,"cells":[0]})"), 2,
         "Board cell index 0 is out of the board area (0,0;0x0)!"},
        {"index listed twice", BoardOf(3, R"({"rowCount":2,"colCount":2,"cells":[3,0,3]})"), 2,
         "Board cell index 3 is listed twice!"},
        {"negative count", BoardOf(3, R"({"rowCount":-3,"colCount":-4,"cells":[5]})"), 2,
         "Invalid board area: (0,0;-3x-4)!"},
        {"huge area", BoardOf(3, R"({"rowCount":100000,"colCount":100000})"), 2,
         "Invalid board area: (0,0;100000x100000)!"},
        {"number too large for a double", R"({"buildVer":1e999})", 2, "Source JSON is invalid!"},
        {"block number too large for a double",
         Texts::Level(Texts::WithBoard({{"water", 55, R"({"tiles":[-1e999]})"}})), 2,
         "Source JSON is invalid for block: water (JSON number out of range)!"},
    };
    // Syntax errors give line and column counted from 1. The text {"tiles": has 9 characters, so
    // the place where more was expected is column 10; in a block with no data it is column 1.
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        const M3Exception fault = ImportFault(c.text);
        // EXPECT and not ASSERT, so one wrong row does not hide the rows after it.
        EXPECT_EQ(fault.Code(), c.code);
        EXPECT_EQ(fault.Message(), c.message);
    }
}

TEST_F(JsonLevelImportTest, FaultSendersNameTheStepThatFailed)
{
    // An empty object fails in the importer itself, while an unknown block gets past it and fails
    // in the factory that picks block importers, so the two senders differ.
    EXPECT_EQ(ImportFault("{}").SenderTitle(), "JsonLevelImporter");
    EXPECT_EQ(ImportFault(Texts::Level(Texts::WithBoard({{"mystery", 20, "{}"}}))).SenderTitle(),
              "BaseBlockImporterFactory");
    // The text of what() is put together from the sender in brackets and the message, so a log
    // line shows both.
    EXPECT_EQ(std::string(ImportFault("{}").what()), "M3 Error! [JsonLevelImporter] Invalid buildVer!");
}

TEST_F(JsonLevelImportTest, CoreVersionIsCheckedOnlyInCurrentFiles)
{
    // A legacy file's board versions (20, 23, 31) are not core versions.
    EXPECT_NO_THROW(Import(Texts::Level({{"board", 31, R"({"rowCount":3,"colCount":3})"}, {"generator", 50, "{}"},
                                         {"turn", 20, "{}"}, {"progression", 31, "{}"}},
                                        0)));
    // Version 3 passes in a current file, where the fault table has 4 and 23 refused as too new.
    // The text above gets 31 through because its last argument, 0, marks the legacy layout.
    EXPECT_NO_THROW(Import(BoardOf(3, "{}")));
}

TEST_F(JsonLevelImportTest, BlocksAreRoutedByNameThenByLegacyId)
{
    // These five blocks follow the four that WithBoard supplies, and the goal's importer comes
    // tenth although the text has no goal block. A block's name need not resemble its mech id:
    // mech:rune ends at KEY and tile-color-groups at PAINTER.
    const auto importer = Import(Texts::Level(Texts::WithBoard({
        {"mech:water", 55, "{}"},
        {"mech:rune", 20, R"({"runes":[]})"},
        {"tile-color-groups", 20, "{}"},
        {"mech:start-boosts", 32, "{}"},
        {"ice", 73, "{}"},
    })));
    // File order, then the goal's missing-block importer.
    EXPECT_EQ(RelatedIds(*importer),
              (std::vector<int>{MechId::BOARD, MechId::GENERATOR, MechId::TURN, MechId::PROGRESSION, MechId::WATER,
                                MechId::KEY, MechId::PAINTER, MechId::START_BONUS, MechId::ICE, MechId::GOAL}));
    // Only the optional mechs are extra.
    EXPECT_EQ(importer->EnumerateExtraMechIds(), (std::vector<int>{MechId::WATER, MechId::KEY, MechId::ICE}));
    // A mech counts as present once it has an importer, even one that was added for a missing
    // block.
    EXPECT_TRUE(importer->HasMech(MechId::GOAL));
    EXPECT_FALSE(importer->HasMech(MechId::CHAIN));
}

TEST_F(JsonLevelImportTest, AnOptionalMechIsListedOncePerBlockAndTheFirstBlockAnswers)
{
    // Two blocks of one mech, in different versions, are neither merged nor refused.
    const auto importer = Import(Texts::Level(Texts::WithBoard({{"water", 20, "{}"}, {"water", 55, "{}"}})));
    EXPECT_EQ(importer->EnumerateExtraMechIds(), (std::vector<int>{MechId::WATER, MechId::WATER}));
    const auto& first = importer->GetMech<IBlockImporter>(MechId::WATER);
    // Blocks 0 to 3 are the board and the three required ones, so index 4 is the first water
    // block, the one of version 20. Comparing addresses proves that it is that very importer and
    // not the second one.
    EXPECT_EQ(&first, importer->BlockImporters()[4].get());
}

TEST_F(JsonLevelImportTest, TheBoardAreaReachesEveryImporter)
{
    const auto importer = Import(Texts::Level(Texts::WithBoard()));
    // Without an id the lookup goes by the interface type alone.
    const auto& board = importer->GetMech<IBoardLevelMechImporter>();
    EXPECT_EQ(board.GetBoardArea(), GridRect(0, 0, 9, 11));
    EXPECT_EQ(board.EnumerateEnabledBoardCells(), (std::vector<GridCell>{{0, 0}, {1, 1}}));
    // The file name and the preprod value are the second and third arguments that Import passes to
    // the factory, handed back unchanged.
    EXPECT_EQ(importer->GetFileName(), "test.json");
    EXPECT_EQ(importer->GetLevelPreprod(), 0);
}

TEST_F(JsonLevelImportTest, AfterDisposeNothingIsFound)
{
    const auto importer = Import(Texts::Level(Texts::WithBoard()));
    importer->Dispose();
    // Asks for the id of each mech the engine knows, not just those in the text, so a single
    // importer left behind would show.
    for (const int id : engine.MechIds())
        EXPECT_FALSE(importer->HasMech(id));
    try {
        importer->GetMech<IBoardLevelMechImporter>();
        FAIL() << "found a board importer after Dispose";
    } catch (const M3Exception& e) {
        EXPECT_EQ(e.Code(), 0);
        // The message gives the full C++ name of the interface asked for, so renaming or moving
        // that type changes this text.
        EXPECT_EQ(e.Message(), "cant find mech block importer for: Norvellan::Match3Core::IBoardLevelMechImporter");
        // Here the sender includes the file name, unlike the plain JsonLevelImporter of a fault
        // raised while the text is read.
        EXPECT_EQ(e.SenderTitle(), "JsonLevelImporter(test.json)");
    }
}

TEST_F(JsonLevelImportTest, ImportingAFileThatCannotBeReadIsCoded)
{
    try {
        LevelImporterFactory::CreateImporterFromFile(std::string(QM_FIXTURES_DIR) + "/levels/no-such-level.json");
        FAIL();
    } catch (const M3Exception& e) {
        // A file that cannot be read shares code 1 with an empty text.
        EXPECT_EQ(e.Code(), 1);
    }
    const auto importer =
        LevelImporterFactory::CreateImporterFromFile(std::string(QM_FIXTURES_DIR) + "/levels/board-v3.json");
    // No preprod value is passed on this path, and the importer reports 0.
    EXPECT_EQ(importer->GetLevelPreprod(), 0);
}

} // namespace

} // namespace JsonLevelImporterTests
