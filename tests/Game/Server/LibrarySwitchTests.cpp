/*
 * Runs the start-up library check of the request controller against a local test server and looks
 * at which library ends up current. A test builds an init reply, starts a session with it, puts
 * library documents or faults on the server, queues the player's window answers and then calls
 * CheckAbTest. The check tries candidates from the most preferred down, and the tests read the
 * result from the server's download list, the windows opened, the player's mode and the library
 * itself. Replies must be set before the session starts, and documents, faults and answers before
 * the check runs.
 */
#include "CommonCore/GameConfiguration/ConfigurationData.h"
#include "Game/Library/Core/GameLibraryController.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Support/GameFeedback.h"
#include "Net/IHttpClient.h"
#include "Storage/File.h"
#include "Support/LibrarySwitchWorld.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace LibrarySwitchTests {

namespace {

using Norvellan::Game::GameWindowManager;
using Norvellan::Game::LibraryMode;
using Fault = QmTest::TestServer::EStaticFault;
using Info = Norvellan::Game::Server::GameRequestController::LibrarySwitchInfo;

// The shipped library text: a valid document whose packages all ship.
std::string ValidDocument(const std::string& version)
{
    // The version is replaced so that a test can tell from CurrentData which of several otherwise
    // equal documents was taken.
    auto text = nlohmann::json::parse(Engine::File::ReadAllText(std::filesystem::path(QM_SOURCE_DIR) / "content"
                                                                / "library" / "src" / "Library_en.json"));
    text["version"] = version;
    return text.dump();
}

std::string WithoutSection(const std::string& document, const char* section)
{
    // Removes one top-level key, which leaves a document that still parses but lacks that section.
    auto text = nlohmann::json::parse(document);
    text.erase(section);
    return text.dump();
}

// The fixture adds scripted window answers to the session world. Each window takes the next entry
// of choices; when none is left its answer is kept in held, so a test can act while the window is
// still open.
class LibrarySwitchTests : public TestSupport::LibrarySwitchWorld {
protected:
    void SetUp() override
    {
        LibrarySwitchWorld::SetUp();
        // The record of opened forms is reached through static calls and so outlives a fixture. It
        // is reset before and after each test, or a count of forms could include those of an
        // earlier test.
        Norvellan::Game::GameFeedback::ResetForTests();
        mainLibver = Norvellan::Core::ConfigurationData::Instance().Library().MainLibver();
        windows->SetResponder([this](const GameWindowManager::WindowRequest&, GameWindowManager::Answer answer) {
            if (choices.empty()) {
                held.push_back(std::move(answer));
                return;
            }
            const int choice = choices.front();
            // The choice is taken off the queue before answering, because the answer may open the
            // next window at once, and that one must get the next choice.
            choices.pop_front();
            answer(choice);
        });
    }
    void TearDown() override
    {
        Norvellan::Game::GameFeedback::ResetForTests();
        LibrarySwitchWorld::TearDown();
    }

    // A player in test 5 on version ab5v1, entry "a"; the init reply's test 5
    // now names version.
    nlohmann::json InTest5(const std::string& version)
    {
        player->SetLibraryMode(LibraryMode::Ab, "ab5v1", 5, "track5", "a");
        // Setting the mode may record events of its own. They are dropped here so that a test
        // comparing sessionEvents sees just what came later.
        player->Hooks().sessionEvents.clear();
        nlohmann::json reply = InitReply("ab5v1");
        reply["abTesting"] = nlohmann::json::array(
            {{{"id", 5},
              {"available", true},
              {"library", nlohmann::json::array({{{"version", version}, {"url", LibraryUrl(version)}, {"name", "a"}}})}}});
        return reply;
    }

    void PutLibrary(const std::string& version, const std::string& text)
    {
        server->PutStatic("library/" + version, text);
    }

    // Runs the start-up's library check to its end (or until nothing arrives).
    bool CheckAbTest()
    {
        bool done = false;
        // The callback must come exactly once: a second call fails the test, and none at all makes
        // the pump give up and this method return false.
        controller->TryCheckAbTest([&done] {
            EXPECT_FALSE(done) << "onDone twice";
            done = true;
        });
        PumpUntil([&done] { return done; });
        return done;
    }

    // Lists the library documents asked of the server, in order and with repeats, so a retry shows
    // up twice. Anything before "library/" in a path is cut off, and requests without it, such as
    // packages, are left out.
    std::vector<std::string> LibraryDownloads() const
    {
        std::vector<std::string> paths;
        for (const std::string& path : server->StaticRequests())
            if (path.find("library/") != std::string::npos)
                paths.push_back(path.substr(path.find("library/")));
        return paths;
    }
    std::vector<GameWindowManager::WindowRequest> Confirms() const
    {
        std::vector<GameWindowManager::WindowRequest> found;
        for (const auto& request : windows->Opened())
            if (request.window == GameWindowManager::CONFIRM_WINDOW)
                found.push_back(request);
        return found;
    }

    std::string mainLibver;
    std::deque<int> choices;
    std::vector<GameWindowManager::Answer> held;
};

TEST_F(LibrarySwitchTests, APlayerWhoseTestNamesANewerVersionTriesItFirstThenTheMainLibrary)
{
    StartSession(InTest5("ab5v2"));
    std::vector<Info> list;
    controller->GetLibrarySwitchInfos([&list](std::vector<Info> infos) { list = std::move(infos); });
    // The list runs from the least to the most preferred library. The check walks it from the end,
    // which is why the downloads below show ab5v2 before main1.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].mode, LibraryMode::Main);
    EXPECT_EQ(list[0].libver, mainLibver);
    EXPECT_EQ(list[0].url, LibraryUrl("main1"));
    EXPECT_EQ(list[0].abId, 0);
    EXPECT_EQ(list[1].mode, LibraryMode::Ab);
    EXPECT_EQ(list[1].libver, "ab5v2");
    EXPECT_EQ(list[1].url, LibraryUrl("ab5v2"));
    EXPECT_EQ(list[1].abId, 5);
    EXPECT_EQ(list[1].abTrack, "track5");
    EXPECT_EQ(list[1].abName, "a");

    // The new version is missing: the player chooses to try later, and the main library is taken.
    server->SetStaticFault("library/ab5v2", Fault::NotFound);
    PutLibrary("main1", ValidDocument("main1"));
    // In this window confirm is labelled Later and cancel is labelled Retry, so confirming gives
    // up on the version and moves on to the next one.
    choices = {GameWindowManager::CHOICE_CONFIRM};
    ASSERT_TRUE(CheckAbTest());

    EXPECT_EQ(LibraryDownloads(), (std::vector<std::string>{"library/ab5v2", "library/main1"}));
    EXPECT_EQ(library->CurrentUrl(), LibraryUrl("main1"));
    EXPECT_EQ(library->CurrentData()->version, "main1");
    EXPECT_EQ(library->CurrentSource(), Norvellan::Game::LibrarySource::Server);
    EXPECT_TRUE(library->CurrentIsActual());
    EXPECT_EQ(player->GetCurrentLibraryMode(), LibraryMode::Main);
    // Falling back to the main library also takes the player out of test 5, which is recorded as a
    // single exit_ab.
    EXPECT_EQ(player->Hooks().sessionEvents, std::vector<std::string>{"exit_ab"});
    ASSERT_EQ(Confirms().size(), 1u);
    EXPECT_EQ(Confirms()[0].texts.at("confirmBtn"), "Later");
    EXPECT_EQ(Confirms()[0].texts.at("cancelBtn"), "Retry");
    EXPECT_TRUE(Confirms()[0].useQueue);
}

TEST_F(LibrarySwitchTests, AForcedDebugVersionComesLastAndTheDebugInputsServeOneUpdate)
{
    nlohmann::json reply = InitReply();
    // The forced entry takes its address from the item at index 2, while its libver comes from the
    // debug input: the result is hack9 with the address of next1.
    reply["libraryList"][2]["url"] = LibraryUrl("next1");
    StartSession(reply);
    GameRequestController::enableLibraryHackModeOnUpdate = true;
    GameRequestController::targetLibraryHackLibver = "hack9";
    std::vector<Info> list;
    controller->GetLibrarySwitchInfos([&list](std::vector<Info> infos) { list = std::move(infos); });
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].mode, LibraryMode::Main);
    EXPECT_EQ(list[0].url, LibraryUrl("main1"));
    EXPECT_EQ(list[1].mode, LibraryMode::Hack);
    EXPECT_EQ(list[1].libver, "hack9");
    EXPECT_EQ(list[1].url, LibraryUrl("next1"));

    PutLibrary("next1", ValidDocument("next1"));
    ASSERT_TRUE(CheckAbTest());
    EXPECT_EQ(library->CurrentData()->version, "next1");
    EXPECT_EQ(player->GetCurrentLibraryMode(), LibraryMode::Hack);
    EXPECT_EQ(player->GetCurrentLibver(), "hack9");
    // The check consumes both inputs. They are static, so left set they would force the same
    // version again at the next update.
    EXPECT_FALSE(GameRequestController::enableLibraryHackModeOnUpdate);
    EXPECT_TRUE(GameRequestController::targetLibraryHackLibver.empty());
}

TEST_F(LibrarySwitchTests, ANewerVersionThatArrivesBecomesCurrentAndItsTestIsKept)
{
    StartSession(InTest5("ab5v2"));
    PutLibrary("ab5v2", ValidDocument("ab5v2"));
    ASSERT_TRUE(CheckAbTest());

    EXPECT_EQ(LibraryDownloads(), std::vector<std::string>{"library/ab5v2"});
    EXPECT_EQ(library->CurrentData()->version, "ab5v2");
    EXPECT_EQ(player->GetCurrentLibraryMode(), LibraryMode::Ab);
    EXPECT_EQ(player->GetCurrentLibver(), "ab5v2");
    EXPECT_EQ(player->GetData()->adTestData.id, 5);
    // Test 5 stays the same and just its version changes, so this counts as neither leaving nor
    // entering a test, and no window is shown.
    EXPECT_TRUE(player->Hooks().sessionEvents.empty());
    EXPECT_TRUE(windows->Opened().empty());
}

TEST_F(LibrarySwitchTests, AnUnchangedUrlDownloadsNothingAndMarksTheLibraryActual)
{
    nlohmann::json reply = InitReply();
    // Index 1 supplies the main library's address in this reply. Giving it the address already in
    // use leaves nothing to download.
    reply["libraryList"][1]["url"] = library->CurrentUrl();
    StartSession(reply);
    const auto before = library->CurrentData();
    ASSERT_FALSE(library->CurrentIsActual());

    ASSERT_TRUE(CheckAbTest());

    EXPECT_TRUE(server->StaticRequests().empty());
    // This compares the objects and not their contents: the library in use must be the very one
    // from before, not an equal one loaded again.
    EXPECT_EQ(library->CurrentData(), before);
    EXPECT_TRUE(library->CurrentIsActual());
    EXPECT_EQ(player->GetCurrentLibraryMode(), LibraryMode::Main);
    EXPECT_TRUE(windows->Opened().empty());
}

TEST_F(LibrarySwitchTests, ATargetedMainPlayerAsksToEnterAndAnAbIdOfZeroKeepsMain)
{
    nlohmann::json reply = InitReply();
    reply["libraryList"][1]["url"] = library->CurrentUrl();
    // Tests 3 and 6 are available and 4 is not, so the request below must carry fitAb as [3,6].
    reply["abTesting"] = nlohmann::json::array({{{"id", 3}, {"available", true}},
                                                {{"id", 4}, {"available", false}},
                                                {{"id", 6}, {"available", true}}});
    StartSession(reply);
    server->SetReply("ab.startV3", R"({"abId":0})");

    ASSERT_TRUE(CheckAbTest());

    // The list is held in a local so that begin, end and the found position all belong to the same
    // container.
    const auto requests = server->Requests();
    const auto start = std::find_if(requests.begin(), requests.end(),
                                    [](const auto& received) { return received.method == "ab.startV3"; });
    // This has to stop the test on failure, since arg goes through start and must not do so at the
    // end position.
    ASSERT_NE(start, requests.end());
    auto arg = [&start](const std::string& key) {
        for (const auto& [k, v] : start->args)
            if (k == key)
                return v;
        return std::string();
    };
    EXPECT_EQ(arg("fitAb"), "[3,6]");
    EXPECT_EQ(arg("version"), mainLibver);
    // An abId of 0 means that no test was entered: the mode stays Main, nothing is downloaded and
    // no enter_ab is recorded.
    EXPECT_EQ(player->GetCurrentLibraryMode(), LibraryMode::Main);
    EXPECT_TRUE(server->StaticRequests().empty());
    EXPECT_TRUE(player->Hooks().sessionEvents.empty());
}

TEST_F(LibrarySwitchTests, AnEnteredTestsLibraryBecomesCurrent)
{
    nlohmann::json reply = InitReply();
    reply["libraryList"][1]["url"] = library->CurrentUrl();
    reply["abTesting"] = nlohmann::json::array({{{"id", 3}, {"available", true}}});
    StartSession(reply);
    // The reply to the enter request names the library itself, so ab3 is fetched although the init
    // reply gave no library for test 3.
    server->SetReply("ab.startV3",
                     nlohmann::json{{"abId", 3},
                                    {"abTrack", "t3"},
                                    {"library", {{"version", "ab3"}, {"url", LibraryUrl("ab3")}, {"name", "b"}}}}
                         .dump());
    PutLibrary("ab3", ValidDocument("ab3"));

    ASSERT_TRUE(CheckAbTest());

    EXPECT_EQ(library->CurrentData()->version, "ab3");
    EXPECT_EQ(player->GetCurrentLibraryMode(), LibraryMode::Ab);
    EXPECT_EQ(player->GetData()->adTestData.track, "t3");
    EXPECT_EQ(player->GetData()->adTestData.name, "b");
    EXPECT_EQ(player->Hooks().sessionEvents, std::vector<std::string>{"enter_ab"});
}

TEST_F(LibrarySwitchTests, ADocumentThatFailsToParseOrValidateIsNotRetriedAndTheNextLowerIsTried)
{
    struct Case {
        const char* name;
        std::string text;
        const char* logged;
        const char* main;
    } cases[] = {
        {"not json", "{\"version\":", "failed to parse libraries data from text: ", "mainA"},
        {"a decor without a room", R"({"version":"bad","checksum":"c0ffee","decor":[{"id":1}]})",
         "downloaded lib data is not valid! version: bad, checksum: c0ffee.", "mainB"},
        // Taken, these would be written as the device's copy, and the game
        // would stop on its welcome screen at every start, offline too.
        {"no sections", R"({"version":"bare","checksum":"c0ffee"})",
         "downloaded lib data is not valid! version: bare, checksum: c0ffee.", "mainC"},
        {"a whole document but its control values", WithoutSection(ValidDocument("nocontrol"), "control"),
         "field 'control' is not found in data!", "mainD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own main library, so the second is not the one in use.
        nlohmann::json reply = InTest5("ab5v2");
        // In the reply made by InTest5 the main library's address is at index 0, unlike in the
        // tests that use a plain InitReply.
        reply["libraryList"][0]["url"] = LibraryUrl(c.main);
        StartSession(reply);
        PutLibrary("ab5v2", c.text);
        PutLibrary(c.main, ValidDocument(c.main));
        // The server's list keeps growing over the cases, so the ones already there are counted
        // and just the new tail is compared.
        const std::size_t downloadsBefore = LibraryDownloads().size();

        ASSERT_TRUE(CheckAbTest());

        const auto downloads = LibraryDownloads();
        EXPECT_EQ(std::vector<std::string>(downloads.begin() + static_cast<long>(downloadsBefore), downloads.end()),
                  (std::vector<std::string>{"library/ab5v2", std::string("library/") + c.main}));
        EXPECT_TRUE(log.Mentions(c.logged));
        // A document that arrived but cannot be used opens no window, unlike a failed download:
        // fetching the same text again would not help. The check goes straight on to the main
        // library.
        EXPECT_TRUE(Confirms().empty());
        EXPECT_EQ(library->CurrentData()->version, c.main);
        EXPECT_EQ(player->GetCurrentLibraryMode(), LibraryMode::Main);
        EndSession();
    }
}

// The addresses of every transfer, handed on to the real client.
class RecordingClient final : public Engine::IHttpClient {
public:
    explicit RecordingClient(std::shared_ptr<Engine::IHttpClient> inner) : _inner(std::move(inner)) {}
    Engine::HttpTransferId Start(Engine::HttpRequest request, Completion onDone) override
    {
        // The address is copied before the request is moved on, as it could not be relied on
        // afterwards.
        urls.push_back(request.url);
        // The inner client's id is returned unchanged, so Abort can hand it back without any
        // mapping.
        return _inner->Start(std::move(request), std::move(onDone));
    }
    void Abort(Engine::HttpTransferId id) override { _inner->Abort(id); }
    std::vector<std::string> urls;

private:
    std::shared_ptr<Engine::IHttpClient> _inner;
};

TEST_F(LibrarySwitchTests, ALibraryNamedByAPlainHttpAddressIsNeverFetchedAndTheNextLowerIsTried)
{
    nlohmann::json reply = InTest5("ab5v2");
    reply["abTesting"][0]["library"][0]["url"] = "http://" + server->StaticHost() + "/library/ab5v2";
    // The session is put together by hand because the recording client must be passed to
    // BeginSession. The init reply has to be on the server before InitProcess runs.
    server->SetReply("initV3", reply.dump());
    auto recording = std::make_shared<RecordingClient>(client);
    BeginSession({}, {}, {}, recording);
    auto init = controller->InitProcess();
    ASSERT_TRUE(RunOnline(*init));
    // The document does exist on the server under this path, so its absence from the downloads
    // comes from the address being refused and not from a missing file.
    PutLibrary("ab5v2", ValidDocument("ab5v2"));
    PutLibrary("main1", ValidDocument("main1"));
    choices = {GameWindowManager::CHOICE_CONFIRM};

    ASSERT_TRUE(CheckAbTest());

    for (const std::string& url : recording->urls)
        EXPECT_NE(url.rfind("http://", 0), 0u) << url;
    EXPECT_EQ(LibraryDownloads(), std::vector<std::string>{"library/main1"});
    EXPECT_EQ(library->CurrentData()->version, "main1");
    EXPECT_EQ(player->GetCurrentLibraryMode(), LibraryMode::Main);
}

TEST_F(LibrarySwitchTests, OnlyTheMostPreferredLibraryAsksToRetry)
{
    StartSession(InTest5("ab5v2"));
    server->SetStaticFault("library/ab5v2", Fault::NotFound);
    server->SetStaticFault("library/main1", Fault::NotFound);
    const auto before = library->CurrentData();
    // Retry once, then try later.
    choices = {GameWindowManager::CHOICE_CANCEL, GameWindowManager::CHOICE_CONFIRM};

    ASSERT_TRUE(CheckAbTest());

    // The first failure is answered with Retry, giving the second ab5v2, and the next with Later,
    // giving main1. That one fails too but opens no window, so there are two windows for three
    // downloads.
    EXPECT_EQ(LibraryDownloads(),
              (std::vector<std::string>{"library/ab5v2", "library/ab5v2", "library/main1"}));
    EXPECT_EQ(Confirms().size(), 2u);
    // Nothing arrived: the local library stays, its packages checked, the test kept.
    EXPECT_EQ(library->CurrentData(), before);
    // With nothing taken the player's mode and version are left alone; the exit from the test
    // happens only when another library really replaces it.
    EXPECT_EQ(player->GetCurrentLibraryMode(), LibraryMode::Ab);
    EXPECT_EQ(player->GetCurrentLibver(), "ab5v1");
}

TEST_F(LibrarySwitchTests, ADocumentPastTheSizeCapIsNotTaken)
{
    // A cap above the shipped document keeps the oversized one small: the cut
    // is the same code at any size, and 32 MB over loopback is slow under load.
    libraryMaxBytes = 1024 * 1024;
    StartSession(InTest5("ab5v2"));
    std::string big = ValidDocument("ab5v2");
    // The padding goes in just before the closing brace, so the document stays valid JSON and only
    // its size can rule it out. The padding alone is as long as the cap, so the whole is past it.
    big.insert(big.size() - 1, ",\"pad\":\"" + std::string(libraryMaxBytes, 'x') + "\"");
    PutLibrary("ab5v2", big);
    PutLibrary("main1", ValidDocument("main1"));
    choices = {GameWindowManager::CHOICE_CONFIRM};

    ASSERT_TRUE(CheckAbTest());

    // Running past the cap is handled like a failed download, with one window offering a retry,
    // and not like a document that does not parse.
    EXPECT_EQ(Confirms().size(), 1u);
    EXPECT_EQ(library->CurrentData()->version, "main1");
}

TEST_F(LibrarySwitchTests, MissingStartPackagesOfTheCurrentLibraryBlockUntilARetrySucceeds)
{
    // The current library needs one package that is not shipped.
    auto& bundles = library->CurrentData()->bundle;
    // This is a reference into the library in use, so the edits below change what the check will
    // require.
    Norvellan::Core::BundleLibItem& first = bundles.front();
    first.inBuild = true;
    const std::string bytes = SizedPackage("needed", 4096);
    first.file.binary = "start/needed";
    // Size and crc are taken from the same bytes that the server hands out later, so the package
    // matches its entry once the retry gets it.
    first.file.size = static_cast<std::uint32_t>(bytes.size());
    first.file.version = 1;
    first.crc = TestSupport::CrcOf(bytes);
    server->SetStaticFault("start/needed", Fault::NotFound);
    nlohmann::json reply = InitReply();
    reply["libraryList"][1]["url"] = library->CurrentUrl();
    StartSession(reply);

    bool done = false;
    controller->CheckCurrentGameLibrary([&done] { done = true; });
    // No choices are queued, so the window's answer lands in held and the check stays blocked
    // while the test looks at it.
    ASSERT_TRUE(PumpUntil([this] { return !held.empty(); }));
    ASSERT_EQ(Confirms().size(), 1u);
    EXPECT_EQ(Confirms()[0].texts.at("confirmBtn"), "Support");
    EXPECT_EQ(Confirms()[0].texts.at("cancelBtn"), "Retry");
    // This window blocks the start and skips the queue, whereas the one offering to try a newer
    // library later is queued.
    EXPECT_FALSE(Confirms()[0].useQueue);

    // Support opens the form and asks again; the retry then finds the package.
    auto answer = std::move(held.back());
    // The answer is moved out and held is cleared before answering. Answering may open the next
    // window at once, and clearing afterwards would throw away its answer.
    held.clear();
    answer(GameWindowManager::CHOICE_CONFIRM);
    EXPECT_EQ(Norvellan::Game::GameFeedback::OpenedForms().size(), 1u);
    ASSERT_TRUE(PumpUntil([this] { return !held.empty(); }));
    EXPECT_FALSE(done);
    // The package is put in place and the fault lifted before Retry is answered, since the new
    // download may start from within that answer.
    server->PutStatic("start/needed", bytes);
    server->SetStaticFault("start/needed", Fault::None);
    answer = std::move(held.back());
    held.clear();
    answer(GameWindowManager::CHOICE_CANCEL);
    ASSERT_TRUE(PumpUntil([&done] { return done; }));
    EXPECT_TRUE(InCache(first));
}

TEST_F(LibrarySwitchTests, OfflineOrWithoutATestListTheCheckEndsAtOnceWithTheLocalLibrary)
{
    nlohmann::json reply = InitReply();
    reply.erase("abTesting");
    StartSession(reply);
    const auto before = library->CurrentData();
    bool done = false;
    controller->TryCheckAbTest([&done] { done = true; });
    // Nothing is pumped between the call and this line, so the callback must have run before
    // TryCheckAbTest returned.
    EXPECT_TRUE(done);
    EndSession();

    StartSession(InitReply());
    // This session does have a test list, so being offline is the sole reason left for ending
    // early. The probe makes the online state take up the change before the check asks for it.
    reachable->store(false);
    online->ProbeNow();
    done = false;
    controller->TryCheckAbTest([&done] { done = true; });
    EXPECT_TRUE(done);

    EXPECT_EQ(library->CurrentData(), before);
    // The download list covers both sessions, so neither early end asked the server for any
    // document.
    EXPECT_TRUE(server->StaticRequests().empty());
}

} // namespace

} // namespace LibrarySwitchTests
