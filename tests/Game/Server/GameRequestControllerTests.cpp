/*
 * Runs the game's request controller against a test server and checks which requests arrive, in
 * what order and with which arguments, and what the player, settings and auth data hold
 * afterwards. A session test starts the player's world, begins a session, sends requests and then
 * pumps frames until the callbacks have run. Faults and canned replies are set before the request
 * they are meant to meet. Tests that walk through several cases end and begin the session for each
 * one, so that an init done in one case cannot stand in for the next. Requests are looked up by
 * arrival index, so an extra request shifts the later checks.
 */
#include "Game/Server/Requests/AbStartRequest.h"
#include "Game/Server/Requests/GamePingRequest.h"
#include "Game/Server/Requests/InitConnectionRequest.h"
#include "Game/Server/Requests/SyncGetDataRequest.h"
#include "Game/Server/Requests/TakeRewardsRequest.h"
#include "Support/GameSessionWorld.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

namespace GameRequestControllerTests {

namespace {

using namespace Norvellan;
using Game::Server::GameRequestController;
using QmTest::TestServer;

class GameRequestControllerTest : public TestSupport::GameSessionWorld {
protected:
    // A player the server knows: its id from an earlier registration.
    void StartKnownPlayer(const std::string& platformId = "p7")
    {
        // Start comes first because the next line already needs the player. The settings and the
        // server's account get the same platform id, which is what makes the player a known one;
        // user id 7 is the value the settings should hold after authorisation.
        Start();
        player->Settings()->SetMobileId(platformId);
        TestServer::Account account;
        account.platformId = platformId;
        account.userId = 7;
        server->PutAccount(account);
    }

    // Sends "sync.getData" and counts its completion.
    void SendGetData(int& completions)
    {
        // The handler keeps a reference to the caller's counter, so the counter must outlive the
        // request. It ignores the result, so a failed request counts as completed too. A failed
        // assertion here leaves only this helper; the caller then notices through its own wait,
        // because the count never rises.
        auto process = Game::Server::SyncGetDataRequest::Send();
        ASSERT_TRUE(process);
        process->Handle([&completions](Core::RequestResult<Game::Server::SyncGetDataResponse>) { ++completions; });
    }

    // Keeps the order in which the arguments are stored, so comparing with a literal list checks
    // their order as well as their presence.
    std::vector<std::string> ArgKeys(std::size_t index) const
    {
        std::vector<std::string> keys;
        const auto received = server->Requests();
        for (const auto& [key, value] : received.at(index).args)
            keys.push_back(key);
        return keys;
    }

    // Gives "<absent>" for a key that was not sent, which keeps it apart from a key sent with an
    // empty value.
    std::string Arg(std::size_t index, const std::string& key) const
    {
        const auto received = server->Requests();
        for (const auto& [k, v] : received.at(index).args)
            if (k == key)
                return v;
        return "<absent>";
    }
};

TEST_F(GameRequestControllerTest, TheFirstGatedRequestInitsThenAuthorisesAKnownPlayerAndPingIsNeverGated)
{
    StartKnownPlayer();
    BeginSession();

    // The ping is pumped to its end before anything else is sent, so a method list of just "ping"
    // proves that it set off no init.
    int pings = 0;
    Game::Server::PingRequest::Send()->Handle([&pings](Core::RequestResult<Core::Response>) { ++pings; });
    ASSERT_TRUE(PumpUntil([&] { return pings == 1; }));
    EXPECT_EQ(Methods(), (std::vector<std::string>{"ping"}));
    EXPECT_FALSE(controller->IsInitRequestDone());

    int done = 0;
    SendGetData(done);
    ASSERT_TRUE(PumpUntil([&] { return done == 1; }));
    // The authorise reply's copy is this installation's (none yet), and the
    // init reply marked the save: it is uploaded before the waiter goes.
    EXPECT_EQ(Methods(), (std::vector<std::string>{"ping", "initV3", "authorize", "sync.setData", "sync.getData"}));
    // Index 1 is the init, as the ping took index 0. A known player is named by viewer_id and must
    // not also ask to register.
    EXPECT_EQ(Arg(1, "viewer_id"), "p7");
    EXPECT_EQ(Arg(1, "register"), "<absent>");
    EXPECT_TRUE(controller->IsAuthorized());
    EXPECT_EQ(player->Settings()->Id(), 7u);
    EXPECT_EQ(player->Settings()->Country, "XX");
    EXPECT_EQ(player->Settings()->RegisterStamp, 1600000000000LL);
    for (const auto& received : server->Requests())
        EXPECT_TRUE(received.signatureValid) << received.method;
}

// No account is stored and no mobile id is set here, so the session begins with a new user.
// Registration then takes the place of authorisation: the list of methods goes from the init
// straight to the upload.
TEST_F(GameRequestControllerTest, ANewPlayerRegistersWithItsLibrariesNeverAuthorisesAndUploadsAtOnce)
{
    Start();
    player->SetAbLibraryMode(5, "b", "track", "name");
    GameRequestController::enableLibraryHackModeOnUpdate = true;
    GameRequestController::initLibverHackLibrary = "a";
    GameRequestController::targetLibraryHackLibver = "a";
    BeginSession();
    ASSERT_TRUE(controller->IsNewUser());

    RunStartup();

    EXPECT_EQ(Methods(), (std::vector<std::string>{"initV3", "sync.setData"}));
    EXPECT_EQ(ArgKeys(0), (std::vector<std::string>{"register", "language", "initLibrary", "libraryList", "sessionId"}));
    EXPECT_EQ(Arg(0, "register"), "true");
    EXPECT_EQ(Arg(0, "language"), player->Settings()->Locale());
    EXPECT_EQ(Arg(0, "initLibrary"), "a");
    // The only "b" set above is the one given to SetAbLibraryMode, and it lands in the middle. The
    // second "a" shows that a repeated version is kept and not merged, so the list has three
    // entries even when two are equal.
    EXPECT_EQ(Arg(0, "libraryList"), R"(["a","b","a"])");
    EXPECT_EQ(Arg(0, "sessionId"), std::to_string(player->GetData()->sessionId));

    // The init reply named the player: the session and the settings hold it.
    EXPECT_EQ(controller->GetAuthData().platformId(), "p1");
    EXPECT_EQ(player->Settings()->MobileId(), "p1");
    EXPECT_EQ(player->Settings()->Id(), 1u);
    EXPECT_EQ(player->GetData()->registerStamp, clock.nowMs);
    EXPECT_EQ(controller->GetAuthData().staticUrl(), server->StaticHost());
    // "b" is the middle entry of the list sent with the init, not the "a" sent as initLibrary.
    EXPECT_EQ(controller->InitResponseCurrentLibrary().version, "b");

    const auto upload = server->Requests().at(1);
    EXPECT_EQ(upload.httpMethod, "POST");
    // The save travels as JSON text inside the form field "game", so it has to be parsed before
    // its session id can be compared with the player's.
    const nlohmann::json game = nlohmann::json::parse(upload.form.at("game"));
    ASSERT_TRUE(game.contains("syncData"));
    EXPECT_EQ(game["syncData"]["sessionId"], player->GetData()->sessionId);
    EXPECT_EQ(Arg(1, "deviceHash"), player->Settings()->Hash());
    const auto account = server->AccountOf("p1");
    ASSERT_TRUE(account);
    EXPECT_EQ(account->lastSyncDevice, player->Settings()->Hash());
    // The settings are no longer dirty once the upload has been accepted, and the server now names
    // this installation's hash as the last device to sync.
    EXPECT_FALSE(player->Settings()->IsDirty());
}

TEST_F(GameRequestControllerTest, AfterAFailedInitTheWaiterGoesUngatedAndTheNextOneInitsAgain)
{
    Start();
    BeginSession();
    server->SetFault("initV3", TestServer::EFault::Http500);
    int done = 0;
    SendGetData(done);
    ASSERT_TRUE(PumpUntil([&] { return done == 1; }));
    // The waiter is not dropped when the init fails: its request goes out without one, and its
    // callback still runs.
    EXPECT_EQ(Methods(), (std::vector<std::string>{"initV3", "sync.getData"}));
    EXPECT_FALSE(controller->IsInitRequestDone());
    // The counter is back at 0 once the waiter has finished. That lets the next gated request send
    // a fresh init instead of being turned away, as a direct try is while the counter is up.
    EXPECT_EQ(controller->CurrentFailedRequests(), 0);

    server->SetFault("initV3", TestServer::EFault::None);
    SendGetData(done);
    ASSERT_TRUE(PumpUntil([&] { return done == 2; }));
    EXPECT_EQ(Methods(), (std::vector<std::string>{"initV3", "sync.getData", "initV3", "sync.getData"}));
    EXPECT_TRUE(controller->IsInitRequestDone());
}

TEST_F(GameRequestControllerTest, ADirectInitTryWhileTheCounterIsUpSendsNothingAndResetsIt)
{
    Start();
    BeginSession();
    server->SetFault("initV3", TestServer::EFault::Http500);
    std::vector<bool> answers;
    controller->TrySendInitRequest(std::function<void(bool)>([&answers](bool ok) { answers.push_back(ok); }));
    ASSERT_TRUE(PumpUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(controller->CurrentFailedRequests(), 1);
    // This try is answered inside the call itself, which is why the answers are compared without
    // pumping another frame. It sends nothing, so the server still has one init, and it brings the
    // counter from 1 back to 0.
    controller->TrySendInitRequest(std::function<void(bool)>([&answers](bool ok) { answers.push_back(ok); }));
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(controller->CurrentFailedRequests(), 0);
    EXPECT_EQ(Methods(), (std::vector<std::string>{"initV3"}));
}

// Both requests are sent before a frame is pumped, so the second one finds the init still
// unanswered and joins it. One init is followed by both waiting requests.
TEST_F(GameRequestControllerTest, TwoWaitersShareOneInitRequest)
{
    Start();
    BeginSession();
    int done = 0;
    SendGetData(done);
    SendGetData(done);
    ASSERT_TRUE(PumpUntil([&] { return done == 2; }));
    EXPECT_EQ(Methods(), (std::vector<std::string>{"initV3", "sync.getData", "sync.getData"}));
}

TEST_F(GameRequestControllerTest, EveryWaiterOfOneInitIsToldWhetherItsReplyWasTaken)
{
    Start();
    // An empty reply means the server's built-in one is used. The second reply arrives without a
    // transport fault but lists two libraries where three are needed, so both waiters must be told
    // false.
    const struct {
        const char* name;
        std::string reply;
        bool ok;
    } cases[] = {
        {"built-in reply", "", true},
        {"two library entries", R"({"game":{"apiUrl":")" + server->Host() + R"(","pid":"1"},
            "libraryList":[{"version":"m"},{"version":"c"}]})",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EndSession();
        BeginSession();
        if (!c.reply.empty())
            server->SetReply("initV3", c.reply);
        std::vector<bool> answers;
        for (int waiter = 0; waiter < 2; ++waiter)
            controller->TrySendInitRequest(std::function<void(bool)>([&answers](bool ok) { answers.push_back(ok); }));
        ASSERT_TRUE(PumpUntil([&] { return answers.size() == 2; }));
        EXPECT_EQ(answers, (std::vector<bool>{c.ok, c.ok}));
        EXPECT_EQ(controller->IsInitRequestDone(), c.ok);
    }
}

TEST_F(GameRequestControllerTest, TheInitReplyCountsTheDaysGoneAndMarksTheTimeSeen)
{
    Start();
    const std::int64_t serverTime = 1700000000123LL;
    // 3 days and 23 hours before the server's time: 3 whole days.
    player->SetLastTimeSeen(serverTime - (4 * 86400000LL - 3600000LL));
    BeginSession();
    int ready = 0;
    // The event is reached through the class, not through this session's controller, and the
    // listener refers to a local counter. It is therefore removed by its handle before the test
    // ends.
    const auto handle = GameRequestController::OnInitControlsReady().Add([&ready] { ++ready; });
    bool ok = false;
    controller->TrySendInitRequest(std::function<void(bool)>([&ok](bool success) { ok = success; }));
    // The callback copies the outcome into ok, so this wait ends only on a successful init; a
    // failed one shows up as the wait running out.
    ASSERT_TRUE(PumpUntil([&] { return ok; }));
    GameRequestController::OnInitControlsReady().Remove(handle);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(player->GetData()->daysGone, 3);
    EXPECT_EQ(player->GetData()->lastTimeSeen, serverTime);
    EXPECT_EQ(controller->GetAuthData().apiUrl(), server->Host());
    EXPECT_EQ(controller->GetAuthData().pid(), "1");
    ASSERT_TRUE(controller->InitResponseControl());
    EXPECT_EQ(controller->InitResponseControl()->marketUrl, "https://store.invalid/quillmere");
    ASSERT_EQ(controller->InitResponseAb().size(), 1u);
    EXPECT_EQ(controller->InitResponseAb()[0].id, 3);
}

// A damaged save seen last at the end of time is gone as many days back as an
// int holds, not a wrapped count of days ahead.
TEST_F(GameRequestControllerTest, ATimeSeenAtTheLimitCountsTheDaysGoneWithinAnInt)
{
    Start();
    player->SetLastTimeSeen(std::numeric_limits<std::int64_t>::max());
    BeginSession();
    bool ok = false;
    controller->TrySendInitRequest(std::function<void(bool)>([&ok](bool success) { ok = success; }));
    ASSERT_TRUE(PumpUntil([&] { return ok; }));
    // The server's time minus the largest 64-bit value is about -9.2e18 ms, or roughly -1.07e11
    // days. That is far below the smallest 32-bit int, so the count stops at that limit.
    EXPECT_EQ(player->GetData()->daysGone, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(player->GetData()->lastTimeSeen, 1700000000123LL);
}

TEST_F(GameRequestControllerTest, AnInitReplyWithoutATimeKeepsTheDaysGoneAndTheTimeSeen)
{
    Start();
    // Two days before the time used in the other init tests. If the days were counted after all,
    // daysGone would become 2 and the 5 set below would be lost.
    const std::int64_t seen = 1700000000123LL - 2 * 86400000LL;
    player->SetLastTimeSeen(seen);
    player->SetDaysGone(5);
    BeginSession();
    const nlohmann::json game{{"apiUrl", server->Host()},
                              {"pid", "1"},
                              {"userId", 3},
                              {"authvars", {{"platformId", "p9"}, {"locale", "en"}}}};
    // Three entries are needed, because an init reply with two is refused and the test would then
    // fail for the wrong reason.
    const nlohmann::json library{{"version", "m"}, {"url", "u"}};
    const nlohmann::json body{{"response", {{"game", game}, {"libraryList", {library, library, library}}}},
                              {"system", {{"host", "h"}, {"origin", "quillmere"}}}};
    // The raw body replaces the whole reply, including the outer "response" and "system" objects,
    // and holds no server time in either.
    server->SetRawOnce("initV3", body.dump());
    // Empty until the callback runs, so "not answered yet" and "answered with false" can be told
    // apart.
    std::optional<bool> answer;
    controller->TrySendInitRequest(std::function<void(bool)>([&answer](bool ok) { answer = ok; }));
    ASSERT_TRUE(PumpUntil([&] { return answer.has_value(); }));
    ASSERT_TRUE(*answer);
    EXPECT_EQ(controller->GetAuthData().platformId(), "p9");
    EXPECT_EQ(player->GetData()->daysGone, 5);
    EXPECT_EQ(player->GetData()->lastTimeSeen, seen);
}

// Init replies whose values must not reach the session: each fails the init
// and leaves the host and ids as they were.
TEST_F(GameRequestControllerTest, AnInitReplyThatIsNotWellFormedFailsTheInitAndChangesNothing)
{
    Start();
    const std::string libraries
        = R"("libraryList":[{"version":"m","url":"u"},{"version":"c","url":"u"},{"version":"n","url":"u"}])";
    auto reply = [&](const std::string& game, const std::string& libs) {
        return R"({"game":)" + game + "," + libs + "}";
    };
    // Building the object with the JSON library escapes quotes, backslashes and control
    // characters. The reply therefore stays valid JSON, and it is the decoded value that has to be
    // refused, not the parsing that fails.
    auto game = [](const std::string& apiUrl, const std::string& staticUrl, const std::string& platformId,
                   const std::string& locale) {
        return nlohmann::json{{"apiUrl", apiUrl},
                              {"staticUrl", staticUrl},
                              {"pid", "1"},
                              {"userId", 3},
                              {"authvars", {{"platformId", platformId}, {"locale", locale}}}}
            .dump();
    };
    const std::string host = server->Host();
    struct Case {
        const char* name;
        std::string body;
        bool ok;
    };
    // The two accepted cases show that a static url may carry a path, with or without https. The
    // refused ones each break one thing: the number or presence of libraries, the form of a host
    // or url, or a character in the platform id or locale.
    const std::vector<Case> cases{
        {"well-formed", reply(game(host, "cdn.test/static", "p9", "en"), libraries), true},
        {"https static url", reply(game(host, "https://cdn.test/static", "p9", "en"), libraries), true},
        {"two library entries",
         reply(game(host, "cdn.test", "p9", "en"), R"("libraryList":[{"version":"m"},{"version":"c"}])"), false},
        {"no library list", R"({"game":)" + game(host, "cdn.test", "p9", "en") + "}", false},
        {"host with a path", reply(game("evil.test/x?", "cdn.test", "p9", "en"), libraries), false},
        {"no host", reply(game("", "cdn.test", "p9", "en"), libraries), false},
        {"plain-http static url", reply(game(host, "http://cdn.test", "p9", "en"), libraries), false},
        {"static url with a query", reply(game(host, "cdn.test/a?b=1", "p9", "en"), libraries), false},
        {"quote in the platform id", reply(game(host, "cdn.test", "p\"9", "en"), libraries), false},
        {"backslash in the locale", reply(game(host, "cdn.test", "p9", "e\\n"), libraries), false},
        {"escaped quote in the locale", reply(game(host, "cdn.test", "p9", "en%22"), libraries), false},
        {"control character in the platform id", reply(game(host, "cdn.test", "p\n9", "en"), libraries), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EndSession();
        BeginSession();
        // Read before the request is sent, because a refused reply must leave exactly this value
        // behind, while an accepted one replaces it with "p9".
        const std::string platformId = controller->GetAuthData().platformId();
        server->SetReply("initV3", c.body);
        std::optional<bool> answer;
        controller->TrySendInitRequest(std::function<void(bool)>([&answer](bool ok) { answer = ok; }));
        ASSERT_TRUE(PumpUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, c.ok);
        EXPECT_EQ(controller->IsInitRequestDone(), c.ok);
        EXPECT_EQ(controller->GetAuthData().platformId(), c.ok ? "p9" : platformId);
        // Holds for every case: accepted replies name the same host the session began with, and
        // refused ones must not change it.
        EXPECT_EQ(controller->GetAuthData().apiUrl(), host);
    }
}

TEST_F(GameRequestControllerTest, AReplyHandlerThatFindsNoPlayerEndsAsAFailedInitOrAuthorise)
{
    StartKnownPlayer();
    BeginSession();
    std::optional<bool> initAnswer;
    controller->TrySendInitRequest(std::function<void(bool)>([&initAnswer](bool ok) { initAnswer = ok; }));
    // The player goes away after the request was sent and before a frame is pumped, so it is the
    // reply handler that finds none, not the sending code.
    sync.reset();
    player.reset();
    ASSERT_TRUE(PumpUntil([&] { return initAnswer.has_value(); }));
    EXPECT_FALSE(*initAnswer);
    EXPECT_FALSE(controller->IsInitRequestDone());
    EXPECT_TRUE(log.Mentions("Init request callback, Player.Instance is null"));

    EndSession();
    // The first half destroyed the player, so the world is started again. The init is then allowed
    // to finish before the player is removed once more, which leaves the authorise reply as the
    // one that meets the missing player.
    StartKnownPlayer();
    BeginSession();
    bool initOk = false;
    controller->TrySendInitRequest(std::function<void(bool)>([&initOk](bool ok) { initOk = ok; }));
    ASSERT_TRUE(PumpUntil([&] { return initOk; }));
    bool authorised = false;
    controller->TrySendAuthorizeRequest([&authorised] { authorised = true; });
    sync.reset();
    player.reset();
    // The authorise callback carries no outcome and runs on failure too, so the result has to be
    // read from IsAuthorized and the failure counter.
    ASSERT_TRUE(PumpUntil([&] { return authorised; }));
    EXPECT_FALSE(controller->IsAuthorized());
    EXPECT_EQ(controller->CurrentFailedRequests(), 1);
}

TEST_F(GameRequestControllerTest, AnInitTimeOutSwitchesToTheProxyOnlyWhenOneIsSet)
{
    Start();
    // Set before the sessions begin. The loop below steps at most ten frames of 0.1 s, one second
    // in all, which is twice this limit, so the time-out falls well inside it.
    settings.watchdogTimeout = 0.5f;
    for (const std::string proxy : {"proxy.test:8443", ""}) {
        SCOPED_TRACE(proxy);
        EndSession();
        BeginSession(proxy);
        server->SetFault("initV3", TestServer::EFault::Delay);
        std::optional<bool> answer;
        controller->TrySendInitRequest(std::function<void(bool)>([&answer](bool ok) { answer = ok; }));
        for (int frame = 0; frame < 10 && !answer; ++frame)
            app->StepFrame(0.1f);
        ASSERT_TRUE(answer.has_value());
        EXPECT_FALSE(*answer);
        EXPECT_EQ(controller->GetAuthData().apiUrl(), proxy.empty() ? server->Host() : proxy);
        // The reply held back by the Delay fault is let go at the end of each case, so it does not
        // stay pending into the next.
        server->ReleaseDelayed();
    }
}

TEST_F(GameRequestControllerTest, CompareAppVersionsComparesDottedWholeNumbers)
{
    struct Case {
        const char* a;
        const char* b;
        int sign;
        bool error;
    };
    // Parts compare as numbers, so 10 is above 9 although "10" sorts before "9" as text. A
    // differing number of parts, an empty or non-numeric part, and a part too large for an int
    // give 0 together with the error flag. A result of 0 therefore means equal only when the flag
    // is clear.
    const Case cases[] = {
        {"1.2.10", "1.2.9", 1, false}, {"1.2.9", "1.2.10", -1, false}, {"1.2.3", "1.2.3", 0, false},
        {"1.2", "1.2.0", 0, true},     {"1.2.x", "1.3", 0, true},      {"", "1.0", 0, true},
        {"1..2", "1.0.2", 0, true},    {"99999999999.1", "1.1", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        bool error = false;
        const int result = GameRequestController::CompareAppVersions(c.a, c.b, error);
        // Reduces the result to -1, 0 or 1, since only its sign matters: a result of 5 gives 1 - 0
        // = 1, and -3 gives 0 - 1 = -1.
        EXPECT_EQ((result > 0) - (result < 0), c.sign);
        EXPECT_EQ(error, c.error);
    }
}

TEST_F(GameRequestControllerTest, AnOldAppIsSentToTheStoreAndAVersionThatDoesNotCompareIsLetThrough)
{
    Start();
    for (const std::string minimum : {"1.2.x", "99.0.0.0"}) {
        SCOPED_TRACE(minimum);
        EndSession();
        BeginSession();
        server->SetReply("initV3", nlohmann::json{{"game", {{"apiUrl", server->Host()}, {"pid", "1"}}},
                                                  {"initControl",
                                                   {{"appVersionV2", minimum},
                                                    {"marketUrl", "https://store.invalid/q"},
                                                    {"window", {{"appVersion", {{"title", "Update"}, {"okBtn", "Go"}}}}}}},
                                                  {"libraryList", {{{"version", "m"}}, {{"version", "c"}}, {{"version", "n"}}}}}
                                       .dump());
        bool ok = false;
        controller->TrySendInitRequest(std::function<void(bool)>([&ok](bool success) { ok = success; }));
        ASSERT_TRUE(PumpUntil([&] { return ok; }));
        bool passed = false;
        // The responder answers the window as it opens, so the outcome of the version check can be
        // tested right after the call, without pumping.
        windows->SetResponder([](const Game::GameWindowManager::WindowRequest&, Game::GameWindowManager::Answer answer) {
            answer(Game::GameWindowManager::CHOICE_OK);
        });
        controller->TryCheckAppVersion([&passed] { passed = true; });
        EXPECT_EQ(passed, minimum == "1.2.x");
        EXPECT_EQ(app->IsQuitting(), minimum != "1.2.x");
    }
    // One window over both passes: the version that did not compare opened none. Its title comes
    // from the texts in the init reply.
    ASSERT_EQ(windows->Opened().size(), 1u);
    EXPECT_EQ(windows->Opened()[0].window, Game::GameWindowManager::APP_VERSION_ERROR_WINDOW);
    EXPECT_EQ(windows->Opened()[0].texts.at("title"), "Update");
    EXPECT_TRUE(windows->Opened()[0].useQueue);
}

TEST_F(GameRequestControllerTest, AnAdminIsShownTheDebugHudAndASessionErrorOpensItsWindowWhichQuits)
{
    StartKnownPlayer("p8");
    // Works on a copy of the stored account, so it must be put back before the session begins for
    // the admin type to reach the controller.
    auto account = *server->AccountOf("p8");
    account.type = "admin";
    server->PutAccount(account);
    BeginSession();
    server->SetFault("sync.getData", TestServer::EFault::SessionCode6);
    int done = 0;
    SendGetData(done);
    ASSERT_TRUE(PumpUntil([&] { return done == 1; }));
    EXPECT_EQ(Game::HUDDelegate::ShowCount(), 1);
    ASSERT_EQ(windows->Opened().size(), 1u);
    EXPECT_EQ(windows->Opened()[0].window, Game::GameWindowManager::SESSION_ERROR_WINDOW);
    // No responder has been set so far, so the window stays unanswered. The error alone does not
    // quit the app; the answer does.
    EXPECT_FALSE(app->IsQuitting());

    // The responder answers the next one: its button quits.
    windows->SetResponder([](const auto&, Game::GameWindowManager::Answer answer) { answer(1); });
    SendGetData(done);
    ASSERT_TRUE(PumpUntil([&] { return done == 2; }));
    EXPECT_TRUE(app->IsQuitting());
}

TEST_F(GameRequestControllerTest, EveryRequestKindCarriesItsArgumentsInOrder)
{
    Start();
    BeginSession();
    bool ok = false;
    // The init is completed first so that it takes index 0. The two requests sent after it are
    // then found at 1 and 2, in the order they were sent.
    controller->TrySendInitRequest(std::function<void(bool)>([&ok](bool success) { ok = success; }));
    ASSERT_TRUE(PumpUntil([&] { return ok; }));
    int done = 0;
    Game::Server::AbStartRequest::Send({3, 7}, "m")->Handle([&done](auto result) {
        EXPECT_TRUE(result.isSuccess);
        EXPECT_EQ(result.data.abId, 0);
        ++done;
    });
    Game::Server::TakeRewardsRequest::Send({12})->Handle([&done](auto) { ++done; });
    ASSERT_TRUE(PumpUntil([&] { return done == 2; }));
    EXPECT_EQ(ArgKeys(1), (std::vector<std::string>{"fitAb", "version", "sessionId"}));
    EXPECT_EQ(Arg(1, "fitAb"), "[3,7]");
    EXPECT_EQ(Arg(1, "version"), "m");
    EXPECT_EQ(Arg(2, "ids"), "[12]");
}

TEST_F(GameRequestControllerTest, TheInitLibraryListStaysAListOfTheVersionsWhateverTheyHold)
{
    Start();
    BeginSession();
    // Covers a repeated version, one whose quote and bracket would close the list early if pasted
    // in unescaped, a backslash and a line break, and no versions at all, which must still arrive
    // as an empty list.
    const std::vector<std::vector<std::string>> cases{{"a", "b", "a"}, {R"(b"],"x)"}, {R"(c\d)", "e\nf"}, {}};
    int done = 0;
    for (const auto& versions : cases) {
        Game::Server::InitConnectionRequest::Send("a", versions)->Handle([&done](auto) { ++done; });
        // Taken after sending, so it relies on the reply being handled only while frames are
        // pumped.
        const int expected = done + 1;
        ASSERT_TRUE(PumpUntil([&] { return done == expected; }));
        const std::string list = Arg(server->Requests().size() - 1, "libraryList");
        // Parsing with exceptions off yields a discarded value for malformed text, so the
        // assertion can print the list that was sent.
        const nlohmann::json parsed = nlohmann::json::parse(list, nullptr, false);
        ASSERT_FALSE(parsed.is_discarded()) << list;
        EXPECT_EQ(parsed.get<std::vector<std::string>>(), versions) << list;
    }
}

// Counts the transfers it is asked to start and performs none. The completion is dropped, so a
// request that got as far as this client would never finish, and the test would see that as well
// as the count.
class CountingClient final : public Engine::IHttpClient {
public:
    Engine::HttpTransferId Start(Engine::HttpRequest, Completion) override { return ++starts; }
    void Abort(Engine::HttpTransferId) override {}
    int starts = 0;
};

TEST_F(GameRequestControllerTest, WithNoServerConfiguredNoSocketOpens)
{
    Start();
    auto counting = std::make_shared<CountingClient>();
    // Either gap is enough to count as no server: a key without a host, or a host without a key.
    for (const auto& [host, key] : {std::pair<std::string, std::string>{"", "k"}, {"127.0.0.1:9", ""}}) {
        EndSession();
        GameRequestController::Options options;
        options.serverKey = key;
        options.client = counting;
        controller = std::make_unique<GameRequestController>("", "en", host, std::move(options));
        controller->Init();
        int done = 0;
        std::string code;
        Game::Server::SyncGetDataRequest::Send()->Handle([&](auto result) {
            code = result.error.Code;
            ++done;
        });
        // The frames advance time by zero, so the NetworkError has to come from the missing
        // configuration and not from a time-out.
        for (int frame = 0; frame < 3 && done == 0; ++frame)
            app->StepFrame(0.0f);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(code, "NetworkError");
    }
    EXPECT_EQ(counting->starts, 0);
}

} // namespace

} // namespace GameRequestControllerTests
