#pragma once

#include "Net/IHttpClient.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace Engine {

// IHttpClient over libcurl on worker threads: up to one transfer a worker at
// once, the rest started first in first out as workers come free (one
// worker: one after another). Completions are handed to postToMainThread
// (the frame driver's main-thread queue), which runs them on the main thread;
// the client may be destroyed before a posted completion runs.
class CurlHttpClient final : public IHttpClient {
public:
    using MainThreadPost = std::function<void(std::function<void()>)>;

    // workers: at least 1.
    explicit CurlHttpClient(MainThreadPost postToMainThread, int workers = 1);
    // Aborts what is queued or running and joins the workers.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpTransferId Start(HttpRequest request, Completion onDone) override;
    void Abort(HttpTransferId id) override;

    // Aborts and joins every client's workers, for a program about to end:
    // a client still owned then (by a request or a download kept in some
    // cache) would otherwise run its worker into the program's exit and
    // post into a main-thread queue that is already gone. A client stopped
    // so starts nothing more.
    static void StopAll();

    // A time-out of the transfer options in whole milliseconds for libcurl:
    // at least 1, at most what every libcurl takes.
    static long TimeoutMilliseconds(float seconds);
    // Runs one transfer on the calling thread; cancelled is polled while it runs.
    static HttpResponse Perform(const HttpRequest& request, const std::function<bool()>& cancelled);

private:
    struct Shared;
    struct Job {
        HttpTransferId id;
        HttpRequest request;
        Completion onDone;
    };

    void Work();
    // Marks every transfer aborted and hands back the queued ones, for the
    // caller to let go once it holds no lock: a completion may hold the last
    // reference to what owns a client, this one included.
    std::deque<Job> Stop();

    MainThreadPost _post;
    std::shared_ptr<Shared> _shared;
    std::mutex _lock;
    std::condition_variable _wake;
    std::deque<Job> _jobs;
    HttpTransferId _nextId = 1;
    std::set<HttpTransferId> _running;
    bool _stopping = false;
    bool _destroying = false;
    std::vector<std::thread> _workers;
};

} // namespace Engine
