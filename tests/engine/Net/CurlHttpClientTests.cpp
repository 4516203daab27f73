/*
 * Runs the HTTP client against a local TLS server: plain transfers, refused certificates and
 * redirects, the body cap, aborts, and stopping with transfers running or queued. The client posts
 * its completions to PostedQueue, and they run when the test thread calls RunNext, so that thread
 * plays the main thread. The Delay fault holds a reply until ReleaseDelayed, and WaitForRequests
 * tells when a transfer has reached the server; together they fix the order of events without
 * sleeping. Two tests without the server cover the timeout conversion and URL escaping.
 */
#include "Net/CurlHttpClient.h"
#include "Net/UrlEscape.h"
#include "Support/TempDir.h"
#include "TestServer.h"

#include <gtest/gtest.h>

#include <thread>

#include <condition_variable>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>

namespace CurlHttpClientTests {

namespace {

using Engine::CurlHttpClient;
using Engine::HttpRequest;
using Engine::HttpResponse;
using QmTest::TestServer;

// Completions handed to "the main thread": kept here until the test runs them.
class PostedQueue {
public:
    // The returned function keeps a pointer to this queue, so the queue must outlive every client
    // that posts to it. The fixture owns the queue and the clients live within a test body, which
    // keeps that order.
    CurlHttpClient::MainThreadPost Post()
    {
        return [this](std::function<void()> action) {
            std::lock_guard lock(_lock);
            _actions.push_back(std::move(action));
            _changed.notify_all();
        };
    }
    // Runs the next posted completion; false when none came for a long while.
    bool RunNext()
    {
        std::function<void()> action;
        {
            std::unique_lock lock(_lock);
            // The condition is tested under the lock before waiting and after each wake-up, so an
            // action posted earlier is found at once and a stray wake-up does not end the wait.
            if (!_changed.wait_for(lock, std::chrono::seconds(30), [this] { return !_actions.empty(); }))
                return false;
            action = std::move(_actions.front());
            _actions.pop_front();
        }
        // The action runs after the lock is released. It may start or destroy things that post
        // again, and taking the same mutex twice on one thread would hang. What the action holds
        // is also let go on the calling thread, when this function returns.
        action();
        return true;
    }
    bool Empty()
    {
        // While a worker is running, the answer can be out of date at once. The loops that drain
        // the queue therefore start after the client was stopped or destroyed.
        std::lock_guard lock(_lock);
        return _actions.empty();
    }

private:
    std::mutex _lock;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _actions;
};

class CurlHttpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestServer::Options options;
        options.dir = dir.Path();
        options.checkSignature = false;
        server = std::make_unique<TestServer>(options);
        server->Start();
    }
    void TearDown() override { server->Stop(); }

    HttpRequest Make(const std::string& path)
    {
        HttpRequest request;
        request.url = "https://" + server->Host() + path;
        // The client verifies the server's certificate against the server's own CA file. Tests
        // that want a refusal change this path or the URL.
        request.options.caFile = server->CaFile().string();
        return request;
    }

    HttpResponse Run(CurlHttpClient& client, HttpRequest request)
    {
        HttpResponse out;
        // Neither variable needs a lock, although the transfer runs on a worker: the completion
        // runs inside RunNext, on the same thread that reads them here.
        bool done = false;
        client.Start(std::move(request), [&](HttpResponse response) {
            out = std::move(response);
            done = true;
        });
        // Earlier aborted transfers post the release of their completions first.
        while (!done && queue.RunNext()) {
        }
        // Fails when RunNext gave up waiting. An ASSERT macro would not compile here, because the
        // function returns a value.
        EXPECT_TRUE(done);
        return out;
    }

    // Members are destroyed in reverse order, so the server is gone before the directory it was
    // given.
    TestSupport::TempDir dir;
    std::unique_ptr<TestServer> server;
    PostedQueue queue;
};

TEST_F(CurlHttpClientTest, GetsAndPostsAChunkedFormOverVerifiedTls)
{
    CurlHttpClient client(queue.Post());
    const HttpResponse get = Run(client, Make("/quillmere-and/ping?x=1"));
    EXPECT_FALSE(get.isNetworkError) << get.error;
    EXPECT_EQ(get.status, 200);
    EXPECT_NE(get.body.find("\"system\""), std::string::npos);

    HttpRequest post = Make("/quillmere-and/save?");
    post.method = Engine::EHttpMethod::Post;
    post.form.push_back({"game", "{\"a\":1}", false, {}, {}});
    // The length is given because the data begins with a zero byte: built from the pointer alone,
    // the string would be empty and the test would not show that binary parts arrive whole.
    post.form.push_back({"blob", std::string("\0\1\2", 3), true, "b.bin", {}});
    const HttpResponse posted = Run(client, std::move(post));
    EXPECT_EQ(posted.status, 200);
    const auto received = server->Requests();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1].httpMethod, "POST");
    EXPECT_EQ(received[1].transferEncoding, "chunked");
    EXPECT_EQ(received[1].form.at("game"), "{\"a\":1}");
    EXPECT_EQ(received[1].form.at("blob"), std::string("\0\1\2", 3));
}

TEST_F(CurlHttpClientTest, RefusesWhatIsNotVerifiedHttps)
{
    CurlHttpClient client(queue.Post());
    HttpRequest plain = Make("/quillmere-and/ping?");
    plain.url = "http://" + server->Host() + "/quillmere-and/ping?";
    EXPECT_TRUE(Run(client, plain).isNetworkError);

    HttpRequest untrusted = Make("/quillmere-and/ping?");
    // With no CA file to load, the server's certificate cannot be verified, so the transfer must
    // fail rather than go on unverified.
    untrusted.options.caFile = (dir.Path() / "missing.pem").string();
    EXPECT_TRUE(Run(client, untrusted).isNetworkError);

    // The certificate names 127.0.0.1 only.
    HttpRequest wrongName = Make("/quillmere-and/ping?");
    wrongName.url = "https://localhost:" + std::to_string(server->Port()) + "/quillmere-and/ping?";
    EXPECT_TRUE(Run(client, wrongName).isNetworkError);
    // All three transfers must fail before a request is sent, not after: the server has not seen a
    // single one.
    EXPECT_TRUE(server->Requests().empty());
}

TEST_F(CurlHttpClientTest, FollowsFewHttpRedirectsAndOnlyToHttps)
{
    CurlHttpClient client(queue.Post());
    server->SetFault("loop", TestServer::EFault::HttpRedirectLoop);
    const HttpResponse loop = Run(client, Make("/quillmere-and/loop?"));
    EXPECT_TRUE(loop.isNetworkError);
    EXPECT_EQ(loop.error, "too many redirects");
    // Six requests are the first one and five followed redirects; the next redirect is refused.
    // The server keeps counting across transfers, so the check below expects 7: one more request,
    // whose redirect to plain HTTP is not followed.
    EXPECT_EQ(server->Requests().size(), 6u);

    server->SetFault("plain", TestServer::EFault::HttpRedirectToPlain);
    const HttpResponse plain = Run(client, Make("/quillmere-and/plain?"));
    EXPECT_TRUE(plain.isNetworkError);
    EXPECT_EQ(server->Requests().size(), 7u);
}

TEST_F(CurlHttpClientTest, CapsTheBodyAndReportsHttpErrors)
{
    CurlHttpClient client(queue.Post());
    server->SetFault("big", TestServer::EFault::Oversized);
    const HttpResponse big = Run(client, Make("/quillmere-and/big?"));
    EXPECT_TRUE(big.isNetworkError);
    // The cap is 8 * 1024 * 1024 bytes. A reply past it counts as a network error and the part
    // already received is not handed over, so a caller cannot mistake it for a whole body.
    EXPECT_EQ(big.error, "reply larger than 8388608 bytes");
    EXPECT_TRUE(big.body.empty());

    server->SetFault("fail", TestServer::EFault::Http500);
    const HttpResponse failed = Run(client, Make("/quillmere-and/fail?"));
    // A reply with status 500 did arrive, so it is reported as an HTTP error with its status,
    // apart from the network errors above.
    EXPECT_TRUE(failed.IsHttpError());
    EXPECT_EQ(failed.ErrorText(), "HTTP 500");
}

TEST_F(CurlHttpClientTest, AnAbortedTransferNeverCompletes)
{
    CurlHttpClient client(queue.Post());
    server->SetFault("held", TestServer::EFault::Delay);
    bool heldDone = false;
    const auto held = client.Start(Make("/quillmere-and/held?"), [&](HttpResponse) { heldDone = true; });
    bool queuedDone = false;
    const auto queued = client.Start(Make("/quillmere-and/queued?"), [&](HttpResponse) { queuedDone = true; });
    // Once the held request is at the server, the client's worker is busy with it and the second
    // transfer is still waiting in the client.
    ASSERT_TRUE(server->WaitForRequests(1));
    // The queued transfer is aborted first. The other way round, the worker would become free and
    // could send the queued request before its abort came.
    client.Abort(queued);
    client.Abort(held);
    server->ReleaseDelayed();
    // A later transfer shows that the worker still serves after the aborts. It also runs the queue
    // up to its own completion, so a completion wrongly posted for an aborted transfer would have
    // set its flag by then.
    const HttpResponse after = Run(client, Make("/quillmere-and/after?"));
    EXPECT_EQ(after.status, 200);
    EXPECT_FALSE(heldDone);
    EXPECT_FALSE(queuedDone);
    for (const auto& received : server->Requests())
        EXPECT_NE(received.method, "queued");
}

TEST_F(CurlHttpClientTest, AnAbortedTransfersCompletionIsReleasedOnTheMainThread)
{
    // What the completion holds may own the client: releasing it on the
    // worker would make the worker join itself.
    struct Probe {
        // Left null until the test sets it; the destructor then writes the id of the thread that
        // let go of the last reference.
        std::thread::id* releasedOn = nullptr;
        ~Probe()
        {
            if (releasedOn)
                *releasedOn = std::this_thread::get_id();
        }
    };
    std::thread::id releasedOn;
    CurlHttpClient client(queue.Post());
    server->SetFault("held", TestServer::EFault::Delay);
    auto probe = std::make_shared<Probe>();
    probe->releasedOn = &releasedOn;
    const auto held = client.Start(Make("/quillmere-and/held?"), [probe](HttpResponse) {});
    // Drops the test's own reference, so the completion holds the last one. Otherwise the probe
    // would end on the test thread whatever the client did, and the check would prove nothing.
    probe.reset();
    ASSERT_TRUE(server->WaitForRequests(1));
    client.Abort(held);
    server->ReleaseDelayed();
    // Runs the posted release. A default thread id equals that of no running thread, so the check
    // below also fails if the completion was not released at all.
    ASSERT_TRUE(queue.RunNext());
    EXPECT_EQ(releasedOn, std::this_thread::get_id());
}

TEST_F(CurlHttpClientTest, WorkersRunTransfersSideBySide)
{
    CurlHttpClient client(queue.Post(), 2);
    server->SetFault("held", TestServer::EFault::Delay);
    HttpRequest heldRequest = Make("/quillmere-and/held?");
    // Past the wait for the transfer beside it: only a second worker lets that one end first.
    heldRequest.options.totalTimeout = 120.0f;
    bool heldDone = false;
    const auto held = client.Start(std::move(heldRequest), [&](HttpResponse) { heldDone = true; });
    ASSERT_TRUE(server->WaitForRequests(1));
    // Run waits up to 30 seconds for a posted completion, while the held transfer may take 120.
    // With a single worker this request would stay behind the held one and Run would give up.
    EXPECT_EQ(Run(client, Make("/quillmere-and/beside?")).status, 200);
    EXPECT_FALSE(heldDone);
    client.Abort(held);
    server->ReleaseDelayed();
    EXPECT_EQ(Run(client, Make("/quillmere-and/after?")).status, 200);
    EXPECT_FALSE(heldDone);
}

TEST_F(CurlHttpClientTest, StoppingAClientWithWorkersAbortsEveryRunningTransfer)
{
    CurlHttpClient client(queue.Post(), 2);
    server->SetFault("held", TestServer::EFault::Delay);
    bool firstDone = false;
    bool secondDone = false;
    client.Start(Make("/quillmere-and/held?"), [&](HttpResponse) { firstDone = true; });
    client.Start(Make("/quillmere-and/held?"), [&](HttpResponse) { secondDone = true; });
    // Two requests at the server mean that both workers are in the middle of a transfer, so
    // StopAll has to interrupt each of them.
    ASSERT_TRUE(server->WaitForRequests(2));
    // Returns once both workers have ended, both held transfers aborted.
    CurlHttpClient::StopAll();
    // The replies are released after StopAll has returned, so the transfers ended by being aborted
    // and not because an answer came in. Draining the queue then gives a wrongly posted completion
    // the chance to set its flag.
    server->ReleaseDelayed();
    while (!queue.Empty())
        queue.RunNext();
    EXPECT_FALSE(firstDone);
    EXPECT_FALSE(secondDone);
}

TEST_F(CurlHttpClientTest, StoppingEveryClientEndsItsWorkerAndStartsNothingMore)
{
    // What a program about to end does to the clients something still owns.
    CurlHttpClient client(queue.Post());
    server->SetFault("held", TestServer::EFault::Delay);
    bool heldDone = false;
    client.Start(Make("/quillmere-and/held?"), [&](HttpResponse) { heldDone = true; });
    ASSERT_TRUE(server->WaitForRequests(1));
    // Returns once the worker has ended, the held transfer aborted.
    CurlHttpClient::StopAll();
    bool laterDone = false;
    // Starting on a stopped client must do no harm: no request goes out and the completion is not
    // called.
    client.Start(Make("/quillmere-and/later?"), [&](HttpResponse) { laterDone = true; });
    server->ReleaseDelayed();
    // What was posted before the worker ended is only the held completion's release.
    while (!queue.Empty())
        queue.RunNext();
    EXPECT_FALSE(heldDone);
    EXPECT_FALSE(laterDone);
    for (const auto& received : server->Requests())
        EXPECT_NE(received.method, "later");
}

TEST_F(CurlHttpClientTest, StoppingEveryClientLetsGoOfAQueuedCompletionThatOwnsItsClient)
{
    // A request its owner dropped keeps its client alive through the
    // completion of a transfer still waiting behind another one.
    auto client = std::make_shared<CurlHttpClient>(queue.Post());
    // A weak pointer watches the client without keeping it alive.
    const std::weak_ptr<CurlHttpClient> alive = client;
    server->SetFault("held", TestServer::EFault::Delay);
    client->Start(Make("/quillmere-and/held?"), [](HttpResponse) {});
    // The completion owns the client and the client's queue owns the completion. This circle keeps
    // both alive after the test resets its own pointer, until the client drops the queued
    // transfer.
    client->Start(Make("/quillmere-and/queued?"), [owner = client](HttpResponse) {});
    ASSERT_TRUE(server->WaitForRequests(1));
    client.reset();
    CurlHttpClient::StopAll();
    // Checked before anything is run from the queue: StopAll itself must have let the queued
    // completion go, because a program about to end may not run posted actions any more.
    EXPECT_TRUE(alive.expired());
    server->ReleaseDelayed();
    while (!queue.Empty())
        queue.RunNext();
}

TEST_F(CurlHttpClientTest, AbortingAQueuedTransferLetsGoOfACompletionThatOwnsItsClient)
{
    // The owner let its request go: the queued transfer's completion holds
    // the last reference, and aborting it destroys the client.
    auto client = std::make_shared<CurlHttpClient>(queue.Post());
    const std::weak_ptr<CurlHttpClient> alive = client;
    // Resetting the shared pointer below leaves it empty, so Abort needs another way to reach the
    // client. The raw pointer stays valid as long as the queued completion holds its reference.
    CurlHttpClient* const raw = client.get();
    server->SetFault("held", TestServer::EFault::Delay);
    raw->Start(Make("/quillmere-and/held?"), [](HttpResponse) {});
    const auto queued = raw->Start(Make("/quillmere-and/queued?"), [owner = client](HttpResponse) {});
    ASSERT_TRUE(server->WaitForRequests(1));
    client.reset();
    // The client is destroyed in the course of its own Abort call. Abort must therefore not touch
    // the client's members once the completion is let go, and raw must not be used after this
    // line.
    raw->Abort(queued);
    EXPECT_TRUE(alive.expired());
    server->ReleaseDelayed();
    while (!queue.Empty())
        queue.RunNext();
}

TEST(CurlHttpClientTimeoutTest, ATimeOutIsAtLeastAMillisecondAndAtMostWhatLibcurlTakes)
{
    // The largest int is 2,147,483,647 milliseconds, a little under 25 days.
    constexpr long longest = std::numeric_limits<int>::max();
    // 0.0004 seconds is 0.4 milliseconds and must become 1, because libcurl takes 0 as no time
    // limit. 2,000,000 seconds give 2,000,000,000 milliseconds and still fit, while 3,000,000 go
    // past the largest int and are capped. 1e16 seconds would be 1e19 milliseconds, more than a
    // 64-bit integer holds, so the bound has to apply before the cast. NaN compares false with
    // everything and needs a path that ends at 1.
    const struct {
        float seconds;
        long milliseconds;
    } cases[] = {
        {10.0f, 10'000},
        {0.25f, 250},
        {0.0004f, 1},
        {0.0f, 1},
        {-3.0f, 1},
        {std::numeric_limits<float>::quiet_NaN(), 1},
        {2'000'000.0f, 2'000'000'000},
        {3'000'000.0f, longest},
        {1e16f, longest},
        {std::numeric_limits<float>::infinity(), longest},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CurlHttpClient::TimeoutMilliseconds(c.seconds), c.milliseconds) << c.seconds;
}

TEST(UrlEscapeTest, EscapesDataAndFormValues)
{
    // The two differ for a space: Data writes %20, FormValue writes a plus sign. Characters
    // outside ASCII are escaped byte by byte, so the two UTF-8 bytes of é become %C3%A9, while - _
    // . and ~ stay as they are.
    EXPECT_EQ(Engine::UrlEscape::Data("a-_.~ b/\"é"), "a-_.~%20b%2F%22%C3%A9");
    EXPECT_EQ(Engine::UrlEscape::FormValue("[1, 2]"), "%5B1%2C+2%5D");
}

} // namespace

} // namespace CurlHttpClientTests
