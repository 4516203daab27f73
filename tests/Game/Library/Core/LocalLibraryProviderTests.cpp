/*
 * Runs the start-up load of the library against temporary folders and checks which copy wins: the
 * one shipped with the build or the persistent one. The choice depends on state that outlives a
 * single load, namely the player's settings record, the stored address and the persistent file.
 * Each test changes some of these, loads again and reads the reported document, address and
 * source. Embed stands for a load that went back to the shipped copy, Cache for one that kept the
 * persistent copy.
 */
#include "Crypto/Gzip.h"
#include "Game/Library/Core/GameLibraryController.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LocalLibraryProvider.h"
#include "Game/Player/PlayerGameSettings.h"
#include "Game/Settings/SettingsController.h"
#include "Storage/File.h"
#include "Storage/PrefsStore.h"
#include "Support/LibraryFolders.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace LocalLibraryProviderTests {

namespace {

using Norvellan::Game::LibrariesData;
using Norvellan::Game::LibrarySource;
using Norvellan::Game::LocalLibraryProvider;

constexpr const char* EN_URL = "https://content.quillmere.invalid/library/Library_en-1.0.0.json";
constexpr const char* DE_URL = "https://content.quillmere.invalid/library/Library_de-1.0.0.json";

// What the provider handed to its callback, with the number of calls so that a missing or repeated
// callback shows up.
struct Report {
    std::shared_ptr<LibrariesData> document;
    std::string url;
    LibrarySource source = LibrarySource::Undefined;
    int calls = 0;
};

class LocalLibraryProviderTests : public ::testing::Test {
protected:
    // Gives each test an English-speaking player; tests that reset the record have to set both
    // values again.
    LocalLibraryProviderTests()
    {
        record.locale = "en";
        record.iid = "fixed";
    }

    // One start-up load with the build's version code.
    Report Start(const std::string& versionCode = "5")
    {
        // The controller and provider are new for each call while the record and folders stay, so
        // calling this twice acts like two launches of the game by the same player.
        Norvellan::Game::SettingsController settings(record);
        LocalLibraryProvider provider(settings, Norvellan::Game::LibraryFileType::Gz,
                                      Norvellan::Game::FileLoaderType::File, versionCode);
        Report report;
        // The callback writes to a local through a reference, so the provider has to finish before
        // this function returns. A later callback would leave the count at 0 and fail the check
        // below.
        provider.TryGetLibrariesData([&](std::shared_ptr<LibrariesData> document, const std::string& url,
                                         LibrarySource source) {
            report.document = std::move(document);
            report.url = url;
            report.source = source;
            ++report.calls;
        });
        EXPECT_EQ(report.calls, 1);
        return report;
    }

    // Empty when no address is stored, which tests use to tell a failed or nameless recovery from
    // a complete one.
    std::optional<std::string> StoredUrl() const
    {
        return Engine::PrefsStore::Default().GetString(LocalLibraryProvider::LIBRARY_URL_PLAYER_PREFS_KEY);
    }

    void WritePersistent(const std::string& text) const
    {
        // The folder may not exist before the first load, so it is created before writing.
        Engine::File::CreateDirectories(folders.PersistentCopy().parent_path());
        Engine::File::WriteAllText(folders.PersistentCopy(), text);
    }

    TestSupport::LibraryFolders folders;
    Norvellan::Game::PlayerGameSettings record;
};

TEST_F(LocalLibraryProviderTests, FirstStartRestoresTheShippedCopyOfTheLanguage)
{
    Report report = Start();
    ASSERT_NE(report.document, nullptr);
    EXPECT_EQ(report.source, LibrarySource::Embed);
    EXPECT_EQ(report.url, EN_URL);
    EXPECT_EQ(StoredUrl(), EN_URL);
    EXPECT_EQ(record.libVersionCode, 5);
    // The shipped file is compressed and the persistent copy is plain text, so the two are
    // compared after decompression.
    const auto shipped = Engine::Gzip::Decompress(Engine::File::ReadAllBytes(folders.ShippedFolder() / "Library_en.bin"));
    EXPECT_EQ(Engine::File::ReadAllText(folders.PersistentCopy()), std::string(shipped.begin(), shipped.end()));

    // The next start of the same build keeps the persistent copy.
    WritePersistent(R"({"version":"from server"})");
    report = Start();
    EXPECT_EQ(report.source, LibrarySource::Cache);
    EXPECT_EQ(report.document->version, "from server");
}

// "DE" finds the German file although the list is matched in another letter case, and the player's
// spelling is kept. "jp" has no file, so the default language is used and written into the record.
TEST_F(LocalLibraryProviderTests, LanguagesChooseTheirFileOrTheDefault)
{
    struct Case {
        const char* locale;
        const char* url;
        const char* localeAfter;
    };
    for (const Case& c : {Case{"DE", DE_URL, "DE"}, Case{"de", DE_URL, "de"}, Case{"jp", EN_URL, "en"}}) {
        SCOPED_TRACE(c.locale);
        // Also resets the remembered build code, so each case goes through a fresh restore instead
        // of keeping the copy of the previous language.
        record = {};
        record.locale = c.locale;
        record.iid = "fixed";
        Report report = Start();
        EXPECT_EQ(report.url, c.url);
        EXPECT_EQ(record.locale, c.localeAfter);
    }
}

TEST_F(LocalLibraryProviderTests, ALanguageChosenLaterRestoresItsShippedCopyButLeavesAServersCopy)
{
    Start();
    // The build code stays the same, so the change of language is the one reason for this restore.
    record.locale = "de";
    Report report = Start();
    EXPECT_EQ(report.source, LibrarySource::Embed);
    EXPECT_EQ(report.url, DE_URL);
    EXPECT_EQ(StoredUrl(), DE_URL);
    EXPECT_EQ(Start().source, LibrarySource::Cache) << "restored once";

    // A server's copy in the old language waits for the server's own.
    LibrariesData fromServer;
    fromServer.version = "server 9";
    // Stores the document as the persistent copy together with its address, as happens after a
    // download.
    LocalLibraryProvider::SaveLibrariesData(fromServer, "https://server.invalid/lib9");
    record.locale = "en";
    report = Start();
    // The language changed back, but the copy came from a server address, so it is kept until the
    // server delivers another.
    EXPECT_EQ(report.source, LibrarySource::Cache);
    EXPECT_EQ(report.document->version, "server 9");
}

TEST_F(LocalLibraryProviderTests, AnUnlistedLanguageRaisesTheLanguageChange)
{
    record.locale = "kr";
    Norvellan::Game::SettingsController settings(record);
    int languageChanges = 0;
    // The listener is added before the load, because the change is raised while the load runs.
    settings.OnLanguageChanged().Add([&] { ++languageChanges; });
    LocalLibraryProvider provider(settings, Norvellan::Game::LibraryFileType::Gz,
                                  Norvellan::Game::FileLoaderType::File, "5");
    provider.TryGetLibrariesData([](auto, const std::string&, LibrarySource) {});
    EXPECT_EQ(languageChanges, 1);
    EXPECT_EQ(settings.Locale(), "en");
}

// The build code decides, not the document's version: with code 5 again the server's copy stays,
// with code 6 the shipped 1.0.0 replaces "server 9", and the stored code moves to 6.
TEST_F(LocalLibraryProviderTests, AnUpdateOfTheBuildReplacesEvenANewerServerCopy)
{
    Start("5");
    LibrariesData newer;
    newer.version = "server 9";
    LocalLibraryProvider::SaveLibrariesData(newer, "https://server.invalid/lib9");
    Report same = Start("5");
    EXPECT_EQ(same.document->version, "server 9");
    EXPECT_EQ(same.url, "https://server.invalid/lib9");

    Report updated = Start("6");
    EXPECT_EQ(updated.source, LibrarySource::Embed);
    EXPECT_EQ(updated.document->version, "1.0.0");
    EXPECT_EQ(updated.url, EN_URL);
    EXPECT_EQ(record.libVersionCode, 6);
}

TEST_F(LocalLibraryProviderTests, AnUnparsablePersistentCopyTriggersOneRecovery)
{
    Start();
    // The build code is unchanged here, so the broken text is what sends the load back to the
    // shipped copy.
    WritePersistent("{ not json");
    Report report = Start();
    ASSERT_NE(report.document, nullptr);
    EXPECT_EQ(report.source, LibrarySource::Embed);

    // When the restored copy does not parse either, the report has no document.
    WritePersistent("{ not json");
    // The replacement is valid gzip around text that is not JSON, so unpacking succeeds and the
    // failure comes from parsing the restored copy.
    Engine::File::WriteAllBytes(folders.ShippedFolder() / "Library_en.bin",
                                Engine::Gzip::Compress(Engine::Crypto::ToBytes("also not json")));
    TestSupport::LogCapture log;
    report = Start();
    EXPECT_EQ(report.document, nullptr);
    // The source still names the shipped copy, although no document came out of it.
    EXPECT_EQ(report.source, LibrarySource::Embed);
}

TEST_F(LocalLibraryProviderTests, ACorruptShippedFileStoresNothingAndKeepsThePreviousCopy)
{
    Start("5");
    const std::string previous = Engine::File::ReadAllText(folders.PersistentCopy());
    // These bytes cannot be unpacked, so the recovery fails before anything replaces the
    // persistent file.
    Engine::File::WriteAllBytes(folders.ShippedFolder() / "Library_en.bin", Engine::Crypto::ToBytes("not gzip"));
    TestSupport::LogCapture log;
    Report report = Start("6");
    // The old code 5 must stay in the record. If 6 were stored after a failure, the next start
    // would take the recovery as done and not try again.
    EXPECT_EQ(record.libVersionCode, 5);
    EXPECT_EQ(StoredUrl(), std::nullopt);
    EXPECT_TRUE(report.url.empty());
    EXPECT_EQ(Engine::File::ReadAllText(folders.PersistentCopy()), previous);
    // A single file in the folder shows that the failed recovery left no partial file beside the
    // kept copy.
    EXPECT_EQ(TestSupport::FileNames(folders.PersistentCopy().parent_path()), std::set<std::string>{"Library.txt"});

    // Fixed in the next build start: recovered again.
    std::filesystem::copy_file(std::filesystem::path(QM_SOURCE_DIR) / "content/library/Library_en.bin",
                               folders.ShippedFolder() / "Library_en.bin",
                               std::filesystem::copy_options::overwrite_existing);
    // The same code 6 recovers this time, because the record still held 5.
    report = Start("6");
    EXPECT_EQ(report.url, EN_URL);
    EXPECT_EQ(record.libVersionCode, 6);
}

TEST_F(LocalLibraryProviderTests, AMissingOrUnreadableFileListFailsTheRecovery)
{
    // The null entry stands for a deleted list. The cast gives both entries the same type, without
    // which the braced list could not be used in the loop.
    for (const char* listText : {static_cast<const char*>(nullptr), "{ broken"}) {
        SCOPED_TRACE(listText ? listText : "missing");
        // A remembered code of 0 differs from the build's 5, so each pass attempts a recovery.
        record.libVersionCode = 0;
        std::filesystem::remove(folders.ShippedFolder() / "LibraryList.txt");
        if (listText)
            Engine::File::WriteAllText(folders.ShippedFolder() / "LibraryList.txt", listText);
        TestSupport::LogCapture log;
        Report report = Start();
        EXPECT_EQ(report.document, nullptr);
        EXPECT_EQ(record.libVersionCode, 0);
        EXPECT_EQ(StoredUrl(), std::nullopt);
        EXPECT_FALSE(std::filesystem::exists(folders.PersistentCopy()));
    }
}

TEST_F(LocalLibraryProviderTests, ListEntriesWithoutAFileNameOrWithAPathAsCode)
{
    // The entry has the language but an empty file name: the shipped copy still loads, but there
    // is no address to report or store.
    Engine::File::WriteAllText(folders.ShippedFolder() / "LibraryList.txt",
                               R"({"response":{"files":[{"locale":"en","fileName":""}],"localeDefault":"en"}})");
    Report report = Start();
    ASSERT_NE(report.document, nullptr);
    EXPECT_TRUE(report.url.empty());
    EXPECT_EQ(StoredUrl(), std::nullopt);

    // A default language that climbs out of the content folder reads nothing.
    record = {};
    record.locale = "xx";
    record.iid = "fixed";
    Engine::File::WriteAllText(folders.ShippedFolder() / "LibraryList.txt",
                               R"({"response":{"files":[],"localeDefault":"../../en"}})");
    TestSupport::LogCapture log;
    report = Start("7");
    // The code remains 0, so the recovery did not count as done, and the player's language is not
    // overwritten with the path.
    EXPECT_EQ(record.libVersionCode, 0);
    EXPECT_EQ(record.locale, "xx");

    // Without a default language the player's language stays.
    Engine::File::WriteAllText(folders.ShippedFolder() / "LibraryList.txt",
                               R"({"response":{"files":[{"locale":"en","fileName":"u"}],"localeDefault":""}})");
    // "xx" is not listed and the default is empty, so no file can be chosen; the entry for "en" is
    // not taken in its place.
    report = Start("7");
    EXPECT_EQ(record.locale, "xx");
    EXPECT_EQ(record.libVersionCode, 0);
}

TEST_F(LocalLibraryProviderTests, PlainTextShippedCopiesAreCopied)
{
    // The text variant looks for a .txt file, which is made here from the JSON source in the
    // shipped folder.
    std::filesystem::copy_file(folders.ShippedFolder() / "src" / "Library_en.json",
                               folders.ShippedFolder() / "Library_en.txt");
    Norvellan::Game::SettingsController settings(record);
    LocalLibraryProvider provider(settings, Norvellan::Game::LibraryFileType::Txt,
                                  Norvellan::Game::FileLoaderType::VantryWebRequest, "3");
    std::shared_ptr<LibrariesData> found;
    // The result is read directly after the call, so this loader type also has to report before it
    // returns.
    provider.TryGetLibrariesData([&](auto document, const std::string&, LibrarySource) { found = document; });
    ASSERT_NE(found, nullptr);
    // No unpacking takes place for text copies, so the persistent file equals the shipped one as
    // it is.
    EXPECT_EQ(Engine::File::ReadAllText(folders.PersistentCopy()),
              Engine::File::ReadAllText(folders.ShippedFolder() / "src" / "Library_en.json"));
}

} // namespace

} // namespace LocalLibraryProviderTests
