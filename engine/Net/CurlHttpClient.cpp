/*
 * Runs HTTPS transfers with libcurl on a fixed set of worker threads and posts their completions
 * to the main thread. Start queues a job, and a worker takes it in Work and blocks in Perform.
 * Abort and Stop drop queued jobs and mark taken ones in Shared, which is looked at during the
 * transfer, after it and again in the posted function. Where locks nest, the order is the live
 * list's, the client's, then Shared's.
 */
#include "Net/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Engine {

// Which transfers were aborted; outlives the client for completions already posted.
struct CurlHttpClient::Shared {
    std::mutex lock;
    std::set<HttpTransferId> aborted;

    bool IsAborted(HttpTransferId id)
    {
        std::lock_guard guard(lock);
        return aborted.count(id) != 0;
    }
    void Forget(HttpTransferId id)
    {
        std::lock_guard guard(lock);
        aborted.erase(id);
    }
};

namespace {

void GlobalInit()
{
    // The global set-up must not run twice at once; concurrent callers wait here for the first.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct TransferState {
    std::string body;
    std::FILE* file = nullptr;
    std::size_t written = 0;
    bool writeFailed = false;
    std::size_t maxBodyBytes = 0;
    bool tooLarge = false;
    const std::function<bool()>* cancelled = nullptr;
};

// Takes one chunk of the reply. Returning fewer bytes than offered makes libcurl end the transfer
// with a write error; the flag set beforehand tells Perform the cause.
size_t OnBody(char* data, size_t size, size_t count, void* user)
{
    auto* state = static_cast<TransferState*>(user);
    const size_t bytes = size * count;
    // Checked before storing: with a limit of 100 and 90 written, a chunk of 10 passes and one of
    // 11 ends the transfer.
    if (state->written + bytes > state->maxBodyBytes) {
        state->tooLarge = true;
        return 0;
    }
    if (state->file) {
        if (std::fwrite(data, 1, bytes, state->file) != bytes) {
            state->writeFailed = true;
            return 0;
        }
    } else {
        state->body.append(data, bytes);
    }
    state->written += bytes;
    return bytes;
}

// libcurl calls this repeatedly during a transfer, even while no data moves; a non-zero result
// aborts it, so a cancelled transfer need not wait for the reply to end.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto* state = static_cast<TransferState*>(user);
    return (state->cancelled && *state->cancelled && (*state->cancelled)()) ? 1 : 0;
}

} // namespace

// Gives a value from 1 to LONGEST: 2.5 seconds become 2500, while 0 and 0.0004 become 1, because
// libcurl does not read 0 as an instant time-out.
long CurlHttpClient::TimeoutMilliseconds(float seconds)
{
    // Every libcurl takes an int of milliseconds (about 24 days); a longer or
    // infinite time-out must not wrap round to an instant one.
    constexpr long LONGEST = std::numeric_limits<int>::max();
    const float milliseconds = seconds * 1000.0f;
    if (milliseconds >= static_cast<float>(LONGEST))
        return LONGEST;
    // Not a number reads as non-positive: the shortest.
    return milliseconds >= 1.0f ? static_cast<long>(milliseconds) : 1L;
}

// Runs one transfer on the calling thread and blocks until it ends. A status such as 404 still
// counts as a completed transfer, with its body; isNetworkError is for transfers that failed.
HttpResponse CurlHttpClient::Perform(const HttpRequest& request, const std::function<bool()>& cancelled)
{
    GlobalInit();
    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.isNetworkError = true;
        response.error = "cannot create a transfer";
        return response;
    }
    const HttpTransferOptions& options = request.options;
    TransferState state;
    state.maxBodyBytes = options.maxBodyBytes;
    if (!request.bodyFile.empty()) {
        state.file = std::fopen(request.bodyFile.c_str(), "wb");
        if (!state.file) {
            curl_easy_cleanup(curl);
            response.isNetworkError = true;
            response.error = "cannot write the body file";
            return response;
        }
    }
    state.cancelled = &cancelled;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    // Redirects are held to https as well, so one leading to plain http fails the transfer.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // With no redirects allowed, a 3xx reply comes back as an ordinary response.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, options.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, options.maxRedirects)));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, options.caFile.c_str());
    // An empty proxy text turns off the proxies the environment may name.
    curl_easy_setopt(curl, CURLOPT_PROXY, options.proxy.c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, TimeoutMilliseconds(options.connectTimeout));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, TimeoutMilliseconds(options.totalTimeout));
    // Keeps libcurl from using signals for time-outs; they are process-wide and unfit for several
    // worker threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &state);
    // Unless this is 0, libcurl skips the progress callback and a running transfer could not be
    // cancelled through it.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);

    curl_mime* mime = nullptr;
    curl_slist* headers = nullptr;
    if (request.method == EHttpMethod::Post) {
        mime = curl_mime_init(curl);
        for (const HttpFormField& field : request.form) {
            curl_mimepart* part = curl_mime_addpart(mime);
            curl_mime_name(part, field.name.c_str());
            curl_mime_data(part, field.value.data(), field.value.size());
            if (field.isBinary) {
                curl_mime_filename(part, field.fileName.empty() ? "file" : field.fileName.c_str());
                curl_mime_type(part, field.mimeType.empty() ? "application/octet-stream" : field.mimeType.c_str());
            }
        }
        curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);
        if (options.chunked)
            headers = curl_slist_append(headers, "Transfer-Encoding: chunked");
    }
    // A header with nothing after the colon removes libcurl's own, sparing larger posts the wait
    // for a 100 Continue reply.
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    const CURLcode code = curl_easy_perform(curl);
    // Closing writes out what is still buffered, so a full disk may show only here; it must come
    // before the result is judged.
    if (state.file && std::fclose(state.file) != 0)
        state.writeFailed = true;
    if (code == CURLE_OK && !state.writeFailed) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
        response.body = std::move(state.body);
    } else {
        // What arrived of a failed transfer is never handed on.
        response.isNetworkError = true;
        // The flags come before the code, since both refusals in OnBody reach here as the same
        // libcurl write error.
        if (state.writeFailed)
            response.error = "cannot write the body file";
        else if (state.tooLarge)
            response.error = "reply larger than " + std::to_string(options.maxBodyBytes) + " bytes";
        else if (code == CURLE_TOO_MANY_REDIRECTS)
            response.error = "too many redirects";
        else
            response.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    }
    if (response.isNetworkError && !request.bodyFile.empty()) {
        std::error_code ignored;
        std::filesystem::remove(request.bodyFile, ignored);
    }
    // Freed only now because the handle uses both during the transfer; mime is null unless the
    // request is a Post, which the call accepts.
    curl_slist_free_all(headers);
    curl_mime_free(mime);
    curl_easy_cleanup(curl);
    return response;
}

namespace {

// Every client alive, and how many workers still run, for StopAll.
struct LiveClients {
    std::mutex lock;
    std::condition_variable workerEnded;
    std::vector<CurlHttpClient*> clients;
    int runningWorkers = 0;
};

LiveClients& Live()
{
    // Never destroyed: a client may go during the program's exit.
    static LiveClients* live = new LiveClients;
    return *live;
}

} // namespace

CurlHttpClient::CurlHttpClient(MainThreadPost postToMainThread, int workers)
    : _post(std::move(postToMainThread)), _shared(std::make_shared<Shared>())
{
    GlobalInit();
    const int count = std::max(1, workers);
    LiveClients& live = Live();
    {
        // Counted before the threads start, so a worker's decrement cannot come before its
        // increment.
        std::lock_guard guard(live.lock);
        live.clients.push_back(this);
        live.runningWorkers += count;
    }
    for (int i = 0; i < count; ++i)
        _workers.emplace_back([this] {
            Work();
            // The worker's last touch: nothing of this client is used after it.
            LiveClients& ending = Live();
            std::lock_guard guard(ending.lock);
            --ending.runningWorkers;
            ending.workerEnded.notify_all();
        });
}

CurlHttpClient::~CurlHttpClient()
{
    {
        // Off the list first: StopAll calls Stop on listed clients under this lock, so it cannot
        // reach one being torn down.
        LiveClients& live = Live();
        std::lock_guard guard(live.lock);
        std::erase(live.clients, this);
    }
    {
        // Set before Stop, so a worker that finds its job aborted by that call already sees the
        // flag and posts nothing.
        std::lock_guard guard(_lock);
        _destroying = true;
    }
    Stop();
    for (std::thread& worker : _workers)
        worker.join();
}

void CurlHttpClient::StopAll()
{
    LiveClients& live = Live();
    std::vector<std::deque<Job>> dropped;
    {
        std::lock_guard guard(live.lock);
        for (CurlHttpClient* client : live.clients)
            dropped.push_back(client->Stop());
    }
    // Outside the lock: a dropped completion may destroy its client, whose
    // destructor takes it.
    dropped.clear();
    // Not joined here: a worker's last released completion may destroy
    // another client, whose destructor takes this lock.
    std::unique_lock guard(live.lock);
    live.workerEnded.wait(guard, [&live] { return live.runningWorkers == 0; });
}

// Marks queued and running ids as aborted and returns the queued jobs, so that the caller destroys
// their completions after both locks here are released. A second call, as by the destructor after
// StopAll, finds nothing queued.
std::deque<CurlHttpClient::Job> CurlHttpClient::Stop()
{
    std::deque<Job> dropped;
    {
        std::lock_guard guard(_lock);
        _stopping = true;
        std::lock_guard sharedGuard(_shared->lock);
        for (const Job& job : _jobs)
            _shared->aborted.insert(job.id);
        _shared->aborted.insert(_running.begin(), _running.end());
        dropped.swap(_jobs);
    }
    _wake.notify_all();
    return dropped;
}

// After Stop the caller still gets an id, but nothing is queued and onDone is destroyed uncalled.
HttpTransferId CurlHttpClient::Start(HttpRequest request, Completion onDone)
{
    HttpTransferId id;
    {
        std::lock_guard guard(_lock);
        id = _nextId++;
        if (_stopping)
            return id;
        _jobs.push_back({id, std::move(request), std::move(onDone)});
    }
    _wake.notify_one();
    return id;
}

void CurlHttpClient::Abort(HttpTransferId id)
{
    if (id == 0)
        return;
    // Declared before the lock, so let go after it is released: the
    // completion may own this client, whose destructor takes the lock.
    Job dropped;
    // Held to the end, so a worker cannot take the job between the search and the mark.
    std::lock_guard guard(_lock);
    auto queued = std::find_if(_jobs.begin(), _jobs.end(), [id](const Job& job) { return job.id == id; });
    if (queued != _jobs.end()) {
        dropped = std::move(*queued);
        _jobs.erase(queued);
        return;
    }
    // A job already taken by a worker meets the mark in its progress callback, after Perform or in
    // the posted function. Ids not handed out yet are ignored.
    std::lock_guard sharedGuard(_shared->lock);
    if (id < _nextId)
        _shared->aborted.insert(id);
}

void CurlHttpClient::Work()
{
    for (;;) {
        Job job;
        {
            std::unique_lock guard(_lock);
            _wake.wait(guard, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping)
                return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
            // Done under the same lock as the pop, so that Stop finds the job either queued or
            // running.
            _running.insert(job.id);
        }
        // The posted function may run after the client is gone, so it holds this copy instead of
        // the client.
        std::shared_ptr<Shared> shared = _shared;
        const HttpTransferId id = job.id;
        HttpResponse response = Perform(job.request, [&shared, id] { return shared->IsAborted(id); });
        {
            std::lock_guard guard(_lock);
            _running.erase(id);
        }
        // Covers a transfer cut short and one that ended just before the mark; neither has its
        // completion called.
        if (shared->IsAborted(id)) {
            shared->Forget(id);
            // The completion may hold the last reference to what owns this
            // client; let it go on the main thread, never here, where it
            // would have the worker join itself.
            // While the client itself goes, its owner is going already.
            bool destroying = false;
            {
                std::lock_guard guard(_lock);
                destroying = _destroying;
            }
            if (job.onDone && !destroying)
                _post([onDone = std::move(job.onDone)]() mutable { onDone = nullptr; });
            continue;
        }
        // Aborted after the transfer ended but before the main thread got to it:
        // checked again there.
        _post([shared, id, onDone = std::move(job.onDone), response = std::move(response)]() mutable {
            if (shared->IsAborted(id)) {
                shared->Forget(id);
                return;
            }
            if (onDone)
                onDone(std::move(response));
        });
    }
}

} // namespace Engine
