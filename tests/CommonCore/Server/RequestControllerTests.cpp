/*
 * Sends requests through a real RequestController to a loopback test server and checks what the
 * caller, the server and the logs each see. The fixture builds a fresh controller for each of its
 * tests, and the tests script the server's next replies, send by method name and pump the app
 * until a shared Outcome is filled. Fatal errors, the current controller and the last request's
 * details are static state, so the fixture resets it before and after each test. The closing tests
 * work without the fixture, on the release logger and the connectivity probe.
 */
#include "Assets/WebRequest.h"
#include "CommonCore/Debugging/Syslog.h"
#include "CommonCore/Server/ContentTransport.h"
#include "CommonCore/Server/RequestController.h"
#include "CommonCore/Server/RequestLogger.h"
#include "CommonCore/Server/Requests/LogRequest.h"
#include "CommonCore/Server/Requests/PingRequest.h"
#include "CommonCore/Server/ServerConnectivityProbe.h"
#include "Support/LogCapture.h"
#include "Support/LoopbackServerFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <vector>

namespace RequestControllerTests {

namespace {

using namespace Norvellan::Core;
using QmTest::TestServer;

// Adds nothing to the base request, so a test can send any method name without a request class of
// its own. The details flag is off unless a test asks for it, as the request log test does.
class NamedRequest final : public Request<Response> {
public:
    explicit NamedRequest(const std::string& method, bool details = false) : Request(method, details) {}
};

// Fixes the identity values and leaves host, key, settings and clients to the test. The settings
// are taken by value, so a later change to the caller's copy does not reach a controller already
// built.
class TestController final : public RequestController {
public:
    TestController(const std::string& host, const std::string& key, RequestSettings settings,
                   std::shared_ptr<Engine::IHttpClient> client, std::shared_ptr<Engine::IHttpClient> contentClient)
        : RequestController("quillmere", key, "123", "and", host, std::move(settings), std::move(client),
                            std::move(contentClient))
    {
        GetAuthData().SetLocale("en");
        GetAuthData().SetOrigin("quillmere");
    }
};

// Shared between a test and its completion handler. A request that is aborted or refused leaves
// done false, which tells it apart from one that completed with an error.
struct Outcome {
    bool done = false;
    RequestResult<Response> result;
};

class RequestControllerTest : public TestSupport::LoopbackServerFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the lines below already use its server. The CA file
        // must be in the settings before the controller is built, since the controller gets its
        // own copy of them.
        TestSupport::LoopbackServerFixture::SetUp();
        RequestController::ResetForTests();
        settings.caFile = server->CaFile().string();
        MakeController(server->Host(), server->Key());
    }
    void TearDown() override
    {
        // The controller goes before the base fixture takes down what it was built on, and the
        // static state is cleared so that a fatal error cannot leak into the next test.
        controller.reset();
        RequestController::ResetForTests();
        TestSupport::LoopbackServerFixture::TearDown();
    }

    void MakeController(const std::string& host, const std::string& key,
                        std::shared_ptr<Engine::IHttpClient> contentClient = nullptr)
    {
        // Assignment alone would build the new controller while the old one still lives, and both
        // share one static Instance. Resetting first keeps their lifetimes apart.
        controller.reset();
        controller = std::make_unique<TestController>(host, key, settings, client, std::move(contentClient));
    }

    // Returns the process so that a test can abort it or attach further handlers. The outcome
    // handler is attached here, ahead of those. It holds the Outcome by shared pointer, so a late
    // completion still has somewhere to write.
    std::shared_ptr<RequestSendProcess<Response>> Send(const std::string& method, std::shared_ptr<Outcome> outcome,
                                                       bool highPriority = false, std::function<void()> onServerError = nullptr)
    {
        auto process = controller->Send<Response>(std::make_shared<NamedRequest>(method), std::move(onServerError), true,
                                                  highPriority);
        process->Handle([outcome](RequestResult<Response> result) {
            outcome->done = true;
            outcome->result = std::move(result);
        });
        return process;
    }

    // Gives back a default result if pumping ends without completion. The check is an EXPECT
    // because a gtest ASSERT can stand only in a function that returns void.
    RequestResult<Response> SendAndWait(const std::string& method)
    {
        auto outcome = std::make_shared<Outcome>();
        Send(method, outcome);
        EXPECT_TRUE(PumpUntil([&] { return outcome->done; }));
        return outcome->result;
    }

    // Edits here take effect only at the next MakeController call.
    RequestSettings settings;
    std::unique_ptr<TestController> controller;
};

TEST_F(RequestControllerTest, ASignedPingSucceedsWithTheServersSystemBlock)
{
    std::vector<std::uint64_t> times;
    controller->OnSystemGet.Add([&times](const Response::SystemData& system) { times.push_back(system.time); });
    auto outcome = std::make_shared<Outcome>();
    // No controller is passed in: the ping finds the current one through the static Instance,
    // which the last test of static URLs shows by getting null once that controller is disposed.
    auto process = PingRequest::Send(nullptr);
    process->Handle([outcome](RequestResult<Response> result) {
        outcome->done = true;
        outcome->result = std::move(result);
    });
    ASSERT_TRUE(PumpUntil([&] { return outcome->done; }));

    EXPECT_TRUE(outcome->result.isSuccess) << outcome->result.error.ToString();
    EXPECT_EQ(outcome->result.system.time, 1700000000123ULL);
    // Exactly one entry: the system event fires once for the reply, with the same time that the
    // caller's result carries.
    EXPECT_EQ(times, (std::vector<std::uint64_t>{1700000000123ULL}));
    const auto received = server->Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(received[0].signatureValid);
    EXPECT_EQ(received[0].httpMethod, "GET");
    EXPECT_EQ(received[0].platform, "and");
    EXPECT_EQ(received[0].method, "ping");
    EXPECT_EQ(RequestController::LastSendRequestInfo().web, "127.0.0.1");
    EXPECT_EQ(RequestController::LastSendRequestInfo().method, "ping");
    EXPECT_GE(process->RequestDuration, 0.0f);

    // A handler attached after completion runs at once with the stored result.
    bool late = false;
    process->Handle([&late](RequestResult<Response> result) { late = result.isSuccess; });
    EXPECT_TRUE(late);
}

TEST_F(RequestControllerTest, EachFailureOfTheServerBecomesItsErrorKind)
{
    struct Case {
        TestServer::EFault fault;
        const char* code;
        const char* text;
    };
    // The text is matched as a part of the message, so a case needs just the stable words of it.
    // The size limit of 8388608 bytes is 8 MiB, 8 * 1024 * 1024.
    const Case cases[] = {
        {TestServer::EFault::Http500, "HttpError", "handled http error HTTP 500"},
        {TestServer::EFault::BadJson, "ParseError", "Can't parse request"},
        {TestServer::EFault::DeepNesting, "ParseError", "Can't parse request"},
        {TestServer::EFault::Oversized, "NetworkError", "reply larger than 8388608 bytes"},
        {TestServer::EFault::DropMidReply, "NetworkError", "handled network error"},
        {TestServer::EFault::WrongSignature, "3", "wrong signature"},
        {TestServer::EFault::RedirectLoop, "NetworkError", "too many redirects"},
    };
    TestSupport::LogCapture log;
    for (const Case& c : cases) {
        // The fault's number makes the name unique, because several cases share a code. Each name
        // then has its own fault on the server and its own entries in the list of requests.
        const std::string method = std::string("fault") + c.code + std::to_string(static_cast<int>(c.fault));
        server->SetFault(method, c.fault);
        std::vector<std::uint64_t> times;
        // The handler refers to a vector local to this turn of the loop, so it is removed below
        // before that vector goes away.
        const auto handle = controller->OnSystemGet.Add([&times](const Response::SystemData& s) { times.push_back(s.time); });
        const RequestResult<Response> result = SendAndWait(method);
        controller->OnSystemGet.Remove(handle);
        EXPECT_FALSE(result.isSuccess) << method;
        EXPECT_EQ(result.error.Code, c.code) << method;
        EXPECT_NE(result.error.Message.find(c.text), std::string::npos) << method << ": " << result.error.Message;
        // A failure still raises the system event once, with a default block whose time is 0.
        // Listeners must therefore expect a zero time.
        EXPECT_EQ(times, (std::vector<std::uint64_t>{0})) << method;
        EXPECT_EQ(result.system.host, "");
        // After a success this field holds the server's address, as the ping test shows; a failure
        // leaves it blank.
        EXPECT_EQ(RequestController::LastSendRequestInfo().web, "");
    }
    int loopRequests = 0;
    // The 6 is the number of the RedirectLoop fault in its enum, built into the method name above.
    // Reordering that enum would make this count a different case or none.
    for (const auto& received : server->Requests())
        loopRequests += received.method.rfind("faultNetworkError6", 0) == 0 ? 1 : 0;
    // The first request plus each redirect followed; the redirect after the last permitted one
    // ends in the error instead of another request.
    EXPECT_EQ(loopRequests, 1 + RequestSettings::MAX_REDIRECTS);
    // One error line for each case, seven in all. The redirect loop also logs a single error,
    // although it made many requests.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "received error: RequestError:"), static_cast<int>(std::size(cases)));
}

TEST_F(RequestControllerTest, ARefusedConnectionIsANetworkError)
{
    TestServer closed({Dir().Path() / "closed"});
    closed.Start();
    // The address is read while the server runs, then the server is stopped, which leaves an
    // address where nothing listens.
    const std::string host = closed.Host();
    closed.Stop();
    MakeController(host, server->Key());
    const RequestResult<Response> result = SendAndWait("ping");
    EXPECT_EQ(result.error.Code, "NetworkError");
    EXPECT_EQ(result.error.Type, "client");
}

TEST_F(RequestControllerTest, WithoutKeyOrHostNothingIsSent)
{
    // Two pairs, each lacking one half: a host without a key, then a key without a host. Either
    // gap alone must be enough to keep the request from going out.
    for (const auto& [host, key] : {std::pair<std::string, std::string>{server->Host(), ""},
                                    std::pair<std::string, std::string>{"", server->Key()}}) {
        MakeController(host, key);
        auto outcome = std::make_shared<Outcome>();
        Send("ping", outcome);
        // No pumping comes before this check, so the offline error has to reach the handler before
        // Send returns.
        ASSERT_TRUE(outcome->done);
        EXPECT_EQ(outcome->result.error.Code, "NetworkError");
        EXPECT_NE(outcome->result.error.Message.find("offline"), std::string::npos);
    }
    EXPECT_TRUE(server->Requests().empty());
}

TEST_F(RequestControllerTest, RequestsRunOneAtATimeInArrivalOrder)
{
    std::vector<std::string> events;
    auto first = std::make_shared<Outcome>();
    auto second = std::make_shared<Outcome>();
    auto third = std::make_shared<Outcome>();
    // The number of requests the server has seen at completion shows whether the next one left too
    // early. When the first ends the count must be 1; a 2 would mean that the second was already
    // sent.
    Send("first", first)->Handle([&] { events.push_back("first done, server saw " + std::to_string(server->Requests().size())); });
    Send("second", second)->Handle([&] { events.push_back("second done, server saw " + std::to_string(server->Requests().size())); });
    Send("third", third);
    EXPECT_TRUE(controller->Processor().HasRequestInProcess());
    // The first request went straight to the processor, so just the second and third are waiting.
    EXPECT_EQ(controller->Queue().Count(), 2u);

    ASSERT_TRUE(PumpUntil([&] { return third->done; }));
    EXPECT_EQ(events, (std::vector<std::string>{"first done, server saw 1", "second done, server saw 2"}));
    const auto received = server->Requests();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].method, "first");
    EXPECT_EQ(received[1].method, "second");
    EXPECT_EQ(received[2].method, "third");
    EXPECT_FALSE(controller->Processor().HasRequestInProcess());
}

// With one request running, \"a\" waits and \"urgent\" is put ahead of it. After Init the same
// flag has no effect: \"b\" and \"late-urgent\" are appended as they come, which gives urgent, a,
// b, late-urgent.
TEST_F(RequestControllerTest, HighPriorityJumpsTheQueueOnlyBeforeInit)
{
    auto ignore = std::make_shared<Outcome>();
    Send("running", ignore);
    Send("a", ignore);
    Send("urgent", ignore, true);
    controller->Init();
    Send("b", ignore);
    Send("late-urgent", ignore, true);
    std::vector<std::string> order;
    for (const auto& process : controller->Queue().Snapshot())
        order.push_back(process->RequestMethod());
    EXPECT_EQ(order, (std::vector<std::string>{"urgent", "a", "b", "late-urgent"}));
    // All five requests share one Outcome, so its done flag cannot tell when the last has
    // finished. The server's count and an idle processor do.
    ASSERT_TRUE(PumpUntil([&] { return server->Requests().size() == 5 && !controller->Processor().HasRequestInProcess(); }));
}

// Covers both places a request can be when it is aborted. A waiting one is taken out of the queue,
// and a running one gives up the processor so that the next can start. In neither case is the
// caller's handler run.
TEST_F(RequestControllerTest, AbortingFreesTheQueueOrTheProcessor)
{
    server->SetFault("held", TestServer::EFault::Delay);
    auto held = std::make_shared<Outcome>();
    auto waiting = std::make_shared<Outcome>();
    auto last = std::make_shared<Outcome>();
    auto running = Send("held", held);
    auto dropped = Send("dropped", waiting);
    Send("last", last);
    // Makes sure that the held request has reached the server, so the abort below hits a transfer
    // in progress and not one still to be sent.
    ASSERT_TRUE(server->WaitForRequests(1));

    dropped->Abort();
    ASSERT_EQ(controller->Queue().Count(), 1u);
    EXPECT_EQ(controller->Queue().Snapshot().front()->RequestMethod(), "last");

    // Aborted before the held reply is released; in the other order the reply could complete the
    // request first.
    running->Abort();
    server->ReleaseDelayed();
    ASSERT_TRUE(PumpUntil([&] { return last->done; }));
    EXPECT_FALSE(held->done);
    EXPECT_FALSE(waiting->done);
    EXPECT_TRUE(last->result.isSuccess);
    for (const auto& received : server->Requests())
        EXPECT_NE(received.method, "dropped");
}

// Code 4 is fatal: the static fatal event is raised before the caller's handler, and from then on
// an ordinary request is dropped with a log line. A log request still goes out, so the failure can
// be reported.
TEST_F(RequestControllerTest, AFatalServerErrorStopsAllButLogRequests)
{
    server->SetFault("sync.setData", TestServer::EFault::FatalCode4);
    std::vector<std::string> order;
    RequestController::OnGetFatalError().Add([&order](int code) { order.push_back("fatal " + std::to_string(code)); });
    auto outcome = std::make_shared<Outcome>();
    Send("sync.setData", outcome)->Handle([&order] { order.push_back("caller"); });
    ASSERT_TRUE(PumpUntil([&] { return outcome->done; }));
    EXPECT_EQ(order, (std::vector<std::string>{"fatal 4", "caller"}));
    EXPECT_EQ(outcome->result.error.Code, "4");
    EXPECT_TRUE(RequestController::IsExistsFatalError());
    EXPECT_NE(Syslog::AppLog().find("Response got with error: required parameter"), std::string::npos);

    auto refused = std::make_shared<Outcome>();
    bool plainRan = false;
    // A refused request completes in no way at all: neither the typed handler nor this plain one
    // runs. Code that waits for an answer after a fatal error would wait for ever.
    Send("sync.setData", refused)->Handle([&plainRan] { plainRan = true; });
    EXPECT_NE(Syslog::AppLog().find("Request=sync.setData aborted by fatal error with code 4"), std::string::npos);

    bool logged = false;
    LogRequest::Send("1", "error", "{\"report\":1}", nullptr)->Handle([&logged](RequestResult<StatResponse> r) {
        logged = r.isSuccess;
    });
    ASSERT_TRUE(PumpUntil([&] { return logged; }));
    // Checked once the log request has finished. Requests run in arrival order, so a refused one
    // that had slipped through would have completed by now.
    EXPECT_FALSE(refused->done);
    EXPECT_FALSE(plainRan);
    const auto received = server->Requests();
    // The first sync.setData and the log request; the second sync.setData is absent.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1].method, "log");
    EXPECT_EQ(received[1].httpMethod, "POST");
    // The report travels in the form body, while index and type are ordinary arguments.
    EXPECT_EQ(received[1].form.at("doc"), "{\"report\":1}");
    EXPECT_EQ(received[1].args, (std::vector<std::pair<std::string, std::string>>{{"index", "1"}, {"type", "error"}}));
}

// The server answers a game method that lacks an argument or form field it
// needs with the fatal error, as a live server does: a request kind that drops
// one fails here rather than against the live server.
TEST_F(RequestControllerTest, AGameMethodWithoutWhatItNeedsGetsTheFatalError)
{
    using Args = std::vector<std::pair<std::string, std::string>>;
    // One call with the arguments and form fields it carries. A null missing means that the call
    // must succeed; otherwise it is the name the server reports. A name with a bar stands for
    // alternatives: initV3 passes with viewer_id or with register.
    struct Case {
        const char* method;
        Args args;
        std::vector<std::string> form;
        const char* missing;
    };
    const Args initTail{{"language", "en"}, {"initLibrary", "m"}, {"libraryList", "[\"m\"]"}, {"sessionId", "3"}};
    // Puts one argument in front of the shared tail, so the initV3 cases differ in that argument
    // alone.
    auto withFirst = [&initTail](std::pair<std::string, std::string> first) {
        Args args{std::move(first)};
        args.insert(args.end(), initTail.begin(), initTail.end());
        return args;
    };
    const Args upload{{"deviceHash", "d"}, {"sessionId", "3"}, {"version", "v"}};
    const std::vector<Case> cases{
        {"authorize", {}, {}, "sessionId"},
        {"authorize", {{"sessionId", "3"}}, {}, nullptr},
        {"initV3", initTail, {}, "register|viewer_id"},
        {"initV3", withFirst({"viewer_id", "123"}), {}, nullptr},
        {"initV3", withFirst({"register", "true"}), {}, nullptr},
        {"sync.setData", upload, {}, "game"},
        {"sync.setData", {{"deviceHash", "d"}, {"version", "v"}}, {"game"}, "sessionId"},
        {"sync.setData", upload, {"game"}, nullptr},
        {"ab.startV3", {{"fitAb", "[3]"}, {"sessionId", "3"}}, {}, "version"},
        {"log", {{"index", "1"}, {"type", "error"}}, {}, "doc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " lacking " + (c.missing ? c.missing : "nothing"));
        // An earlier case may have left a fatal error behind, which would refuse this request and
        // leave the pump waiting. The fixture's controller stays in use after the reset.
        RequestController::ResetForTests();
        auto request = std::make_shared<NamedRequest>(c.method);
        for (const auto& [key, value] : c.args)
            request->AddArgument(key, value);
        // Every field gets the same text, since the cases differ in which fields are present and
        // not in what they hold.
        for (const std::string& field : c.form)
            request->AddWWWArgument(field, "{\"syncData\":{}}");
        auto outcome = std::make_shared<Outcome>();
        controller->Send<Response>(request, nullptr, true, false)->Handle([outcome](RequestResult<Response> result) {
            outcome->done = true;
            outcome->result = std::move(result);
        });
        ASSERT_TRUE(PumpUntil([&] { return outcome->done; }));
        if (!c.missing) {
            EXPECT_TRUE(outcome->result.isSuccess) << outcome->result.error.ToString();
            continue;
        }
        EXPECT_EQ(outcome->result.error.Code, "4");
        // For example, sync.setData with its three arguments but no form field gives \"required
        // parameter game\".
        EXPECT_EQ(outcome->result.error.Message, std::string("required parameter ") + c.missing);
        EXPECT_TRUE(RequestController::IsExistsFatalError());
    }
}

// Code 6 goes to the handler given to Send before the caller hears of it. Unlike code 4 it sets no
// fatal error, so later requests are not stopped.
TEST_F(RequestControllerTest, ASessionErrorCallsItsHandlerFirst)
{
    server->SetFault("session", TestServer::EFault::SessionCode6);
    std::vector<std::string> order;
    auto outcome = std::make_shared<Outcome>();
    Send("session", outcome, false, [&order] { order.push_back("session"); })->Handle([&order] { order.push_back("caller"); });
    ASSERT_TRUE(PumpUntil([&] { return outcome->done; }));
    EXPECT_EQ(order, (std::vector<std::string>{"session", "caller"}));
    EXPECT_EQ(outcome->result.error.Code, "6");
    EXPECT_FALSE(RequestController::IsExistsFatalError());
}

TEST_F(RequestControllerTest, RedirectsChangeHostAndPidAndBeatErrors)
{
    int hostChanges = 0;
    controller->GetAuthData().OnHostChanged.Add([&hostChanges] { ++hostChanges; });
    // One raw reply holds both a redirect and a fatal error. The redirect wins, so the error is
    // never recorded. It is served once, and the repeated ping gets a normal answer; the redirect
    // names this same server, which therefore sees both requests.
    server->SetRawOnce("ping", "{\"redirect\":{\"host\":\"" + server->Host()
                                   + "\",\"pid\":\"77\"},\"error\":{\"code\":4,\"message\":\"ignored\"}}");
    const RequestResult<Response> result = SendAndWait("ping");
    EXPECT_TRUE(result.isSuccess) << result.error.ToString();
    EXPECT_FALSE(RequestController::IsExistsFatalError());
    const auto received = server->Requests();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].pid, "");
    EXPECT_EQ(received[1].pid, "77");
    // The pid changed between the two requests, so the second must be signed anew and cannot reuse
    // the first signature.
    EXPECT_TRUE(received[1].signatureValid);
    EXPECT_EQ(controller->GetAuthData().pid(), "77");
    // The event fires once even though the redirect names the host already in use.
    EXPECT_EQ(hostChanges, 1);
}

// A game restart makes a new controller while a request of the old one is
// in flight: its redirect is still signed with the session it began in.
TEST_F(RequestControllerTest, ARedirectReachingARequestWhoseControllerIsGoneIsStillFollowed)
{
    server->SetRawOnce("ping", "{\"redirect\":{\"host\":\"" + server->Host() + "\",\"pid\":\"77\"}}");
    auto outcome = std::make_shared<Outcome>();
    auto process = Send("ping", outcome);
    // Dropped before the first pump, so the redirect is handled with no controller left. What the
    // request needs to sign and send again must be held by the request itself.
    controller.reset();
    ASSERT_TRUE(PumpUntil([&] { return outcome->done; }));
    EXPECT_TRUE(outcome->result.isSuccess) << outcome->result.error.ToString();
    const auto received = server->Requests();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1].pid, "77");
    EXPECT_TRUE(received[1].signatureValid);
}

TEST_F(RequestControllerTest, ARedirectToAnUnplainHostIsRefused)
{
    TestSupport::LogCapture log;
    // This host text also carries a path and a query, so joining it into a URL would change more
    // than the host. It is refused before anything is sent, and the stored address stays as it
    // was.
    server->SetRawOnce("ping", R"({"redirect":{"host":"evil.test/steal?x=","pid":"1"}})");
    const RequestResult<Response> result = SendAndWait("ping");
    EXPECT_EQ(result.error.Code, "NetworkError");
    EXPECT_NE(result.error.Message.find("refused redirect"), std::string::npos);
    EXPECT_EQ(server->Requests().size(), 1u);
    EXPECT_EQ(controller->GetAuthData().apiUrl(), server->Host());
}

// The watchdog adds up game time, so a paused game does not use up a request's allowance. The
// first half steps frames at time scale 0, the second at 1, both against a reply the server holds
// back.
TEST_F(RequestControllerTest, TheWatchdogCountsScaledGameTime)
{
    // Far above the watchdog's limit, so the transfer time-out cannot end the request first.
    settings.requestTimeout = 600.0f;
    settings.watchdogTimeout = 11.0f;
    MakeController(server->Host(), server->Key());
    server->SetFault("ping", TestServer::EFault::Delay);

    app->SetTimeScale(0.0f);
    auto frozen = std::make_shared<Outcome>();
    Send("ping", frozen);
    ASSERT_TRUE(server->WaitForRequests(1));
    // Thirty frames of one second at scale 0 add nothing to the count, although 30 is well past
    // the limit of 11.
    app->StepFrames(30, 1.0f);
    EXPECT_FALSE(frozen->done);
    server->ReleaseDelayed();
    ASSERT_TRUE(PumpUntil([&] { return frozen->done; }));
    EXPECT_TRUE(frozen->result.isSuccess);

    app->SetTimeScale(1.0f);
    // A fresh hold: the release above lets every later reply of this server through.
    TestServer slowServer({Dir().Path() / "slow"});
    slowServer.SetFault("slow", TestServer::EFault::Delay);
    slowServer.Start();
    // This server has its own CA file, so the settings must name it before the controller is built
    // again.
    settings.caFile = slowServer.CaFile().string();
    MakeController(slowServer.Host(), slowServer.Key());
    auto timedOut = std::make_shared<Outcome>();
    auto process = Send("slow", timedOut);
    ASSERT_TRUE(slowServer.WaitForRequests(1));
    // Ten scaled seconds stay under the limit of 11; two more make 12 and pass it.
    app->StepFrames(10, 1.0f);
    EXPECT_FALSE(timedOut->done);
    app->StepFrames(2, 1.0f);
    ASSERT_TRUE(timedOut->done);
    EXPECT_EQ(timedOut->result.error.Code, "RequestTimeout");
    EXPECT_TRUE(timedOut->result.error.IsInternal);
    EXPECT_EQ(timedOut->result.error.Message,
              "Request " + process->GetInfo() + " takes more than 600 seconds.");
    slowServer.Stop();
}

TEST_F(RequestControllerTest, TheTransferTimeOutEndsASlowReplyBeforeTheWatchdog)
{
    // Here the transfer limit is the short one. The server never releases the reply, and the
    // NetworkError code, as against RequestTimeout, shows which of the two limits ended the
    // request.
    settings.requestTimeout = 0.2f;
    MakeController(server->Host(), server->Key());
    server->SetFault("ping", TestServer::EFault::Delay);
    const RequestResult<Response> result = SendAndWait("ping");
    EXPECT_EQ(result.error.Code, "NetworkError");
}

TEST_F(RequestControllerTest, AServerRequestDoesNotWaitBehindAContentDownload)
{
    // Content gets a client of its own here, apart from the one used for server requests. The file
    // is held by the server until ReleaseDelayed, so the ping has to finish while the download is
    // still open.
    MakeController(server->Host(), server->Key(), MakeClient());
    server->PutStatic("package.bin", std::string(1024, 'p'));
    server->SetStaticFault("package.bin", TestServer::EStaticFault::Slow);
    auto download
        = Engine::WebRequest::Get("https://" + server->StaticHost() + "/package.bin", ContentTransport::Current());
    download->Send();
    ASSERT_TRUE(server->WaitForStaticRequests(1));

    const RequestResult<Response> result = SendAndWait("ping");
    EXPECT_TRUE(result.isSuccess) << result.error.ToString();
    EXPECT_FALSE(download->IsDone());
    server->ReleaseDelayed();
    ASSERT_TRUE(PumpUntil([&] { return download->IsDone(); }));
    EXPECT_FALSE(download->HasError());

    // The game's controller, made without clients, has the two of its own.
    TestController made(server->Host(), server->Key(), settings, nullptr, nullptr);
    ASSERT_TRUE(made.Transport()->client && made.Transport()->contentClient);
    EXPECT_NE(made.Transport()->client, made.Transport()->contentClient);
    // Building a controller also makes its content client the current one for downloads, although
    // the fixture's controller still exists.
    EXPECT_EQ(ContentTransport::Current().client, made.Transport()->contentClient);
}

TEST_F(RequestControllerTest, AContentDownloadDoesNotWaitBehindOneThatStalls)
{
    // The game's controller, made without clients: a package whose host
    // accepts and never answers must not hold a later level or library file.
    TestController made(server->Host(), server->Key(), settings, nullptr, nullptr);
    server->PutStatic("stalled.bin", std::string(1024, 's'));
    server->PutStatic("level.json", "{}");
    server->SetStaticFault("stalled.bin", TestServer::EStaticFault::Slow);
    const std::string base = "https://" + server->StaticHost() + "/";
    auto stalled = Engine::WebRequest::Get(base + "stalled.bin", ContentTransport::Current());
    stalled->Send();
    ASSERT_TRUE(server->WaitForStaticRequests(1));
    auto later = Engine::WebRequest::Get(base + "level.json", ContentTransport::Current());
    later->Send();

    // Bounded: held behind the stalled one, the later download reaches the host only after its release.
    auto asked = std::async(std::launch::async, [this] { return server->WaitForStaticRequests(2); });
    // The wait runs on another thread so that this one can give up after 30 seconds and still
    // release the held file.
    const bool reachedWhileStalled = asked.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    // Released before the result is checked, whichever way it went, so the waiting thread can see
    // its second request and end. Only then are the downloads disposed of.
    server->ReleaseDelayed();
    asked.wait();
    EXPECT_TRUE(reachedWhileStalled);
    stalled->Dispose();
    later->Dispose();
}

TEST_F(RequestControllerTest, TheRequestLogHidesSecretsAndCutsBodies)
{
    // A reply of 3000 characters, long enough to be cut in the log. The request has details on and
    // carries one argument and one field to hide, and one field that may be shown.
    server->SetReply("sync.setData", "{\"blob\":\"" + std::string(3000, 'r') + "\"}");
    auto request = std::make_shared<NamedRequest>("sync.setData", true);
    request->AddArgument("viewer_id", "secret-viewer");
    request->AddWWWArgument("game", "secret-save-contents");
    request->AddWWWArgument("note", "visible");
    bool done = false;
    controller->Send<Response>(request, nullptr, true, false)->Handle([&done] { done = true; });
    ASSERT_TRUE(PumpUntil([&] { return done; }));
    bool plainDone = false;
    controller->Send<Response>(std::make_shared<NamedRequest>("quiet"), nullptr, true, false)->Handle([&] { plainDone = true; });
    ASSERT_TRUE(PumpUntil([&] { return plainDone; }));

    const std::string& log = Syslog::RequestsLog();
    // The %22123%22 entry is the id 123 in URL-encoded quotes. The sig entries cover all sixteen
    // hex digits, so a raw signature would match one of them, while the redacted form starts with
    // an angle bracket.
    for (const char* secret : {"secret-viewer", "secret-save-contents", "platformId", "%22123%22", "sig=0", "sig=1", "sig=2",
                               "sig=3", "sig=4", "sig=5", "sig=6", "sig=7", "sig=8", "sig=9", "sig=a", "sig=b", "sig=c",
                               "sig=d", "sig=e", "sig=f"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    EXPECT_NE(log.find("sig=<redacted 32 bytes>"), std::string::npos);
    // The replaced text is reported by its length: \"secret-save-contents\" has 20 characters.
    EXPECT_NE(log.find("<redacted 20 bytes>"), std::string::npos);
    EXPECT_NE(log.find("visible"), std::string::npos);
    EXPECT_NE(log.find("POST"), std::string::npos);
    // A run of 900 must be present and one of 1100 absent, so the cut falls between them without
    // the test fixing the exact length.
    EXPECT_NE(log.find(std::string(900, 'r')), std::string::npos);
    EXPECT_EQ(log.find(std::string(1100, 'r')), std::string::npos);
    EXPECT_NE(log.find("<cut "), std::string::npos);
    EXPECT_NE(log.find("] [GET] [done]"), std::string::npos);
    EXPECT_EQ(server->Requests()[0].transferEncoding, "chunked");
}

TEST_F(RequestControllerTest, StaticUrlsFallBackOnTheConfiguredBase)
{
    // With neither a configured base nor one from the server the result is empty, so callers must
    // be ready for an empty URL.
    EXPECT_EQ(controller->GetFullStaticUrl("levels/1.json"), "");
    settings.defaultStaticUrl = "https://static.example.test";
    MakeController(server->Host(), server->Key());
    EXPECT_EQ(controller->GetFullStaticUrl("levels/1.json"), "https://static.example.test/quillmere/levels/1.json");
    EXPECT_EQ(controller->GetFullStaticUrl(), "https://static.example.test/quillmere/");
    // A base from the init reply keeps its scheme or is given one; a host
    // whose name starts with the scheme's letters has none of its own.
    const std::pair<const char*, const char*> bases[] = {
        {"cdn.example.test/q", "https://cdn.example.test/q/a.bin"},
        {"https://s.example.test", "https://s.example.test/a.bin"},
        {"httpscdn.example.test/q", "https://httpscdn.example.test/q/a.bin"},
        {"https-cdn.example.test", "https://https-cdn.example.test/a.bin"},
    };
    for (const auto& [base, full] : bases) {
        // A base set here takes the place of the configured one, and the path is joined to it
        // directly, without the quillmere folder that the configured base gets.
        controller->GetAuthData().SetStaticUrl(base);
        EXPECT_EQ(controller->GetFullStaticUrl("a.bin"), full) << base;
    }
    EXPECT_EQ(RequestController::Instance(), controller.get());
    // Dispose clears the static Instance while the object itself still exists. Sending a ping then
    // gives a null process, which callers have to check for before using it.
    controller->Dispose();
    EXPECT_EQ(RequestController::Instance(), nullptr);
    EXPECT_EQ(PingRequest::Send(nullptr), nullptr);
}

TEST(ReleaseRequestLoggerTest, CountsOnlyUrlsAndErrors)
{
    Norvellan::Core::ReleaseRequestLogger logger;
    // A fixed process with id 9 that does nothing. Its Info text reappears in the error line
    // checked at the end.
    class Probe final : public IRequestProcess {
    public:
        int Id() const override { return 9; }
        std::string Info() const override { return "id: 9 method: ping"; }
        bool IsDone() const override { return false; }
        void Execute() override {}
        void Abort() override {}
        void Handle(std::function<void()>) override {}
        const std::string& RequestMethod() const override { return _method; }
        Engine::EventHandle AddOnAborted(std::function<void(IRequestProcess&)>) override { return 1; }
        void RemoveOnAborted(Engine::EventHandle) override {}

    private:
        std::string _method = "ping";
    } probe;
    TestSupport::LogCapture log;
    // Later numbers are compared with this one, so the test does not depend on where the count
    // begins.
    const int start = logger.GetRequestNumber();
    // What the controller reports of a request that succeeds at once.
    logger.LogRequestAdded(probe);
    logger.LogRequestSended(probe);
    logger.LogRequestUrl("https://h/p?");
    EXPECT_EQ(logger.GetRequestNumber(), start + 1);
    // Queueing and unqueueing leave the number alone. From a start of 0 the URL gives 1 and the
    // error gives 2, and the error line shows the 2.
    logger.LogRequestQueued(probe);
    logger.LogRequestUnqueued(probe);
    logger.LogRequestError(probe, RequestError::FromData(false, "NetworkError", "client", "t", "m", ""));
    EXPECT_EQ(logger.GetRequestNumber(), start + 2);
    EXPECT_EQ(log.Count(Engine::LogType::Error,
                        "Request (" + std::to_string(start + 2) + ") id: 9 method: ping received error: RequestError:"),
              1);
}

TEST(ServerConnectivityProbeTest, NoHostOrNoKeyIsOfflineAndALiveServerIsReachable)
{
    using Norvellan::Core::ServerConnectivityProbe;
    TestSupport::TempDir dir;
    QmTest::TestServer live({dir.Path()});
    live.Start();
    const std::chrono::milliseconds timeout(2000);
    ServerConnectivityProbe noKey(live.Host(), false, timeout);
    ServerConnectivityProbe noHost("", true, timeout);
    EXPECT_TRUE(noKey.IsOffline());
    EXPECT_FALSE(noKey.IsReachable());
    EXPECT_FALSE(noHost.IsReachable());
    // Checked before the third probe runs: the two incomplete ones settle their answer without
    // contacting the server, even though the first has a live host.
    EXPECT_TRUE(live.Requests().empty());
    ServerConnectivityProbe online(live.Host(), true, timeout);
    EXPECT_TRUE(online.IsReachable());
    live.Stop();
}

} // namespace

} // namespace RequestControllerTests
