/*
 * Follows the game's error logger from a log line to the report a loopback server receives. Lines
 * are trimmed into an error and a debug queue, and Send or the timed sync sends queued errors one
 * report at a time, skipping texts the server has already taken. SaveErrors stores unsent reports
 * in the preferences, and the next logger to register picks them up as the previous session's
 * list. The logger instance, request controller, preferences and data path are shared state, so
 * the fixture resets them around each test.
 */
#include "Game/Debugging/GameDebugLogger.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Debugging/Syslog.h"
#include "CommonCore/Processes/ProcessFactory.h"
#include "CommonCore/Server/RequestController.h"
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Scenes/BaseScene.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/SceneController.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Storage/DataPaths.h"
#include "Storage/PrefsStore.h"
#include "Support/LogCapture.h"
#include "Support/LoopbackServerFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace DebugLoggerTests {

namespace {

using namespace Norvellan;
using Core::SendMethodResult;
using QmTest::TestServer;

// Starts online; tests flip the member in mid-run to cut or restore the network while the server
// itself stays up.
class Online final : public Core::OnlineCheckService {
public:
    bool IsInternetAvailable() const override { return online; }
    bool online = true;
};

// Locale and origin are set in the constructor, so a controller rebuilt during a test comes up
// with the same ones.
class TestController final : public Core::RequestController {
public:
    TestController(const std::string& host, const std::string& key, Core::RequestSettings settings,
                   std::shared_ptr<Engine::IHttpClient> client)
        : RequestController("quillmere", key, "123", "and", host, std::move(settings), std::move(client))
    {
        GetAuthData().SetLocale("en");
        GetAuthData().SetOrigin("quillmere");
    }
};

// The game's logger as a player's build runs it, unless told it is a
// development build; its sending step and queues within reach.
class TestLogger final : public Game::DebugLogger {
public:
    using DebugLogger::ErrorMessagesQueue;
    using DebugLogger::PrevSessionErrors;
    using DebugLogger::SendErrorMessages;
    using DebugLogger::SentErrorMessagesList;

    // Makes one pass over this run's queue without the timer, so a test decides when a pass
    // happens and sees its result.
    SendMethodResult Send() { return SendErrorMessages(ErrorMessagesQueue()); }

    // Static because AddComponent builds the logger itself and leaves no moment to set a member
    // before it registers. The value outlives a test, so SetUp puts it back to false.
    static inline bool developmentBuild = false;

protected:
    bool IsDevelopmentBuild() const override { return developmentBuild; }
};

class DebugLoggerTest : public TestSupport::LoopbackServerFixture {
protected:
    void SetUp() override
    {
        TestSupport::LoopbackServerFixture::SetUp();
        // Remembered before it is replaced, since TearDown has to restore it for the tests that
        // follow.
        _previousData = Engine::DataPaths::PersistentDataPath();
        Engine::DataPaths::SetPersistentDataPath(_data.Path());
        // Closed once the path has moved, so that the next use opens the store in the temporary
        // folder.
        Engine::PrefsStore::CloseDefault();
        Core::RequestController::ResetForTests();
        TestLogger::developmentBuild = false;
        // The certificate file must be in the settings before the controller takes its copy. The
        // same settings serve again when a test rebuilds the controller.
        settings.caFile = server->CaFile().string();
        controller = std::make_unique<TestController>(server->Host(), server->Key(), settings, client);
    }
    void TearDown() override
    {
        // A test may have destroyed its logger already, in which case the handle gives null. A
        // living one is disposed of while the controller still exists.
        if (TestLogger* alive = logger.Get())
            alive->Dispose();
        Engine::SceneManager::Reset();
        controller.reset();
        Core::RequestController::ResetForTests();
        Engine::PrefsStore::CloseDefault();
        Engine::DataPaths::SetPersistentDataPath(_previousData);
        TestSupport::LoopbackServerFixture::TearDown();
    }

    // The handle follows the latest logger made, and that is the one TearDown disposes of. A test
    // that makes several has to end the earlier ones itself.
    TestLogger& MakeLogger()
    {
        Engine::GameObject* holder = Engine::GameObject::Create("DebugLogger");
        logger = holder->AddComponent<TestLogger>();
        return *logger.Get();
    }

    // Sends once and, when a request went out, waits for its answer.
    SendMethodResult SendAndWait(TestLogger& target)
    {
        // Counted before the send, so that a quick answer still shows as new. Idle is awaited too,
        // because the server sees a request before its answer has been handled on this side.
        const std::size_t before = server->Requests().size();
        const SendMethodResult result = target.Send();
        if (result == SendMethodResult::Regular) {
            EXPECT_TRUE(PumpUntil([&] { return server->Requests().size() > before && Idle(); }));
        }
        return result;
    }
    // Both halves are needed: a request in process may have left the queue, and one in the queue
    // may not have a process yet.
    bool Idle() const { return !controller->Processor().HasRequestInProcess() && controller->Queue().Count() == 0; }

    // What the server was sent as reports: the document of each "log" request.
    std::vector<nlohmann::json> Reports() const
    {
        // A report without a document, or with one that is not JSON, throws here and fails the
        // test instead of being passed over.
        std::vector<nlohmann::json> docs;
        for (const auto& received : server->Requests())
            if (received.method == "log")
                docs.push_back(nlohmann::json::parse(received.form.at("doc")));
        return docs;
    }

    // Takes an absolute time and covers the distance in one frame: from 3.1, StepTo(9.75) advances
    // 6.65 s. The target must not lie behind the clock, or the step would be negative.
    void StepTo(double realtime) { app->StepFrame(static_cast<float>(realtime - app->RealtimeSinceStartup())); }

    TestSupport::LogCapture log;
    Online online;
    Core::RequestSettings settings;
    std::unique_ptr<TestController> controller;
    Engine::Ref<TestLogger> logger;

private:
    TestSupport::TempDir _data;
    std::filesystem::path _previousData;
};

TEST_F(DebugLoggerTest, ErrorsThatDifferOnlyInTheirTimePrefixSendOneReport)
{
    TestLogger& target = MakeLogger();
    // Two clock readings give the same message two different time prefixes, so the texts match
    // only once the prefix is cut.
    StepTo(3.1);
    Core::Debug::LogError("The level file does not load");
    StepTo(9.75);
    Core::Debug::LogError("The level file does not load");
    Core::Debug::LogError("Another fault");
    // The twin stays in the queue; it is left out when reports are sent, not when they are
    // collected.
    ASSERT_EQ(target.ErrorMessagesQueue().size(), 3u);
    EXPECT_EQ(target.ErrorMessagesBuiltString(),
              "The level file does not load\nThe level file does not load\nAnother fault\n");

    // The first report goes out without the clock being stepped to the interval, so activation
    // makes a pass of its own.
    target.ActivateAutoSync(30);
    ASSERT_TRUE(PumpUntil([&] { return server->Requests().size() == 1 && Idle(); }));
    // Each pass sends one report; the twin of a sent text is skipped.
    StepTo(40.0);
    // Busy right after the frame: the pass due by 40 s has put the second report on its way.
    EXPECT_FALSE(Idle());
    ASSERT_TRUE(PumpUntil([&] { return Idle(); }));
    // 31 s after the last pass another one is due, so staying idle shows that nothing unsent was
    // left.
    StepTo(71.0);
    EXPECT_TRUE(Idle());

    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["mobile"]["error"]["message"], "The level file does not load");
    EXPECT_EQ(reports[1]["mobile"]["error"]["message"], "Another fault");
    const auto received = server->Requests();
    const std::vector<std::pair<std::string, std::string>> expectedArgs{{"index", "quillmere"}, {"type", "Error"}};
    // Searched by name and value, so the order of the arguments and further ones do not matter.
    for (const auto& [key, value] : expectedArgs) {
        bool found = false;
        for (const auto& arg : received[0].args)
            found = found || (arg.first == key && arg.second == value);
        EXPECT_TRUE(found) << key;
    }
    EXPECT_TRUE(received[0].signatureValid);
    EXPECT_EQ(received[0].httpMethod, "POST");
}

TEST_F(DebugLoggerTest, OnlyALeadingBracketFollowedByMoreTextIsATimePrefix)
{
    struct Case {
        const char* message;
        const char* kept;
    };
    // At most one blank is cut along with the bracket, so "[a]  two blanks" keeps its second. When
    // nothing but a blank follows, the text stays whole, so a message cannot shrink to nothing.
    // Empty brackets still count as a prefix.
    const Case cases[] = {
        {"[3.10s] Boom", "Boom"},           {"[3.10s]Boom", "Boom"},
        {"[a]  two blanks", " two blanks"}, {"[3.10s]", "[3.10s]"},
        {"[3.10s] ", "[3.10s] "},           {"no prefix [x] here", "no prefix [x] here"},
        {"[never closed", "[never closed"}, {"[] x", "x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Game::DebugLogger::WithoutTimePrefix(c.message), c.kept) << c.message;
}

TEST_F(DebugLoggerTest, TextsAndTracesAreCutAndTheQueuesKeepTheLatest)
{
    TestLogger& target = MakeLogger();
    Engine::Log::Warning(std::string(300, 'w'));
    // A character is never split: 254 ASCII letters, then two-byte ones.
    std::string accented(254, 'a');
    // The text now has 259 characters in 264 bytes. The cut keeps 255 characters, 254 letters and
    // one accented one, which makes 256 bytes: the limit counts characters, not bytes.
    for (int i = 0; i < 5; ++i)
        accented += "\xC3\xA9";
    Engine::Log::Info(accented);
    Engine::Log::Write(Engine::LogType::Exception, "bad cast", std::string(2000, 't'));
    // The warning and the info line are both here and the exception is not: it went to the error
    // queue, with its trace cut from 2000 to 1023.
    EXPECT_EQ(target.DebugMessagesBuiltString(), std::string(255, 'w') + "\n" + std::string(254, 'a') + "\xC3\xA9\n");
    ASSERT_EQ(target.ErrorMessagesQueue().size(), 1u);
    EXPECT_EQ(target.ErrorMessagesQueue().back().stackTrace, std::string(1023, 't'));
    EXPECT_EQ(target.ErrorMessagesQueue().back().type, "Exception");

    // The debug queue keeps 20 texts. Two were in it and 21 arrive, so those two and "debug 0"
    // fall out and 1 to 20 remain.
    for (int i = 0; i < 21; ++i)
        Engine::Log::Info("debug " + std::to_string(i));
    std::string expected;
    for (int i = 1; i < 21; ++i)
        expected += "debug " + std::to_string(i) + "\n";
    EXPECT_EQ(target.DebugMessagesBuiltString(), expected);
    // The debug texts at the time of an error travel with it.
    Engine::Log::Error("late");
    // Equal to the 20 debug texts alone, so the error's own text is not part of the log it
    // carries.
    EXPECT_EQ(target.ErrorMessagesQueue().back().debugLog, expected);

    // The error queue keeps 50. "bad cast" and "late" were in it and 51 arrive, 53 in all, so
    // these two and "error 0" fall out.
    for (int i = 0; i < 51; ++i)
        Engine::Log::Error("error " + std::to_string(i));
    ASSERT_EQ(target.ErrorMessagesQueue().size(), 50u);
    EXPECT_EQ(target.ErrorMessagesQueue().front().errorMessage, "error 1");
    EXPECT_EQ(target.ErrorMessagesQueue().back().errorMessage, "error 50");

    // A caller's report joins both queues; an empty one is ignored.
    target.CustomLog("local progress chosen", "syncSelect");
    target.CustomLog("", "syncSelect");
    // The second argument becomes the type of the report, and a caller's report has no stack
    // trace.
    EXPECT_EQ(target.ErrorMessagesQueue().back().type, "syncSelect");
    EXPECT_EQ(target.ErrorMessagesQueue().back().stackTrace, "");
    EXPECT_NE(target.DebugMessagesBuiltString().find("local progress chosen\n"), std::string::npos);
}

TEST_F(DebugLoggerTest, FiftySentTextsAreRememberedAndTheOldestIsForgottenByTheFiftyFirst)
{
    TestLogger& target = MakeLogger();
    // The queue of errors holds 50 as well, so none of these is pushed out before it has been
    // sent.
    for (int i = 0; i < 50; ++i)
        Engine::Log::Error("E" + std::to_string(i));
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(SendAndWait(target), SendMethodResult::Regular) << i;
    // Sent reports stay in the queue, but their texts are all remembered now, so the pass finds
    // nothing new.
    EXPECT_EQ(target.Send(), SendMethodResult::NothingToSend);
    ASSERT_EQ(target.SentErrorMessagesList().size(), 50u);

    // E0 again, then a new text: the queue now holds E2..E49, E0, E50.
    Engine::Log::Error("E0");
    Engine::Log::Error("E50");
    // E0 still counts as sent during this pass, so it is skipped and E50 goes. Remembering E50
    // would make 51, so E0, the oldest, is dropped.
    ASSERT_EQ(SendAndWait(target), SendMethodResult::Regular);
    ASSERT_EQ(target.SentErrorMessagesList().size(), 50u);
    EXPECT_EQ(target.SentErrorMessagesList().front().errorMessage, "E1");
    // E0 is no longer remembered as sent, so its later form goes again.
    ASSERT_EQ(SendAndWait(target), SendMethodResult::Regular);
    EXPECT_EQ(target.Send(), SendMethodResult::NothingToSend);

    const auto reports = Reports();
    // The 50 of the first round, then E50, then E0 for the second time.
    ASSERT_EQ(reports.size(), 52u);
    EXPECT_EQ(reports[50]["mobile"]["error"]["message"], "E50");
    EXPECT_EQ(reports[51]["mobile"]["error"]["message"], "E0");
}

TEST_F(DebugLoggerTest, OneReportIsInFlightAtATimeAndARejectedOneIsTriedAgain)
{
    TestLogger& target = MakeLogger();
    Engine::Log::Error("first");
    Engine::Log::Error("second");
    // The held answer keeps the first request in flight while further sends are tried.
    server->SetFault("log", TestServer::EFault::Delay);
    ASSERT_EQ(target.Send(), SendMethodResult::Regular);
    ASSERT_TRUE(server->WaitForRequests(1));
    EXPECT_EQ(target.Send(), SendMethodResult::IsSending);
    // Asked twice, because the first refusal must not clear the mark that a report is in flight.
    EXPECT_EQ(target.Send(), SendMethodResult::IsSending);
    server->ReleaseDelayed();
    ASSERT_TRUE(PumpUntil([&] { return Idle(); }));
    ASSERT_EQ(target.SentErrorMessagesList().size(), 1u);

    // A report the server does not take is not remembered as sent.
    server->SetFault("log", TestServer::EFault::Http500);
    ASSERT_EQ(SendAndWait(target), SendMethodResult::Regular);
    // Still 1: the rejected text is not added, and this is what lets a later pass pick it up
    // again.
    EXPECT_EQ(target.SentErrorMessagesList().size(), 1u);
    // The failed request's own error line is a report of its own.
    ASSERT_EQ(target.ErrorMessagesQueue().size(), 3u);
    // Taken from the queue instead of being spelled out, since the whole text is compared with the
    // last report at the end.
    const std::string failure = target.ErrorMessagesQueue().back().errorMessage;
    EXPECT_NE(failure.find("method: log received error"), std::string::npos) << failure;
    server->SetFault("log", TestServer::EFault::None);
    // With the fault lifted, one pass takes "second" again and the next takes the failure line.
    ASSERT_EQ(SendAndWait(target), SendMethodResult::Regular);
    ASSERT_EQ(SendAndWait(target), SendMethodResult::Regular);
    EXPECT_EQ(target.Send(), SendMethodResult::NothingToSend);

    std::vector<std::string> messages;
    for (const auto& report : Reports())
        messages.push_back(report["mobile"]["error"]["message"]);
    // "second" stands twice because the server also records the attempt it answered with an error.
    EXPECT_EQ(messages, (std::vector<std::string>{"first", "second", "second", failure}));
}

TEST_F(DebugLoggerTest, AReportThatCannotGoOutOrIsAbortedDoesNotHoldTheNextOne)
{
    TestLogger& target = MakeLogger();
    Engine::Log::Error("first");
    server->SetFault("log", TestServer::EFault::Delay);
    ASSERT_EQ(target.Send(), SendMethodResult::Regular);
    ASSERT_TRUE(server->WaitForRequests(1));
    ASSERT_TRUE(controller->Processor().HasRequestInProcess());
    // An aborted request never completes.
    controller->Processor().CurrentProcess()->Abort();
    server->ReleaseDelayed();
    EXPECT_TRUE(target.SentErrorMessagesList().empty());
    // Regular instead of IsSending shows that the abort ended the in-flight state. As "first" was
    // not remembered as sent, it is the report that goes out again.
    EXPECT_EQ(target.Send(), SendMethodResult::Regular);
    ASSERT_TRUE(PumpUntil([&] { return Idle() && server->Requests().size() == 2; }));
    EXPECT_EQ(target.SentErrorMessagesList().size(), 1u);

    // A restart that rebuilds the request controller drops the request in
    // flight unfinished; the rebuilt one takes the next report.
    Engine::Log::Error("dropped");
    server->SetFault("log", TestServer::EFault::Delay);
    ASSERT_EQ(target.Send(), SendMethodResult::Regular);
    // The third request is the held one: the aborted send and its repeat were the first two.
    ASSERT_TRUE(server->WaitForRequests(3));
    controller.reset();
    // Lifted before the rebuilt controller sends, so that the repeated report gets a normal
    // answer.
    server->SetFault("log", TestServer::EFault::None);
    server->ReleaseDelayed();
    controller = std::make_unique<TestController>(server->Host(), server->Key(), settings, client);
    EXPECT_EQ(target.Send(), SendMethodResult::Regular);
    ASSERT_TRUE(PumpUntil([&] { return Idle() && server->Requests().size() == 4; }));
    // "first" and "dropped", each remembered once although each took two attempts.
    EXPECT_EQ(target.SentErrorMessagesList().size(), 2u);

    // Without a request controller nothing is sent, and nothing is in flight.
    Engine::Log::Error("second");
    controller.reset();
    EXPECT_EQ(target.Send(), SendMethodResult::Exception);
    // Had the failed attempt left a report marked as in flight, this second call would answer
    // IsSending.
    EXPECT_EQ(target.Send(), SendMethodResult::Exception);
}

TEST_F(DebugLoggerTest, AutoSyncSendsOnlyOnlineAtTheIntervalItWasFirstGiven)
{
    TestLogger& target = MakeLogger();
    Engine::Log::Error("A");
    // Cut before the activation, so that the pass made on starting already finds no network.
    online.online = false;
    target.ActivateAutoSync(30);
    EXPECT_TRUE(target.IsAutoSyncRunning());
    EXPECT_TRUE(Idle());
    // A second start changes nothing, not even the interval.
    target.ActivateAutoSync(5);
    online.online = true;
    // An interval of 5 would have brought a pass by now, with the network back. Staying idle
    // proves that the 30 still counts.
    StepTo(10.0);
    EXPECT_TRUE(Idle());
    StepTo(31.0);
    EXPECT_FALSE(Idle());
    ASSERT_TRUE(PumpUntil([&] { return Idle(); }));

    target.DeactivateAutoSync();
    EXPECT_FALSE(target.IsAutoSyncRunning());
    Engine::Log::Error("B");
    // Far beyond the next interval, so idleness here means the timer has stopped; B stays unsent,
    // as the single report below confirms.
    StepTo(100.0);
    EXPECT_TRUE(Idle());
    EXPECT_EQ(Reports().size(), 1u);
}

TEST_F(DebugLoggerTest, ADevelopmentBuildNeitherSyncsOnItsOwnNorStoresReports)
{
    // Switched on before the logger is made, so that its registration sees a development build
    // too.
    TestLogger::developmentBuild = true;
    TestLogger& target = MakeLogger();
    Engine::Log::Error("kept in memory only");
    target.ActivateAutoSync(1);
    EXPECT_FALSE(target.IsAutoSyncRunning());
    // Five times the interval asked for, so a running sync would have sent by now.
    StepTo(5.0);
    EXPECT_TRUE(Idle());
    target.SaveErrors();
    EXPECT_FALSE(Engine::PrefsStore::Default().HasKey(TestLogger::LOG_FILE_NAME));
    // Sending by hand still works.
    EXPECT_EQ(SendAndWait(target), SendMethodResult::Regular);
    EXPECT_EQ(Reports().size(), 1u);
}

TEST_F(DebugLoggerTest, StoredReportsOfThisVersionAreSentFirstWhenTheLoggerRegisters)
{
    {
        TestLogger& first = MakeLogger();
        Engine::Log::Error("from the last run");
        Engine::Log::Error("another from the last run");
        first.SaveErrors();
        // The frame is stepped and ended so that the first logger is gone before the second is
        // made. A logger registering beside a living one removes itself.
        Engine::Object::Destroy(&first.GetGameObject());
        app->StepFrame(0.0f);
        Engine::SceneManager::EndFrame();
    }
    ASSERT_TRUE(Engine::PrefsStore::Default().HasKey(TestLogger::LOG_FILE_NAME));

    TestLogger& second = MakeLogger();
    // Registering takes the list and removes its key, so the same reports are not loaded again by
    // a later start.
    EXPECT_FALSE(Engine::PrefsStore::Default().HasKey(TestLogger::LOG_FILE_NAME));
    ASSERT_NE(second.PrevSessionErrors(), nullptr);
    ASSERT_EQ(second.PrevSessionErrors()->size(), 2u);
    EXPECT_EQ(second.PrevSessionErrors()->front().platform, "n/a");
    // Reports of the previous run are kept in their own list, apart from this run's queue.
    EXPECT_TRUE(second.ErrorMessagesQueue().empty());
    Engine::Log::Error("from this run");

    // Every 2 s, the previous run's reports; then this run's at the interval.
    second.ActivateAutoSync(60);
    ASSERT_TRUE(PumpUntil([&] { return Idle(); }));
    // 2.5 s lies past the 2 s between passes over the stored reports, so this frame sends the
    // second one.
    StepTo(app->RealtimeSinceStartup() + 2.5);
    ASSERT_TRUE(PumpUntil([&] { return Idle(); }));
    StepTo(app->RealtimeSinceStartup() + 2.5);
    // Both stored reports were sent by the two earlier passes; the third finds none left and lets
    // go of the list.
    EXPECT_EQ(second.PrevSessionErrors(), nullptr);
    // This run's report is expected soon after the stored list is done, without a wait of the full
    // 60 s.
    const double normalPassAt = app->RealtimeSinceStartup() + 2.5;
    StepTo(normalPassAt);
    ASSERT_TRUE(PumpUntil([&] { return Idle(); }));

    std::vector<std::string> messages;
    for (const auto& report : Reports())
        messages.push_back(report["mobile"]["error"]["message"]);
    EXPECT_EQ(messages, (std::vector<std::string>{"from the last run", "another from the last run", "from this run"}));
}

// A player who quits, plays a whole run offline and quits again: each
// report reaches the server once, whichever run it was made in.
TEST_F(DebugLoggerTest, StoredReportsOutliveAnOfflineRunAndThoseTheServerTookAreNotStoredAgain)
{
    // Ends a run as a quit would: save first, while the queues exist, then destroy the logger and
    // finish the frame so the next one can register.
    auto endRun = [this](TestLogger& run) {
        run.SaveErrors();
        Engine::Object::Destroy(&run.GetGameObject());
        app->StepFrame(0.0f);
        Engine::SceneManager::EndFrame();
    };
    {
        TestLogger& first = MakeLogger();
        Engine::Log::Error("taken in the first run");
        Engine::Log::Error("left from the first run");
        // One pass takes the first text; the second stays in the queue unsent.
        ASSERT_EQ(SendAndWait(first), SendMethodResult::Regular);
        ASSERT_EQ(first.SentErrorMessagesList().size(), 1u);
        online.online = false;
        endRun(first);
    }
    {
        TestLogger& offlineRun = MakeLogger();
        ASSERT_NE(offlineRun.PrevSessionErrors(), nullptr);
        // One of two: the text the server took in the first run was left out when the reports were
        // saved.
        EXPECT_EQ(offlineRun.PrevSessionErrors()->size(), 1u);
        Engine::Log::Error("made offline");
        offlineRun.ActivateAutoSync(60);
        // Ten intervals' worth of time with the network down, during which nothing may be sent or
        // lost.
        StepTo(app->RealtimeSinceStartup() + 600.0);
        offlineRun.DeactivateAutoSync();
        // The save has to cover both the list loaded from the first run and the error made in this
        // one, or the older report would be lost here.
        endRun(offlineRun);
    }
    online.online = true;
    TestLogger& last = MakeLogger();
    ASSERT_NE(last.PrevSessionErrors(), nullptr);
    last.ActivateAutoSync(60);
    // Two passes send the two stored reports and a third lets go of the list; the fourth leaves
    // one to spare.
    for (int pass = 0; pass < 4; ++pass) {
        ASSERT_TRUE(PumpUntil([&] { return Idle(); }));
        StepTo(app->RealtimeSinceStartup() + 2.5);
    }
    EXPECT_EQ(last.PrevSessionErrors(), nullptr);
    std::vector<std::string> messages;
    for (const auto& report : Reports())
        messages.push_back(report["mobile"]["error"]["message"]);
    EXPECT_EQ(messages,
              (std::vector<std::string>{"taken in the first run", "left from the first run", "made offline"}));
}

TEST_F(DebugLoggerTest, LoadingTakesOnlyAListOfThisVersionAndDropsTheStoredOneOtherwise)
{
    const std::string version = Game::OperatingSystem::GameVersion();
    // The JSON field is "register", which the form holds as register_, since register is a
    // reserved word in C++.
    const std::string oneForm = R"({"messageList":[{"errorMessage":"stored","type":"Error","register":5}]})";
    struct Case {
        const char* name;
        std::optional<std::string> storedVersion;
        std::string stored;
        std::size_t queued;
        bool keyStays;
    };
    // There are three outcomes. A list stored under this version, or with no version beside it, is
    // taken and its key removed. One from another version is discarded together with its key. Text
    // that yields no reports leaves the key where it is.
    const Case cases[] = {
        {"same version", version, oneForm, 1, false},      {"no version yet", std::nullopt, oneForm, 1, false},
        {"another version", "0.0.1.1", oneForm, 0, false}, {"empty list", version, R"({"messageList":[]})", 0, true},
        {"no list", version, R"({"other":1})", 0, true},   {"not JSON", version, "{{{", 0, true},
    };
    for (const Case& c : cases) {
        Engine::PrefsStore& prefs = Engine::PrefsStore::Default();
        // The logger of the case before wrote a version, so without this the "no version yet" case
        // would find one.
        prefs.DeleteAll();
        if (c.storedVersion)
            prefs.SetString(TestLogger::CURRENT_VERSION_KEY, *c.storedVersion);
        prefs.SetString(TestLogger::LOG_FILE_NAME, c.stored);

        TestLogger& target = MakeLogger();
        const auto* queued = target.PrevSessionErrors();
        // A missing list and an empty one count the same here.
        EXPECT_EQ(queued ? queued->size() : 0u, c.queued) << c.name;
        if (queued && !queued->empty()) {
            EXPECT_EQ(queued->front().errorMessage, "stored");
            EXPECT_EQ(queued->front().register_, 5);
        }
        EXPECT_EQ(prefs.HasKey(TestLogger::LOG_FILE_NAME), c.keyStays) << c.name;
        // Whatever was stored, registering leaves the current version behind, also where there was
        // none.
        EXPECT_EQ(prefs.GetString(TestLogger::CURRENT_VERSION_KEY, ""), version) << c.name;
        // The logger has to be gone before the next case, or the one made there would remove
        // itself.
        Engine::Object::Destroy(&target.GetGameObject());
        Engine::SceneManager::EndFrame();
    }
}

TEST_F(DebugLoggerTest, AReportCarriesTheRedactedRequestLogAndNoPlayerFieldsWithoutAPlayer)
{
    TestLogger& target = MakeLogger();
    // Two reports are needed, as the request of the first can be looked up in the request log
    // carried by the second.
    Engine::Log::Error("first");
    ASSERT_EQ(SendAndWait(target), SendMethodResult::Regular);
    Engine::Log::Error("second");
    ASSERT_EQ(SendAndWait(target), SendMethodResult::Regular);

    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    const nlohmann::json& mobile = reports[1]["mobile"];
    // The first report's request is in the log, without its signature or document.
    const std::string requestLog = mobile["requestLog"];
    const auto received = server->Requests();
    const std::string& target0 = received[0].target;
    const std::size_t sigAt = target0.find("sig=");
    ASSERT_NE(sigAt, std::string::npos) << target0;
    // Skips the four characters of "sig=" and ends before the next "&". If the signature comes
    // last, find gives npos and substr stops at the end of the text.
    const std::string firstSignature = target0.substr(sigAt + 4, target0.find('&', sigAt) - sigAt - 4);
    // An empty signature would be found in any text, so the search below would tell nothing.
    ASSERT_FALSE(firstSignature.empty());
    EXPECT_NE(requestLog.find("/log?"), std::string::npos) << requestLog;
    EXPECT_EQ(requestLog.find(firstSignature), std::string::npos) << requestLog;
    // "first" is the message of the earlier report, so finding it would mean that its document had
    // been written to the log.
    EXPECT_EQ(requestLog.find("first"), std::string::npos) << requestLog;
    EXPECT_NE(requestLog.find("<redacted"), std::string::npos) << requestLog;

    const nlohmann::json& error = mobile["error"];
    EXPECT_EQ(error["build_version"], Game::OperatingSystem::GameVersion());
    // The word null as a string, not a JSON null.
    EXPECT_EQ(error["current_scene"], "null");
    EXPECT_EQ(error["scene"], "unknown");
    EXPECT_EQ(error["session_id"], 0);
    EXPECT_EQ(error["level"], 0);
    EXPECT_EQ(error["quest"], 0);
    EXPECT_EQ(error["register"], 0);
    EXPECT_EQ(error["isOnline"], true);
    EXPECT_FALSE(error["capabilities"]["model"].get<std::string>().empty());
    EXPECT_GE(error["capabilities"]["cpu_count"].get<int>(), 1);
    EXPECT_EQ(mobile["build_type"], Core::Debug::isDebugBuild() ? "debug" : "release");
    EXPECT_EQ(mobile["iid"], "");
    // The first report's answer is the last one the second report saw.
    EXPECT_EQ(mobile["server"]["method"], "log");
    EXPECT_EQ(mobile["server"]["web"], "127.0.0.1");
    // The whole object is compared, so a further player field would fail the test as well.
    EXPECT_EQ(reports[1]["user"], (nlohmann::json{{"platform", "n/a"}, {"social_id", "none"}, {"uid", "none"}}));
}

// A scene that only carries its name.
class NamedScene final : public Game::BaseScene {
public:
    explicit NamedScene(std::string name) : BaseScene(std::move(name)) {}

protected:
    // An empty process, not null, gives a caller that runs the scene's start something to execute.
    std::unique_ptr<Core::Process> PerformCreateInitProcess() override { return Core::ProcessFactory::CreateEmpty(); }
    void PerformActivate() override {}
    void PerformDeactivate() override {}
    void PerformDispose() override {}
};

TEST_F(DebugLoggerTest, AReportNamesTheSceneBeingPlayedAndTheOnePlayedFrom)
{
    Game::SceneController::ResetForTests();
    NamedScene location("location_2");
    NamedScene level(Game::Match3Scene::SCENE_NAME);
    Game::SceneController::ActivateScene(&location);
    // The location is left before the level begins, which makes it the scene the level was played
    // from.
    Game::SceneController::DeactivateScene(&location);
    Game::SceneController::ActivateScene(&level);
    TestLogger& target = MakeLogger();
    Engine::Log::Error("in a level");
    ASSERT_EQ(SendAndWait(target), SendMethodResult::Regular);
    // The controller was given pointers to two locals, so it has to let go of them before they are
    // destroyed.
    Game::SceneController::ResetForTests();

    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    const nlohmann::json& error = reports[0]["mobile"]["error"];
    // The field names mislead: current_scene holds the location played from, and scene holds the
    // level being played.
    EXPECT_EQ(error["current_scene"], "location_2");
    EXPECT_EQ(error["scene"], Game::Match3Scene::SCENE_NAME);
}

TEST_F(DebugLoggerTest, ASecondLoggerRemovesItselfAndLinesFromOtherThreadsArriveOnTheMainThread)
{
    TestLogger& target = MakeLogger();
    Engine::GameObject* other = Engine::GameObject::Create("DebugLogger2");
    TestLogger* second = other->AddComponent<TestLogger>();
    // Already marked destroyed when AddComponent returns, and the first logger stays the instance.
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(Core::DebugLogger<Game::GameLogForm>::Instance(), &target);

    std::thread worker([] { Engine::Log::Error("from a worker"); });
    // Joined first, so the line has certainly been written. The queue is still empty because the
    // line waits for a frame on the main thread.
    worker.join();
    EXPECT_TRUE(target.ErrorMessagesQueue().empty());
    app->StepFrame(0.0f);
    ASSERT_EQ(target.ErrorMessagesQueue().size(), 1u);
    EXPECT_EQ(target.ErrorMessagesQueue().front().errorMessage, "from a worker");
}

TEST_F(DebugLoggerTest, AForcedFormIsSentAtOnceWithoutBeingQueued)
{
    // The returned logger is not needed: the forced send is a static call that finds the
    // registered instance itself.
    MakeLogger();
    Game::DebugLogger::ForceSendLogForm();
    ASSERT_TRUE(PumpUntil([&] { return server->Requests().size() == 1 && Idle(); }));
    EXPECT_TRUE(logger.Get()->ErrorMessagesQueue().empty());
    const auto received = server->Requests();
    bool typed = false;
    // The type is "log" here, where a report of a logged error has "Error".
    for (const auto& arg : received[0].args)
        typed = typed || (arg.first == "type" && arg.second == "log");
    EXPECT_TRUE(typed);
    EXPECT_EQ(Reports()[0]["mobile"]["error"]["message"], "");
}

} // namespace

} // namespace DebugLoggerTests
