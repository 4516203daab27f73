/*
 * Tests how the controller settles on the current library document. SetData loads the sections
 * into the shared libraries and, if asked, keeps a copy on the device; LoadDataFromLocal finds a
 * document without a server; SyncWithServer then confirms that document or replaces it with the
 * server's. The long server test starts from one local document, offers a row of unacceptable
 * replacements that must leave it current, and ends with one that is taken. The libraries are
 * shared by the process, so the fixture clears them after each test.
 */
#include "CommonCore/Library/BundleLibrary.h"
#include "CommonCore/Library/LibraryException.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Core/GameLibraryController.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Library/Core/LocalLibraryProvider.h"
#include "Game/Library/Core/NoLibraryServer.h"
#include "Game/Player/PlayerGameSettings.h"
#include "Game/Settings/SettingsController.h"
#include "Storage/File.h"
#include "Storage/PrefsStore.h"
#include "Support/LibraryFolders.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <utility>

namespace GameLibraryControllerTests {

namespace {

using Norvellan::Game::GameLibraryController;
using Norvellan::Game::LibrariesData;
using Norvellan::Game::LibrarySource;

std::shared_ptr<LibrariesData> Document(const std::string& text) { return LibrariesData::FromJson(text); }

class GameLibraryControllerTests : public ::testing::Test {
protected:
    // This body runs before the members are destroyed, so the libraries are emptied while the
    // controller and the folders still exist.
    ~GameLibraryControllerTests() override { Norvellan::Game::LibraryList::Instance().ClearData(); }

    // Declared before the controller: the folders are set up first and go last, so the controller
    // has them for its whole life.
    TestSupport::LibraryFolders folders;
    GameLibraryController controller;
};

// An override wins over the version, and the two texts then differ: 1.2.3 with test_x shows as
// prod(test_x) and is logged as test_x. With both empty, each text says production. Before a
// document is set, the shown text is empty and the logged one has no value, which is not the same
// as an empty string.
TEST_F(GameLibraryControllerTests, VersionTexts)
{
    EXPECT_EQ(GameLibraryController::GetCurrentVersionForShow(), "");
    EXPECT_EQ(GameLibraryController::GetCurrentVersionForLog(), std::nullopt);
    struct Case {
        const char* text;
        const char* shown;
        const char* logged;
    };
    for (const Case& c : {Case{R"({"version":"","overrideLibrary":""})", "production", "production"},
                          Case{R"({"version":"1.2.3"})", "1.2.3", "1.2.3"},
                          Case{R"({"version":"1.2.3","overrideLibrary":"test_x"})", "prod(test_x)", "test_x"}}) {
        controller.SetData(Document(c.text), false, "u", LibrarySource::Cache, false);
        EXPECT_EQ(GameLibraryController::GetCurrentVersionForShow(), c.shown) << c.text;
        EXPECT_EQ(GameLibraryController::GetCurrentVersionForLog(), c.logged) << c.text;
    }
}

TEST_F(GameLibraryControllerTests, OneControllerAtATime)
{
    EXPECT_EQ(GameLibraryController::Instance(), &controller);
    try {
        GameLibraryController second;
        FAIL() << "a second controller was created";
    } catch (const Norvellan::Core::LibraryException& error) {
        EXPECT_STREQ(error.what(), "singleton error!");
    }
    // The failed construction must leave the first controller registered. The second one's
    // destructor doesn't run, since its constructor didn't finish.
    EXPECT_EQ(GameLibraryController::Instance(), &controller);
}

TEST_F(GameLibraryControllerTests, SetDataLoadsTheSectionsAndReportsTheStatus)
{
    int statusChanges = 0;
    // The handler refers to a local counter and the event is static, so it is removed before the
    // test ends. Removing it right after the first SetData also keeps the second call out of the
    // count.
    auto handle = GameLibraryController::StatusChangedEvent().Add([&] { ++statusChanges; });
    auto document = Document(R"({"control":{"client":{"lastLevel":9}}})");
    controller.SetData(document, false, "url-a", LibrarySource::Server, true);
    GameLibraryController::StatusChangedEvent().Remove(handle);
    EXPECT_EQ(controller.CurrentData(), document);
    EXPECT_EQ(controller.CurrentUrl(), "url-a");
    EXPECT_EQ(controller.CurrentSource(), LibrarySource::Server);
    EXPECT_TRUE(controller.CurrentIsActual());
    EXPECT_EQ(statusChanges, 1);
    EXPECT_EQ(Norvellan::Game::ControlLibrary::Instance()->Client()->lastLevel, 9);
    // Without a backup nothing is written.
    EXPECT_FALSE(std::filesystem::exists(folders.PersistentCopy()));
    EXPECT_FALSE(Engine::PrefsStore::Default().HasKey("localLibraryUrl"));

    // With true as the second argument, the document goes to the persistent file and its url to
    // the preferences.
    controller.SetData(Document(R"({"version":"b"})"), true, "url-b", LibrarySource::Server, true);
    EXPECT_EQ(Engine::PrefsStore::Default().GetString("localLibraryUrl"), "url-b");
    EXPECT_EQ(LibrariesData::FromJson(Engine::File::ReadAllText(folders.PersistentCopy()))->version, "b");
}

// SetData is all or nothing: when a section throws, the libraries show the previous document's
// items, and data, url, source and the actual flag keep their values.
TEST_F(GameLibraryControllerTests, AFailingSectionKeepsThePreviousDocumentCurrent)
{
    auto previous = Document(R"({"version":"good","bundle":[{"id":1,"title":"a","file":{"crc":"1f"}}],)"
                             R"("control":{"client":{"lastLevel":4}}})");
    // Set without a copy on the device, so a file found at the end could come only from the broken
    // document.
    controller.SetData(previous, false, "good-url", LibrarySource::Cache, false);
    // "bundle" comes before "control" in the list: the bad checksum fails the load midway.
    auto broken = Document(R"({"version":"bad","bundle":[{"id":2,"title":"b","file":{"crc":"zz"}}],)"
                           R"("control":{"client":{"lastLevel":8}}})");
    EXPECT_THROW(controller.SetData(broken, true, "bad-url", LibrarySource::Server, true), std::exception);
    EXPECT_EQ(controller.CurrentData(), previous);
    EXPECT_EQ(controller.CurrentUrl(), "good-url");
    EXPECT_EQ(controller.CurrentSource(), LibrarySource::Cache);
    EXPECT_FALSE(controller.CurrentIsActual());
    // The checksum text is hexadecimal: 1f is 1 * 16 + 15 = 31. The text zz can't be read that
    // way, which is what stops the broken document.
    EXPECT_EQ(Norvellan::Core::BundleLibrary::Instance()->GetItem(1)->crc, 0x1fu);
    EXPECT_EQ(Norvellan::Game::ControlLibrary::Instance()->Client()->lastLevel, 4);
    EXPECT_FALSE(std::filesystem::exists(folders.PersistentCopy()));
}

TEST_F(GameLibraryControllerTests, WithNoServerTheShippedDocumentBecomesCurrent)
{
    Norvellan::Game::PlayerGameSettings record;
    // The locale picks the document: with de, the url checked below names Library_de.
    record.locale = "de";
    Norvellan::Game::SettingsController settings(record);
    bool done = false;
    controller.LoadDataFromLocal(settings, [&] { done = true; });
    ASSERT_TRUE(done);
    Norvellan::Game::NoLibraryServer server;
    bool synced = false;
    controller.SyncWithServer(server, [&] { synced = true; });
    // Without a server the sync still calls back, and the shipped document stays current but isn't
    // marked as actual.
    EXPECT_TRUE(synced);
    ASSERT_NE(controller.CurrentData(), nullptr);
    EXPECT_EQ(controller.CurrentSource(), LibrarySource::Embed);
    EXPECT_FALSE(controller.CurrentIsActual());
    EXPECT_EQ(controller.CurrentUrl(), "https://content.quillmere.invalid/library/Library_de-1.0.0.json");
    EXPECT_NE(Norvellan::Core::BundleLibrary::Instance()->GetItem(703), nullptr);
}

// A server that answers once with what it was given.
class FixedServer final : public Norvellan::Game::ILibraryServer {
public:
    explicit FixedServer(std::optional<Norvellan::Game::ServerLibraryAnswer> answer)
        : _answer(std::move(answer))
    {
    }
    // Answers inside the call, so a sync is over when SyncWithServer returns and the checks can
    // follow directly.
    void RequestCurrentLibrary(const std::string&, const Done& onDone) override { onDone(_answer); }

private:
    std::optional<Norvellan::Game::ServerLibraryAnswer> _answer;
};

TEST_F(GameLibraryControllerTests, TheServerConfirmsOrReplacesTheDocument)
{
    // One capture spans the whole test and its counts add up, so each refusal below needs an error
    // text of its own to be counted once.
    TestSupport::LogCapture log;
    auto local = Document(R"({"version":"local"})");
    // The document that every refusal below must leave in place. It is set without a copy on the
    // device, so a stored url would show that a refused document was kept.
    controller.SetData(local, false, "same-url", LibrarySource::Cache, false);
    // The same url with no document means that the server agrees with what is current: the actual
    // flag turns true, while the data and its source stay.
    FixedServer confirming({{"same-url", nullptr}});
    controller.SyncWithServer(confirming, nullptr);
    EXPECT_EQ(controller.CurrentData(), local);
    EXPECT_EQ(controller.CurrentSource(), LibrarySource::Cache);
    EXPECT_TRUE(controller.CurrentIsActual());

    // A server's document without its sections is not taken (nor kept as
    // the device's copy); one that holds them all, empty or not, is.
    FixedServer lacking({{"new-url", Document(R"({"version":"remote"})")}});
    controller.SyncWithServer(lacking, nullptr);
    EXPECT_EQ(controller.CurrentData(), local);
    EXPECT_FALSE(Engine::PrefsStore::Default().HasKey("localLibraryUrl"));

    // Nor is one without a record of a package the start loads: the start
    // would wait for it for ever.
    auto whole = nlohmann::json::parse(LibrariesData().ToJson());
    // A default document writes out its sections, so this text passes the section check that the
    // one above failed. It grows step by step into an acceptable library; the cases use it
    // half-built or damage a copy, so that one defect explains each refusal.
    whole["version"] = "remote";
    // Records go in in the order of START_BUNDLE_IDS, so an index into this section is also an
    // index into the ids. The erase of index 1 below thus removes package 698, the one the error
    // names.
    for (const std::int32_t id : Norvellan::Game::GameAssetsController::START_BUNDLE_IDS)
        whole["bundle"].push_back({{"id", id}, {"title", "start"}, {"file", {{"binary", "x"}, {"crc", "1"}}}});
    auto partial = whole;
    partial["bundle"].erase(1);
    FixedServer withoutFonts({{"new-url", Document(partial.dump())}});
    controller.SyncWithServer(withoutFonts, nullptr);
    EXPECT_EQ(controller.CurrentData(), local);
    EXPECT_FALSE(Engine::PrefsStore::Default().HasKey("localLibraryUrl"));
    EXPECT_EQ(log.Count(Engine::LogType::Error, "the library has no record of the package 698 that the start loads"),
              1);

    // Nor one without a location, or whose location's scene package has no record.
    FixedServer withoutLocation({{"new-url", Document(whole.dump())}});
    controller.SyncWithServer(withoutLocation, nullptr);
    EXPECT_EQ(controller.CurrentData(), local);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "the library has no location"), 1);
    auto sceneless = whole;
    sceneless["location"].push_back({{"id", 1}, {"bundle", 900}});
    FixedServer withoutScene({{"new-url", Document(sceneless.dump())}});
    controller.SyncWithServer(withoutScene, nullptr);
    EXPECT_EQ(controller.CurrentData(), local);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "the library has no record of the package 900 of location 1"), 1);
    // The same location as in the case above, but with package 328, which is among the start
    // packages and so has a record. From here on whole passes the location check.
    whole["location"].push_back({{"id", 1}, {"bundle", 328}});

    // Nor one whose record of such a package, or of a decor skin's, names no
    // file to load it from.
    auto startFileless = whole;
    // The record stays and only its file name goes, so the refusal is for the missing file and not
    // for a missing record.
    startFileless["bundle"][1]["file"].erase("binary");
    auto sceneFileless = whole;
    // Package 900 now has a record, with a checksum but no binary. Its location is 2 because whole
    // already holds location 1.
    sceneFileless["bundle"].push_back({{"id", 900}, {"title", "scene"}, {"file", {{"crc", "1"}}}});
    sceneFileless["location"].push_back({{"id", 2}, {"bundle", 900}});
    auto skinFileless = whole;
    skinFileless["bundle"].push_back({{"id", 904}, {"title", "Rooms/Fasad_base"}, {"file", {{"crc", "1"}}}});
    skinFileless["decorSkins"].push_back(
        {{"id", 14}, {"decorId", 7}, {"systemId", "State_1"}, {"defaultDecor", true}, {"bundleId", 904}});
    const std::string startFilelessError = "the library's record of the package "
                                           + std::to_string(Norvellan::Game::GameAssetsController::START_BUNDLE_IDS[1])
                                           + " that the start loads has no file";
    for (const auto& [fileless, error] :
         {std::pair{startFileless, startFilelessError},
          std::pair{sceneFileless, std::string("the library's record of the package 900 of location 2 has no file")},
          std::pair{skinFileless,
                    std::string("the library's record of the package 904 of decor skin 14 has no file")}}) {
        FixedServer withoutFile({{"new-url", Document(fileless.dump())}});
        controller.SyncWithServer(withoutFile, nullptr);
        EXPECT_EQ(controller.CurrentData(), local) << error;
        EXPECT_EQ(log.Count(Engine::LogType::Error, error), 1);
    }

    // Nor one with a level, of the main line or an event's, whose hardness
    // has no reward record: its win would stand still.
    whole["levelHardness"].push_back({{"id", 1}, {"drop", nlohmann::json::array()}});
    for (const auto& [section, hardness] : {std::pair{"level", 3}, std::pair{"eventLevel", 4}}) {
        auto unrewarded = whole;
        unrewarded[section].push_back({{"id", 102}, {"order", 2}, {"file", "x.json"}, {"hardness", hardness}});
        FixedServer withoutReward({{"new-url", Document(unrewarded.dump())}});
        controller.SyncWithServer(withoutReward, nullptr);
        EXPECT_EQ(controller.CurrentData(), local) << section;
        EXPECT_EQ(log.Count(Engine::LogType::Error, "the library has no levelHardness record for hardness "
                                                        + std::to_string(hardness) + " of level 102"),
                  1)
            << section;
    }

    // Nor one that the start or a win would fail on: two records of one id in
    // a section looked up by id, a pass of no known type, a level with no
    // place in the order, or a hardness's or level's reward with a drop of no
    // known type.
    using Json = nlohmann::json;
    // Works on a copy, so whole stays undamaged for the next case.
    const auto appended = [&whole](const char* section, const Json& record) {
        auto damaged = whole;
        damaged[section].push_back(record);
        return damaged;
    };
    const std::int32_t firstBundle = Norvellan::Game::GameAssetsController::START_BUNDLE_IDS[0];
    // For sections that are still empty in whole: one record would be no duplicate, so the same
    // one is added two times. A section that already has the id, such as location with 1, needs
    // only appended.
    const auto twice = [&appended](const char* section, const Json& record) {
        auto damaged = appended(section, record);
        damaged[section].push_back(record);
        return damaged;
    };
    // An empty object as the drop reads as id 0, the id that the expected message gives.
    auto unpayable = whole;
    unpayable["levelHardness"][0]["drop"].push_back(Json::object());
    // Orders are refused at both ends: -1, and 2147483647, the largest signed 32-bit value, which
    // leaves no room for a next one. The levels with bad drops have the orders 3 and 0, so that
    // their drops and not their orders are what the errors name.
    const std::vector<std::pair<Json, std::string>> refused{
        {appended("bundle", whole["bundle"][0]),
         "the library's section 'bundle' has two records of id " + std::to_string(firstBundle)},
        {appended("location", {{"id", 1}, {"bundle", 328}}),
         "the library's section 'location' has two records of id 1"},
        {twice("bankType", {{"id", 5}}), "the library's section 'bankType' has two records of id 5"},
        {twice("decor", {{"id", 6}, {"roomId", 1}}), "the library's section 'decor' has two records of id 6"},
        {twice("bank", {{"id", 9}, {"identificator", "offer"}}),
         "the library's section 'bank' has two records of id 9"},
        {twice("event", {{"id", 10}}), "the library's section 'event' has two records of id 10"},
        {twice("tournaments", {{"id", 11}}), "the library's section 'tournaments' has two records of id 11"},
        {twice("quest", {{"id", 12}}), "the library's section 'quest' has two records of id 12"},
        {appended("levelHardness", {{"id", 1}, {"drop", Json::array()}}),
         "the library's section 'levelHardness' has two records of id 1"},
        {appended("battlepass", {{"id", 7}, {"battlepassData", {{"type", ""}}}}),
         "the library's battlepass 7 has the unknown type ''"},
        {appended("battlepass", {{"id", 8}, {"battlepassData", {{"type", "weekly"}}}}),
         "the library's battlepass 8 has the unknown type 'weekly'"},
        {appended("level", {{"id", 102}, {"order", 2147483647}, {"file", "x.json"}, {"hardness", 1}}),
         "the library's level 102 has the invalid order 2147483647"},
        {appended("level", {{"id", 103}, {"order", -1}, {"file", "x.json"}, {"hardness", 1}}),
         "the library's level 103 has the invalid order -1"},
        {unpayable, "the library's levelHardness record 1 has a drop that cannot be paid: Unknown drop type! id = 0"},
        {appended("level",
                  {{"id", 104}, {"order", 3}, {"file", "x.json"}, {"hardness", 1}, {"drop", {Json::object()}}}),
         "the library's level 104 has a drop that cannot be paid: Unknown drop type! id = 0"},
        {appended("eventLevel",
                  {{"id", 105}, {"order", 0}, {"file", "x.json"}, {"hardness", 1}, {"drop", {{{"id", 99}}}}}),
         "the library's eventLevel 105 has a drop that cannot be paid: Unknown drop type! id = 99"},
    };
    for (const auto& [damaged, error] : refused) {
        FixedServer damaging({{"new-url", Document(damaged.dump())}});
        controller.SyncWithServer(damaging, nullptr);
        EXPECT_EQ(controller.CurrentData(), local) << error;
        EXPECT_FALSE(Engine::PrefsStore::Default().HasKey("localLibraryUrl")) << error;
        EXPECT_EQ(log.Count(Engine::LogType::Error, error), 1);
    }

    // Nor one that passes the checks but fails to load: the local document
    // stays, and the sync still ends.
    auto unloadable = whole;
    // Every start record is there and names a file, so the checks pass; the checksum can't be
    // read, so the load itself fails. SyncWithServer must keep that exception in and still call
    // back, or whoever waits for the sync would be stuck.
    unloadable["bundle"][0]["file"]["crc"] = "zz";
    FixedServer failing({{"new-url", Document(unloadable.dump())}});
    bool ended = false;
    EXPECT_NO_THROW(controller.SyncWithServer(failing, [&] { ended = true; }));
    EXPECT_TRUE(ended);
    EXPECT_EQ(controller.CurrentData(), local);
    EXPECT_FALSE(Engine::PrefsStore::Default().HasKey("localLibraryUrl"));

    // The undamaged document is taken, which shows that the refusals above came from the damage
    // alone. Unlike a confirmation, a replacement changes the source to Server and stores the new
    // url.
    auto remote = Document(whole.dump());
    FixedServer replacing({{"new-url", remote}});
    controller.SyncWithServer(replacing, nullptr);
    EXPECT_EQ(controller.CurrentData(), remote);
    EXPECT_EQ(controller.CurrentSource(), LibrarySource::Server);
    EXPECT_EQ(Engine::PrefsStore::Default().GetString("localLibraryUrl"), "new-url");
}

TEST_F(GameLibraryControllerTests, ALocalLoadWithoutADocumentFailsWithTheReasons)
{
    // LibraryList.txt lists the shipped documents; without it the local load has nothing to offer.
    std::filesystem::remove(folders.ShippedFolder() / "LibraryList.txt");
    Norvellan::Game::PlayerGameSettings record;
    Norvellan::Game::SettingsController settings(record);
    TestSupport::LogCapture log;
    bool done = false;
    try {
        controller.LoadDataFromLocal(settings, [&] { done = true; });
        FAIL() << "no failure";
    } catch (const Norvellan::Core::LibraryException& error) {
        // The text after exReason joins the reasons with semicolons: no data, no url, and Embed as
        // the source.
        EXPECT_STREQ(error.what(), "local library initialization failed! Please, check libraries in StreamingAssets. "
                                   "exReason: LibrariesData is null;Data url not exists;DataSource=Embed");
    }
    // Failure is reported by the exception alone: the callback stays uncalled and no document
    // becomes current.
    EXPECT_FALSE(done);
    EXPECT_EQ(controller.CurrentData(), nullptr);
}

} // namespace

} // namespace GameLibraryControllerTests
