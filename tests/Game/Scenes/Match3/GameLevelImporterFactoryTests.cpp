/*
 * Checks how the factory finds a level by file name and how it downloads the levels that are not
 * yet at hand. A lookup goes through build data, persistent storage, the server and last the index
 * entry for the level's order, and the first text it meets decides the outcome. Each test puts
 * files into temporary directories or texts on a fake server, calls the static factory, then reads
 * back the callback's arguments, the disk, the recorded requests and the captured log. The
 * factory's state is static, so the fixtures reset it around each test. The later tests fill or
 * build the shared download list and let the factory work through it.
 */
#include "Game/Scenes/Match3/GameLevelImporterFactory.h"

#include "CommonCore/Storage/UniversalFile.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Game/Scenes/Match3/Match3SceneStandIns.h"
#include "Storage/DataPaths.h"
#include "Support/FileSizeLimit.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace LevelImporterFactoryTests {

namespace {

namespace fs = std::filesystem;
using Norvellan::Core::UniversalFile;
using Norvellan::Game::LevelImporterFactory;
using Norvellan::Match3Core::IBaseLevelImporter;

// What one lookup answered. The importer is null both when the lookup failed and when it never
// answered, so the called flag is needed to tell the two apart.
struct LookupResult {
    std::unique_ptr<IBaseLevelImporter> importer;
    std::string error;
    bool called = false;
};

class LevelImporterFactoryTest : public ::testing::Test {
protected:
    // The reset comes before the paths are set, so that a test starts from its own two empty
    // directories and not from what an earlier one left in the static factory. The level text is
    // read from the source tree because the tests need a text that really imports.
    void SetUp() override
    {
        LevelImporterFactory::ResetForTests();
        Engine::DataPaths::SetPersistentDataPath(persistent.Path());
        LevelImporterFactory::SetBuildDataPath(build.Path());
        validLevel = UniversalFile::LoadText(fs::path(QM_SOURCE_DIR) / "content/levels/small-7x7.json");
    }
    void TearDown() override { LevelImporterFactory::ResetForTests(); }

    // Build data is flat: the slashes of a level name become underscores, so "level/a/one.json" is
    // found as "level_a_one.json". The caller passes the flattened name.
    void WriteBuild(const std::string& flatName, const std::string& text) { Write(build / flatName, text); }
    // Stored levels, unlike the shipped ones, keep the folders of their name below "Levels".
    void WriteStored(const std::string& name, const std::string& text) { Write(persistent / "Levels" / name, text); }
    // Binary mode keeps the bytes as given, so a text read back can be compared with the one
    // written. The stream is a temporary and closes at the end of its statement, which means that
    // the file is complete before the factory looks at it.
    static void Write(const fs::path& path, const std::string& text)
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // The index is itself a file in the build data. It maps a level's order to a file name, which
    // is the last thing a lookup falls back on.
    void WriteIndex(const std::string& json) { WriteBuild("LevelsCacheInfo.txt", json); }
    // The fake server finds its texts by the whole URL, which is the host followed by the
    // unchanged level name. A name that was not given here gets no text, and the tests use that as
    // a failed download.
    void Serve(const std::string& name, const std::string& text) { server.files["https://static.test/" + name] = text; }

    // The callback writes into a local by reference, and that local is returned straight after the
    // call. The answer therefore has to arrive before CreateImporterFromFileAsync returns, so use
    // this only while the fake server answers at once, not with server.deferred set.
    LookupResult Lookup(const std::string& fileName, int levelOrder)
    {
        LookupResult result;
        LevelImporterFactory::CreateImporterFromFileAsync(
            fileName, levelOrder, [&](std::unique_ptr<IBaseLevelImporter> importer, const std::string& error) {
                EXPECT_FALSE(result.called) << "one answer";
                result.called = true;
                result.importer = std::move(importer);
                result.error = error;
            });
        return result;
    }

    Norvellan::Match3::M3 engine;
    TestSupport::TempDir persistent;
    TestSupport::TempDir build;
    TestSupport::FakeOnline online;
    TestSupport::FakeRequestController server;
    TestSupport::LogCapture log;
    // A text that imports. Its length also serves as the exact boundary in the tests of disk space
    // and download size.
    std::string validLevel;
};

TEST_F(LevelImporterFactoryTest, EachPlaceIsTriedInOrderAndTheFirstTextDecides)
{
    const std::string name = "level/a/one.json";
    // The index gives order 7 a different file name from the one looked up. The name the importer
    // reports thus shows whether the answer came through the index.
    WriteIndex(R"({"levels":[{"level":7,"fileName":"level/a/indexed.json"}]})");
    WriteBuild("level_a_indexed.json", validLevel);

    // One row says where the level can be found and what the importer must then report. The
    // preprod value is 1 for a text from build data, including one reached through the index, and
    // 0 for a text from storage or the server.
    struct Case {
        const char* what;
        bool shipped, stored, served, isOnline;
        int preprod;
        std::string reportedName;
    };
    // Every row takes away the place that answered before it and mostly leaves the later ones
    // filled, so an answer from a later place would mean a wrong order. In the fourth row the
    // server does hold the level, but being offline must keep the lookup from asking.
    const Case cases[] = {
        {"build data", true, true, true, true, 1, name},
        {"persistent storage", false, true, true, true, 0, name},
        {"server", false, false, true, true, 0, name},
        {"index by order, offline", false, false, true, false, 1, "level/a/indexed.json"},
        {"index by order, nothing served", false, false, false, true, 1, "level/a/indexed.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one fixture, so the places are emptied first. This matters after the
        // "server" row: its download was stored under "Levels", and the offline row would
        // otherwise find the level there and never reach the index.
        fs::remove(build / "level_a_one.json");
        fs::remove_all(persistent / "Levels");
        server.files.clear();
        server.requests.clear();
        if (c.shipped)
            WriteBuild("level_a_one.json", validLevel);
        if (c.stored)
            WriteStored(name, validLevel);
        if (c.served)
            Serve(name, validLevel);
        online.online = c.isOnline;

        // Order 7 is the one the index knows. The first three rows never get that far, because the
        // name itself is found.
        LookupResult result = Lookup(name, 7);
        ASSERT_TRUE(result.called);
        ASSERT_TRUE(result.importer) << result.error;
        EXPECT_EQ(result.error, "");
        EXPECT_EQ(result.importer->GetLevelPreprod(), c.preprod);
        EXPECT_EQ(result.importer->GetFileName(), c.reportedName);
        if (!c.isOnline) {
            EXPECT_TRUE(server.requests.empty()) << "no request offline";
        }
    }
}

TEST_F(LevelImporterFactoryTest, AnInvalidShippedFileFailsEvenWithAValidStoredCopy)
{
    // This text is present but cannot be parsed. Being the first one found it ends the lookup,
    // although the stored copy below would import.
    WriteBuild("level_b.json", "{not json");
    WriteStored("level/b.json", validLevel);
    LookupResult result = Lookup("level/b.json", 1);
    ASSERT_TRUE(result.called);
    EXPECT_FALSE(result.importer);
    EXPECT_FALSE(result.error.empty());
    // A failed import logs two errors, one with the place and path of the text and one with the
    // text itself, so that a broken level can be traced to its source.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "FAULT SOURCE: streamingAssets path="), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "FAULT JSON: {not json"), 1);
    EXPECT_TRUE(server.requests.empty());
}

TEST_F(LevelImporterFactoryTest, NothingAnywhereEndsWithTheIndexError)
{
    online.online = false;
    // Offline and with no index written, the lookup fails on reading the index, and the error
    // carries details after its "error: " prefix.
    LookupResult missingIndex = Lookup("level/c.json", 3);
    EXPECT_FALSE(missingIndex.importer);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    EXPECT_EQ(missingIndex.error.rfind("error: ", 0), 0u) << missingIndex.error;

    WriteIndex(R"({"levels":[{"level":1,"fileName":"level/x.json"}]})");
    // The first lookup ran before there was an index. The reset makes the factory start afresh
    // with the one just written, and the build path has to be given again after it.
    LevelImporterFactory::ResetForTests();
    LevelImporterFactory::SetBuildDataPath(build.Path());
    // The index is readable now but only knows order 1. Order 3 has no entry, which ends in the
    // bare "error" without details.
    LookupResult noEntry = Lookup("level/c.json", 3);
    EXPECT_FALSE(noEntry.importer);
    EXPECT_EQ(noEntry.error, "error");
}

TEST_F(LevelImporterFactoryTest, ADownloadIsStoredUnderLevelsWithTheExpectedFolders)
{
    Serve("eventLevel/a/b", validLevel);
    std::optional<std::string> text;
    // Starts as something other than the expected empty string, so that the check below also
    // proves that the callback ran.
    std::string error = "unset";
    LevelImporterFactory::DownloadFromServer(
        "eventLevel/a/b", [&](const std::optional<std::string>& t, const std::string& e, const std::string& url) {
            text = t;
            error = e;
            EXPECT_EQ(url, "https://static.test/eventLevel/a/b");
        });
    EXPECT_EQ(text, validLevel);
    EXPECT_EQ(error, "");
    EXPECT_EQ(UniversalFile::LoadText(persistent / "Levels/eventLevel/a/b"), validLevel);
    // The file itself goes below "eventLevel/a", yet the download also makes the folder of the
    // same name below "level".
    EXPECT_TRUE(fs::is_directory(persistent / "Levels/level/a"));
    // The listing must hold the level and nothing else, so a temporary file beside the target
    // would fail the test.
    EXPECT_EQ(TestSupport::FileNames(persistent / "Levels/eventLevel/a"), std::set<std::string>{"b"})
        << "no temporary file left";
}

TEST_F(LevelImporterFactoryTest, ADownloadTheFullDiskCannotHoldKeepsTheStoredCopyAndLeavesNoTemporaryFile)
{
    // Not a level at all, just a text that is easy to tell from the downloaded one.
    WriteStored("level/f.json", "previous");
    Serve("level/f.json", validLevel);
    std::optional<std::string> text;
    std::string error;
    {
        // One byte less than the level needs, so the write can start but not finish. The limit
        // ends with this block, before the results are read.
        const TestSupport::FileSizeLimit full(validLevel.size() - 1);
        LevelImporterFactory::DownloadFromServer(
            "level/f.json", [&](const std::optional<std::string>& t, const std::string& e, const std::string&) {
                text = t;
                error = e;
            });
    }
    // The callback gets both the text and an error: the download itself worked and only storing it
    // failed. A caller that cares about the stored file has to look at the error, not at the text.
    EXPECT_EQ(text, validLevel);
    EXPECT_NE(error, "") << "not stored: a download plan must not count it as done";
    // The old copy survives whole, so a download must not write over the stored file until the new
    // text is completely on disk.
    EXPECT_EQ(UniversalFile::LoadText(persistent / "Levels/level/f.json"), "previous");
    EXPECT_EQ(TestSupport::FileNames(persistent / "Levels/level"), std::set<std::string>{"f.json"})
        << "no temporary file left";
}

TEST_F(LevelImporterFactoryTest, ADownloadLargerThanItsRecordsSizeIsRefusedAndNeverStored)
{
    Serve("level/g.json", validLevel);
    // The size limit given to the download and whether the text may pass it.
    struct Case {
        std::size_t maxBytes;
        bool accepted;
    };
    // With a text of N bytes, a limit of N - 1 refuses it and a limit of N accepts it, so the
    // limit is inclusive. A limit of 0 means that there is none.
    for (const Case c : {Case{validLevel.size() - 1, false}, Case{validLevel.size(), true}, Case{0, true}}) {
        SCOPED_TRACE(c.maxBytes);
        // Without this the file stored by the second pass would still be there in the third, and
        // the check for its existence would prove nothing.
        fs::remove(persistent / "Levels/level/g.json");
        // Starts with a value, so that an empty result can only come from the callback of a
        // refused download.
        std::optional<std::string> text = "unset";
        std::string error;
        LevelImporterFactory::DownloadFromServer(
            "level/g.json",
            [&](const std::optional<std::string>& t, const std::string& e, const std::string&) {
                text = t;
                error = e;
            },
            c.maxBytes);
        EXPECT_EQ(text.has_value(), c.accepted);
        EXPECT_EQ(error.empty(), c.accepted) << error;
        EXPECT_EQ(fs::exists(persistent / "Levels/level/g.json"), c.accepted);
    }
    // The log gathers over all three passes, and only the refused one may have written this line.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "is larger than its record's size"), 1);
}

TEST_F(LevelImporterFactoryTest, ADownloadThatDoesNotImportIsReportedAndNeverStored)
{
    Serve("level/d.json", "{broken");
    LookupResult result = Lookup("level/d.json", 1);
    EXPECT_FALSE(result.importer);
    // A broken download is logged like a broken shipped file, with the URL in place of the path.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "FAULT SOURCE: server url=https://static.test/level/d.json"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "FAULT JSON: {broken"), 1);
    EXPECT_FALSE(fs::exists(persistent / "Levels/level/d.json"));

    // The server now has a good text under the same name. The failed one was neither stored nor
    // remembered, so this lookup sends a second request and succeeds.
    Serve("level/d.json", validLevel);
    result = Lookup("level/d.json", 1);
    ASSERT_TRUE(result.importer) << "the next lookup asks the server again";
    EXPECT_EQ(server.requests.size(), 2u);
}

TEST_F(LevelImporterFactoryTest, AStoredCopyThatNoLongerImportsIsRemovedSoTheNextLookupDownloads)
{
    WriteStored("level/e.json", "{stale");
    Serve("level/e.json", validLevel);
    // The stored text is the first one found, so it decides this lookup and the server is not
    // asked, even though it has a good copy. The failure does remove the stored file, which clears
    // the way for the next lookup.
    LookupResult first = Lookup("level/e.json", 1);
    EXPECT_FALSE(first.importer);
    EXPECT_TRUE(server.requests.empty());
    EXPECT_FALSE(fs::exists(persistent / "Levels/level/e.json"));

    // Nothing is stored any more, so this lookup goes to the server, and the good text takes the
    // place of the removed one.
    LookupResult second = Lookup("level/e.json", 1);
    ASSERT_TRUE(second.importer);
    EXPECT_EQ(server.requests.size(), 1u);
    EXPECT_EQ(UniversalFile::LoadText(persistent / "Levels/level/e.json"), validLevel);
}

TEST_F(LevelImporterFactoryTest, UnsafeNamesAreRefusedAndTouchNothing)
{
    // Both names with ".." lead here when appended to "Levels": one step up from "Levels" itself,
    // or two from "Levels/level".
    const fs::path outside = persistent / "outside.json";
    // Cut at its NUL by the system, this one would be stored as another level's entry.
    const std::string withNul("level/a.json\0.json", 18);
    // In turn: two names that climb out of the folder, an absolute path, a backslash, an empty
    // part in the middle, an empty part at the end, no name, and one with a NUL inside. The last
    // is built with its length, 12 + 1 + 5 = 18 characters, because a plain literal would end at
    // the NUL.
    for (const std::string& name :
         std::vector<std::string>{"../outside.json", "level/../../outside.json", "/tmp/abs.json", "level\\x.json",
                                  "level//x.json", "level/x/", "", withNul}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(LevelImporterFactory::IsSafeFileName(name));
        // The level is served under each name, so a missing importer is due to the refusal and not
        // to a missing text.
        Serve(name, validLevel);
        // The log is shared by all the names, so each pass compares with the count it started
        // from.
        const int refusedBefore = log.Count(Engine::LogType::Error, "level file name refused");
        LookupResult result = Lookup(name, 1);
        EXPECT_FALSE(result.importer);
        EXPECT_GT(log.Count(Engine::LogType::Error, "level file name refused"), refusedBefore);
        std::optional<std::string> text = "unset";
        // A direct download has to refuse the name as well, since it does not pass through the
        // lookup.
        LevelImporterFactory::DownloadFromServer(
            name, [&](const std::optional<std::string>& t, const std::string&, const std::string&) { text = t; });
        EXPECT_FALSE(text);
    }
    EXPECT_TRUE(server.requests.empty());
    EXPECT_FALSE(fs::exists(outside));
    // This is where the name with the NUL would end up if it were cut short.
    EXPECT_FALSE(fs::exists(persistent / "Levels/level/a.json"));
    // Two dots are refused only as a whole part of the path. Inside a part, as in "a..b", they are
    // allowed, and a name needs no extension.
    for (const std::string name : {"level/1/level_1.json", "eventLevel/a/b", "a..b/c.json"})
        EXPECT_TRUE(LevelImporterFactory::IsSafeFileName(name)) << name;
}

// Does not use the fixture, because the fixture's fake server would be the request controller that
// has to be absent here.
TEST(LevelImporterFactoryNoServerTest, WithoutARequestControllerTheDownloadFailsWithAWarning)
{
    LevelImporterFactory::ResetForTests();
    TestSupport::LogCapture log;
    std::string error;
    // Counts the answers, since even this early failure must call back, and exactly once.
    int answers = 0;
    LevelImporterFactory::DownloadFromServer(
        "level/f.json", [&](const std::optional<std::string>& text, const std::string& e, const std::string& url) {
            ++answers;
            EXPECT_FALSE(text);
            EXPECT_EQ(url, "");
            error = e;
        });
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(error, "RequestController.Instance = null");
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "RequestController.Instance null on Download level from server"), 1);
}

// Adds the levels and the player from which the download lists are made. The base set-up has to
// run first, as it resets the factory.
class LevelDownloadListTest : public LevelImporterFactoryTest {
protected:
    void SetUp() override
    {
        LevelImporterFactoryTest::SetUp();
        library.FillOrders(100);
    }

    TestSupport::FakeLevelLibrary library;
    TestSupport::FakePlayer player;
};

TEST_F(LevelDownloadListTest, NextLevelsAreCheckedFromTheCurrentOrderToTheEndOfTheList)
{
    // Only the index entry is written, not the file it names. The entry alone is enough for level
    // 99 to count as shipped.
    WriteIndex(R"({"levels":[{"level":99,"fileName":"level/99/level_99.json"}]})");
    player.levels.currentLevelOrder = 98;
    int calls = 0;
    // Five orders from 98 would run to 102, but the library ends at 100. With 99 shipped, 98 and
    // 100 remain.
    LevelImporterFactory::GetLevelsForStart(5, [&](LevelImporterFactory::LevelsMap& levels) {
        ++calls;
        // The callback is handed the factory's own list and not a copy, so a change made through
        // it changes what the download pass sees.
        EXPECT_EQ(&levels, &LevelImporterFactory::LevelsForDownload());
    });
    EXPECT_EQ(calls, 1);
    std::set<int> orders;
    for (const auto& [level, mark] : LevelImporterFactory::LevelsForDownload()) {
        orders.insert(level->order);
        EXPECT_EQ(mark, LevelImporterFactory::TO_DOWNLOAD);
    }
    EXPECT_EQ(orders, (std::set<int>{98, 100})) << "99 is shipped";

    WriteStored("level/1/level_1.json", validLevel);
    // Three orders from 0 are 0, 1 and 2. The count covers the places looked at, not the levels
    // listed, so skipped ones are not made up for by later orders.
    player.levels.currentLevelOrder = 0;
    LevelImporterFactory::GetLevelsForStart(3, [](LevelImporterFactory::LevelsMap&) {});
    orders.clear();
    for (const auto& [level, mark] : LevelImporterFactory::LevelsForDownload())
        orders.insert(level->order);
    EXPECT_EQ(orders, (std::set<int>{2})) << "order 0 holds no level; 1 is stored";

    // The previous call left level 2 in the list. A player without levels must empty it, not leave
    // the old entries for the next pass.
    player.hasLevels = false;
    LevelImporterFactory::GetLevelsForStart(3, [](LevelImporterFactory::LevelsMap&) {});
    EXPECT_TRUE(LevelImporterFactory::LevelsForDownload().empty());
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "Levels is null"), 1);
}

TEST_F(LevelDownloadListTest, AllRemainingAndEventLevelsAreListedAndGapsLogged)
{
    Norvellan::Game::LevelLibItem eventLevel;
    eventLevel.file = "eventLevel/a/b";
    library.eventLevels.push_back(&eventLevel);
    library.byOrder[99] = nullptr;
    player.levels.currentLevelOrder = 98;
    // There is no count here: the list runs from the current order to the end of the library. That
    // gives 98 and 100, with the gap at 99 logged and passed over, plus the event level, so three
    // entries.
    LevelImporterFactory::GetLevelsForUpdate([](LevelImporterFactory::LevelsMap&) {});
    const auto& levels = LevelImporterFactory::LevelsForDownload();
    EXPECT_EQ(levels.size(), 3u);
    EXPECT_TRUE(levels.contains(&eventLevel));
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Нет уровня с порядковым номером 99"), 1);
}

// The list is what the download pass walks, first entry first: the levels of
// the path from the current one, then the event levels, each group in its
// order, wherever the records lie in memory.
TEST_F(LevelDownloadListTest, BothListsRunInThePathsOrderThenTheEventLevels)
{
    // One array, used from its end: each level lies before the one listed ahead of it.
    Norvellan::Game::LevelLibItem records[4];
    library.byOrder = {nullptr, &records[3], &records[2], &records[1]};
    for (int order = 1; order <= 3; ++order) {
        library.byOrder[static_cast<std::size_t>(order)]->order = order;
        library.byOrder[static_cast<std::size_t>(order)]->file = "level/" + std::to_string(order) + "/level.json";
    }
    records[0].file = "eventLevel/e/level.json";
    library.eventLevels = {&records[0]};
    player.levels.currentLevelOrder = 1;
    using Levels = std::vector<const Norvellan::Game::LevelLibItem*>;
    // Copies the keys in the order in which the list is walked, which a check by lookup or by size
    // would not show.
    const auto listed = [] {
        Levels levels;
        for (const auto& [level, mark] : LevelImporterFactory::LevelsForDownload())
            levels.push_back(level);
        return levels;
    };

    LevelImporterFactory::GetLevelsForStart(3, [](LevelImporterFactory::LevelsMap&) {});
    // Ordered by address, the list would run the other way, from records[1] to records[3], and
    // below it would start with the event level in records[0].
    EXPECT_EQ(listed(), (Levels{&records[3], &records[2], &records[1]}));
    LevelImporterFactory::GetLevelsForUpdate([](LevelImporterFactory::LevelsMap&) {});
    EXPECT_EQ(listed(), (Levels{&records[3], &records[2], &records[1], &records[0]}));
}

TEST_F(LevelDownloadListTest, UpdateLevelsAnswersOnceAndRetriesOnlyWhatFailed)
{
    // Answers are held back until Flush, so the test can look at the state between sending the
    // requests and receiving them.
    server.deferred = true;
    auto& levels = LevelImporterFactory::LevelsForDownload();
    // The marks are set by hand to give the pass one finished and two open entries.
    levels[library.byOrder[1]] = LevelImporterFactory::DOWNLOADED;
    levels[library.byOrder[2]] = LevelImporterFactory::TO_DOWNLOAD;
    levels[library.byOrder[3]] = LevelImporterFactory::TO_DOWNLOAD;
    // The two open levels fail in different ways: level 3 gets a text that does not import, and
    // level 2 is not served at all.
    Serve(library.byOrder[3]->file, "{not a level");

    int calls = 0;
    LevelImporterFactory::UpdateLevels([&] { ++calls; });
    EXPECT_EQ(calls, 0) << "waits for both downloads";
    server.Flush();
    EXPECT_EQ(calls, 1);
    // Level 1 is already marked as downloaded and causes no request.
    EXPECT_EQ(server.requests.size(), 2u);
    EXPECT_EQ(levels[library.byOrder[2]], LevelImporterFactory::DOWNLOAD_FAILED);
    EXPECT_EQ(levels[library.byOrder[3]], LevelImporterFactory::DOWNLOAD_FAILED) << "does not import";
    EXPECT_EQ(LevelImporterFactory::GetDownloadedLevelCount(), 1);

    Serve(library.byOrder[2]->file, validLevel);
    Serve(library.byOrder[3]->file, validLevel);
    // Cleared so that the count below holds the second pass alone. Both failed entries are tried
    // again.
    server.requests.clear();
    LevelImporterFactory::UpdateLevels([&] { ++calls; });
    server.Flush();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(server.requests.size(), 2u) << "the downloaded entry is not fetched again";
    EXPECT_EQ(LevelImporterFactory::GetDownloadedLevelCount(), 3);
    EXPECT_TRUE(fs::exists(persistent / "Levels" / library.byOrder[3]->file));

    levels.clear();
    // With nothing to wait for, the callback runs inside the call, without a Flush.
    LevelImporterFactory::UpdateLevels([&] { ++calls; });
    EXPECT_EQ(calls, 3) << "an empty list answers at once";
}

// A restart empties the list before its library load frees the records: a
// download of the start it cut short answering after that puts no freed
// level back for the next pass or the download window to read.
TEST_F(LevelDownloadListTest, ADownloadAnsweringAfterTheListWasEmptiedLeavesItEmpty)
{
    server.deferred = true;
    auto& levels = LevelImporterFactory::LevelsForDownload();
    levels[library.byOrder[2]] = LevelImporterFactory::TO_DOWNLOAD;
    levels[library.byOrder[3]] = LevelImporterFactory::TO_DOWNLOAD;
    // Level 3 will succeed and level 2, which is not served, will fail, so both kinds of late
    // answer are covered.
    Serve(library.byOrder[3]->file, validLevel);
    LevelImporterFactory::UpdateLevels([] {});
    ASSERT_EQ(server.requests.size(), 2u);

    // Both requests are on their way at this point. An answer that simply assigned its mark by key
    // would insert the level again, so it has to check that the entry still exists.
    levels.clear();
    server.Flush();
    EXPECT_TRUE(levels.empty()) << "failed and downloaded answers alike";
}

} // namespace

} // namespace LevelImporterFactoryTests
