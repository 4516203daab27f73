/*
 * Level documents put together from text drive the level, event level and level hardness
 * libraries, covering order, section, hardness, rewards and validation. A level's hardness number
 * ties these together: it gives the type and difficulty, is checked during loading, and selects
 * the record whose reward is added to the level's own. The fixture loads just those three
 * libraries and clears the list when a test ends. The last test moves from invented data to the
 * shipped libraries and plays the level files they name through the match-3 host.
 */
#include "Engines/Match3Host/M3Host.h"
#include "Engines/Match3/Models/M3.h"
#include "Game/Library/Catalogues/EventLevelLibrary.h"
#include "Game/Library/Catalogues/GlobalLevelLibrary.h"
#include "Game/Library/Catalogues/LevelHardnessLibrary.h"
#include "Game/Library/Catalogues/LevelLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Storage/File.h"
#include "Support/LogCapture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>

namespace LevelLibraryTests {

namespace {

using namespace Norvellan::Game;

// The build has to define QM_SOURCE_DIR; the shipped content is found relative to it.
const std::filesystem::path SOURCE_DIR = std::filesystem::path(QM_SOURCE_DIR);

// Writes one level as JSON. The extra text is pasted in unchecked just before the closing brace,
// so it must be empty or begin with a comma; by default it supplies a file, and "" gives a level
// without one.
std::string Level(int id, int order, int hardness, const std::string& extra = R"(,"file":"a.json")")
{
    return "{\"id\":" + std::to_string(id) + ",\"order\":" + std::to_string(order)
           + ",\"hardness\":" + std::to_string(hardness) + extra + "}";
}

class LevelLibraryTests : public ::testing::Test {
protected:
    LevelLibraryTests() { LibraryList::Instance(); }
    ~LevelLibraryTests() override { LibraryList::Instance().ClearData(); }

    LibrariesData& Load(const std::string& text)
    {
        _document = LibrariesData::FromJson(text);
        // These three are loaded in this order and no others, so data belonging to another library
        // is not available in these tests.
        for (Norvellan::Core::BaseLibrary* library : std::initializer_list<Norvellan::Core::BaseLibrary*>{
                 LevelHardnessLibrary::Instance(), LevelLibrary::Instance(), EventLevelLibrary::Instance()})
            library->Load(*_document);
        return *_document;
    }

    // Owns the document behind the reference Load returns; the next Load replaces it.
    std::shared_ptr<LibrariesData> _document;
};

TEST_F(LevelLibraryTests, LevelsByOrderLeaveGapsNull)
{
    Load(R"({"level":[)" + Level(1, 5, 1) + "," + Level(2, 1, 1) + "," + Level(3, 2, 1) + "," + Level(4, 2, 3) + "]}");
    const auto& byOrder = LevelLibrary::Instance()->LevelsByOrder();
    // The list is indexed by order, so its size is the highest order plus one: order 5 gives 6
    // slots. Slots 0, 3 and 4 have no level and hold null, which callers must expect.
    ASSERT_EQ(byOrder.size(), 6u);
    for (std::size_t i : {0u, 3u, 4u})
        EXPECT_EQ(byOrder[i], nullptr) << i;
    EXPECT_EQ(byOrder[1]->id, 2);
    EXPECT_EQ(byOrder[2]->id, 4); // the later level of one order wins
    EXPECT_EQ(byOrder[5]->id, 1);

    // Emptied by a clear, built again from the next document.
    LibraryList::Instance().ClearData();
    Load(R"({"level":[)" + Level(1, 1, 1) + "]}");
    // Order 1 needs slots 0 and 1; a size of 6 would mean the old list had survived the clear.
    EXPECT_EQ(LevelLibrary::Instance()->LevelsByOrder().size(), 2u);
}

TEST_F(LevelLibraryTests, OrdersOutsideTheLineFail)
{
    // Orders from 0 to 99999 fit the line; these two are the nearest values outside it. The Load
    // stands outside the try, so the failure has to come from LevelsByOrder.
    for (int order : {100000, -1}) {
        Load(R"({"level":[)" + Level(1, order, 1) + "]}");
        try {
            LevelLibrary::Instance()->LevelsByOrder();
            ADD_FAILURE() << order;
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()), "invalid level order: " + std::to_string(order));
        }
        LibraryList::Instance().ClearData();
    }
    Load(R"({"level":[)" + Level(1, 99999, 1) + "]}");
    // The highest order allowed, which still creates a slot for every order below it.
    EXPECT_EQ(LevelLibrary::Instance()->LevelsByOrder().size(), 100000u);
}

TEST_F(LevelLibraryTests, SectionsMarkTheirLevelsAndLogWrongTypes)
{
    // Must precede the Load, since wrong types are logged while loading.
    TestSupport::LogCapture log;
    // Hardness 5 is an AutoEvent type and so wrong for a level, while hardness 3 is a Usual type
    // and wrong for an event level. Hardness 9, a Hardcore type, is accepted among the event
    // levels.
    Load(R"({"level":[)" + Level(1, 1, 5) + "," + Level(2, 2, 10) + R"(],"eventLevel":[)" + Level(7, 0, 6) + ","
         + Level(8, 0, 5) + "," + Level(9, 0, 6) + "," + Level(20, 0, 3) + "," + Level(11, 0, 9) + "]}");
    EXPECT_EQ(log.Count(Engine::LogType::Error, "invalid level type! mode=level, id=1"), 1);
    // The text says mode=level for the event section too, so the id is what tells the two reports
    // apart.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "invalid level type! mode=level, id=20"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "invalid level type!"), 2);
    // The mark follows the section a level was loaded from, not its hardness. Levels 1 and 20 are
    // kept and marked although their types were reported.
    EXPECT_EQ(LevelLibrary::Instance()->GetItem(1)->LibraryType(), LevelLibraryType::Usual);
    EXPECT_EQ(EventLevelLibrary::Instance()->GetItem(20)->LibraryType(), LevelLibraryType::Event);

    // Type and difficulty must both match: hardness 6 on levels 7 and 9 is AutoEvent and Hard,
    // while level 11 with hardness 9 is Hard but Hardcore.
    const auto hard = EventLevelLibrary::Instance()->GetItems(LevelType::AutoEvent, LevelDifficulty::Hard);
    ASSERT_EQ(hard.size(), 2u);
    EXPECT_EQ(hard[0]->id, 7);
    EXPECT_EQ(hard[1]->id, 9);

    EXPECT_EQ(GlobalLevelLibrary::GetItem(2, LevelLibraryType::Usual)->id, 2);
    EXPECT_EQ(GlobalLevelLibrary::GetItem(8, LevelLibraryType::Event)->id, 8);
    EXPECT_EQ(GlobalLevelLibrary::GetItem(8, LevelLibraryType::Usual), nullptr);
    try {
        // A value outside the enum throws with its number; it is not treated as an id that was not
        // found, which gives null as above.
        GlobalLevelLibrary::GetItem(1, static_cast<LevelLibraryType>(2));
        ADD_FAILURE() << "type 2";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "unknown library type: 2");
    }
}

TEST_F(LevelLibraryTests, HardnessOutsideTheTableFailsTheLoad)
{
    // The table runs from 1 to 11. Its neighbours 0 and 12 make the Load itself throw, unlike a
    // wrong type, which is just logged.
    for (int hardness : {0, 12})
        EXPECT_THROW(Load(R"({"level":[)" + Level(1, 1, hardness) + "]}"), std::out_of_range) << hardness;
}

TEST(LevelLibItemTests, HardnessTable)
{
    // Row i belongs to hardness i + 1, so row 0 is hardness 1, Usual and Medium. The order is not
    // regular: Easy is third among the Usual rows but first in the next two groups.
    const std::pair<LevelType, LevelDifficulty> table[] = {
        {LevelType::Usual, LevelDifficulty::Medium},        {LevelType::Usual, LevelDifficulty::Hard},
        {LevelType::Usual, LevelDifficulty::Easy},          {LevelType::AutoEvent, LevelDifficulty::Easy},
        {LevelType::AutoEvent, LevelDifficulty::Medium},    {LevelType::AutoEvent, LevelDifficulty::Hard},
        {LevelType::Hardcore, LevelDifficulty::Easy},       {LevelType::Hardcore, LevelDifficulty::Medium},
        {LevelType::Hardcore, LevelDifficulty::Hard},       {LevelType::Usual, LevelDifficulty::Bonus},
        {LevelType::Usual, LevelDifficulty::OneTry},
    };
    LevelLibItem level;
    for (int hardness = 1; hardness <= 11; ++hardness) {
        level.hardness = hardness;
        EXPECT_EQ(level.Type(), table[hardness - 1].first) << hardness;
        EXPECT_EQ(level.Difficulty(), table[hardness - 1].second) << hardness;
    }
    level.hardness = static_cast<int>(ELevelHardness::OneTryLevel) + 1;
    EXPECT_THROW(level.Difficulty(), std::out_of_range);
}

TEST(LevelLibItemTests, ComplexityNames)
{
    LevelLibItem level = nlohmann::json::parse(
                             R"({"id":1,"complexity":[{"logName":"easy"},{"logName":""},{"count":3,"steps":2,"colors":[{"color":1,"value":0.5}]}]})")
                             .get<LevelLibItem>();
    EXPECT_EQ(level.GetComplexityName(level.complexity[0]), "easy");
    // With no logName the name is "index" plus the entry's zero-based position in the level's
    // list. The third entry leaves the field out altogether and is named the same way as one with
    // an empty text.
    EXPECT_EQ(level.GetComplexityName(level.complexity[1]), "index1");
    EXPECT_EQ(level.GetComplexityName(level.complexity[2]), "index2");
    EXPECT_EQ(level.complexity[2].colors.at(0).value, 0.5f);
}

TEST_F(LevelLibraryTests, RewardsOfTheLevelAndOfItsHardness)
{
    // Level 1 has hardness 2, which matches the levelHardness record with id 2. Level 2 has
    // hardness 1, for which there is no record.
    Load(R"({"levelHardness":[{"id":2,"drop":[{"id":3,"data":{"lives":1}}]}],"level":[)"
         + Level(1, 1, 2, R"(,"file":"a.json","drop":[{"id":1,"data":{"currency":[{"currencyID":2,"count":5}]}}])") + ","
         + Level(2, 2, 1) + "]}");
    const LevelLibItem* level = LevelLibrary::Instance()->GetItem(1);
    EXPECT_EQ(level->GetDrops().GetMoneyDropByCurrencyId(2)->value, 5);
    EXPECT_EQ(&level->GetDrops(), &level->GetDrops()); // built once
    EXPECT_EQ(level->HardnessDrops().lives->value, 1);
    // A hardness without a record throws, so callers cannot take the absence for an empty reward.
    EXPECT_THROW(LevelLibrary::Instance()->GetItem(2)->HardnessDrops(), std::exception);
    EXPECT_EQ(level->BackgroundLibItem(), nullptr);
}

// A level's reward in a currency is its own plus its hardness's, stopping at
// the ends of an int.
TEST_F(LevelLibraryTests, WinMoneyAddsTheHardnessRewardAndStopsAtTheEndsOfAnInt)
{
    struct Case {
        // 64-bit fields hold the limits as plain numbers. The literal 2147483648 does not fit an
        // int, so -2147483648 is already a wider type when written this way.
        std::int64_t hardness, level, expected;
    };
    const Case cases[] = {
        {5, 7, 12},
        {2147483647, 1, 2147483647},
        {-2147483648, -1, -2147483648},
        {2147483647, -2147483648, -1},
    };
    // Produces one drop in currency 2, used for the hardness record and for the level alike.
    const auto drop = [](std::int64_t count) {
        return R"("drop":[{"id":1,"data":{"currency":[{"currencyID":2,"count":)" + std::to_string(count) + "}]}}]";
    };
    for (const Case& c : cases) {
        Load(R"({"levelHardness":[{"id":1,)" + drop(c.hardness) + R"(}],"level":[)"
             + Level(1, 1, 1, R"(,"file":"a.json",)" + drop(c.level)) + "]}");
        // 5 + 7 gives 12 and 2147483647 + 1 stays at 2147483647, whereas 2147483647 - 2147483648
        // gives -1, since the limit applies to the sum.
        EXPECT_EQ(LevelLibrary::Instance()->GetItem(1)->WinMoney(2), c.expected) << c.hardness << " + " << c.level;
        // A currency in neither reward counts as 0 and is not an error.
        EXPECT_EQ(LevelLibrary::Instance()->GetItem(1)->WinMoney(1), 0);
    }
}

TEST_F(LevelLibraryTests, ValidationReportsEveryLevelWithoutAFile)
{
    TestSupport::LogCapture log;
    auto document = LibrariesData::FromJson(R"({"level":[)" + Level(1, 1, 1, "") + "," + Level(2, 2, 1, "") + ","
                                            + Level(3, 3, 1) + R"(],"eventLevel":[)" + Level(4, 0, 4, "") + "]}");
    // The document is parsed but not loaded; the check works on what it is handed. Each library
    // looks at its own section and words its message differently.
    EXPECT_FALSE(LevelLibrary::Instance()->TestDataValidity(*document));
    EXPECT_FALSE(EventLevelLibrary::Instance()->TestDataValidity(*document));
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Уровень id1 - нет файла!"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Уровень id2 - нет файла!"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Ивентовый уровень id4 - нет файла!"), 1);
    auto good = LibrariesData::FromJson(R"({"level":[)" + Level(3, 3, 1) + "]}");
    EXPECT_TRUE(LevelLibrary::Instance()->TestDataValidity(*good));
}

TEST_F(LevelLibraryTests, ShippedLevelsNameLevelFilesTheRoundHostPlays)
{
    const Norvellan::Match3::M3 engine;
    for (const char* code : {"en", "de"}) {
        // Every language has its own library file, and each is checked in full.
        LibrariesData& document = Load(Engine::File::ReadAllText(SOURCE_DIR / "content" / "library" / "src"
                                                                 / (std::string("Library_") + code + ".json")));
        EXPECT_TRUE(LevelLibrary::Instance()->TestDataValidity(document));
        EXPECT_TRUE(EventLevelLibrary::Instance()->TestDataValidity(document));
        // The list holds plain pointers to levels of both libraries, which must not be used after
        // the ClearData at the end of the loop.
        std::vector<LevelLibItem*> levels = LevelLibrary::Instance()->EnumerateItems();
        const auto eventLevels = EventLevelLibrary::Instance()->EnumerateItems();
        levels.insert(levels.end(), eventLevels.begin(), eventLevels.end());
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(levels.empty());
        for (LevelLibItem* level : levels) {
            const auto path = SOURCE_DIR / "content" / "levels" / level->file;
            ASSERT_TRUE(std::filesystem::exists(path)) << level->file;
            // The library records each file's size in bytes, so editing a level file means
            // updating that number in both language libraries.
            EXPECT_EQ(std::filesystem::file_size(path), level->size) << level->file;
            // Throws if the level's hardness has no levelHardness record, so this ties the two
            // sections of the shipped data together.
            EXPECT_NO_THROW(level->HardnessDrops()) << level->id;
            std::ostringstream out;
            std::ostringstream err;
            // Passes the file to the host's "run" command; on failure its error text is added to
            // the test's message.
            EXPECT_EQ(Norvellan::Match3::M3Host::Run({"run", path.string()}, out, err), Norvellan::Match3::M3Host::EXIT_OK)
                << level->file << ": " << err.str();
        }
        LibraryList::Instance().ClearData();
    }
}

} // namespace

} // namespace LevelLibraryTests
