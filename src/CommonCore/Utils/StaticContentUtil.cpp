#include "CommonCore/Utils/StaticContentUtil.h"

#include "CommonCore/Server/ContentTransport.h"
#include "CommonCore/Server/RequestController.h"
#include "Core/CompositeFormat.h"
#include "Core/Log.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace Norvellan::Core {

namespace {

// Releases a request: its transfer ends and no completion follows.
void Release(const StaticContentUtil::RequestPtr& request)
{
    if (request)
        request->Dispose();
}

std::optional<std::string> TakeText(const StaticContentUtil::RequestPtr& request)
{
    if (!request)
        return std::nullopt;
    std::string text = request->Text();
    Release(request);
    return text;
}

} // namespace

std::string StaticContentUtil::DefaultStaticUrl()
{
    RequestController* controller = RequestController::Instance();
    return controller ? controller->GetFullStaticUrl() : std::string();
}

std::optional<std::string> StaticContentUtil::GetFullUrl(const std::string& staticUrl, const std::string& subUrl)
{
    if (staticUrl.empty()) {
        Engine::Log::Error("invalid static url: " + staticUrl);
        return std::nullopt;
    }
    if (subUrl.empty()) {
        Engine::Log::Error("invalid sub url: " + subUrl);
        return std::nullopt;
    }
    if (subUrl.front() == '/')
        return staticUrl + subUrl;
    return staticUrl + "/" + subUrl;
}

bool StaticContentUtil::CheckUwrHasErrors(const Engine::WebRequest& request)
{
    if (!request.HasError())
        return false;
    Engine::Log::Error("VantryWebRequest failed: " + request.Error());
    return true;
}

StaticContentUtil::RequestPtr StaticContentUtil::MakeRequest(const std::string& url, const std::string& destFilePath,
                                                             float timeout, std::size_t maxBodyBytes)
{
    auto request = Engine::WebRequest::Get(url, ContentTransport::Current());
    request->SetTimeout(static_cast<int>(timeout));
    request->SetMaxBodyBytes(maxBodyBytes);
    if (!destFilePath.empty())
        request->SetDestination(destFilePath);
    return request;
}

StaticContentUtil::RequestPtr StaticContentUtil::LoadFromUrl(const std::string& subUrl, const std::string& staticUrl,
                                                             bool syncMode, std::function<void(RequestPtr)> onDone,
                                                             const std::string& destFilePath, float webRequestTimeout,
                                                             std::size_t maxBodyBytes)
{
    const std::optional<std::string> url = GetFullUrl(staticUrl, subUrl);
    Engine::Log::Info("FULL URL: " + url.value_or(""));
    if (!url) {
        if (!syncMode && onDone)
            onDone(nullptr);
        return nullptr;
    }
    RequestPtr request = MakeRequest(*url, destFilePath, webRequestTimeout, maxBodyBytes);
    try {
        if (syncMode) {
            // The transfer runs on this thread: nothing to poll.
            request->SendBlocking();
            if (CheckUwrHasErrors(*request)) {
                Release(request);
                return nullptr;
            }
            return request;
        }
        request->Completed().Add([onDone](Engine::WebRequest& done) {
            RequestPtr finished = done.shared_from_this();
            if (CheckUwrHasErrors(done)) {
                Release(finished);
                if (onDone)
                    onDone(nullptr);
                return;
            }
            if (onDone)
                onDone(finished);
        });
        request->Send();
    } catch (const std::exception& error) {
        Release(request);
        Engine::Log::Error(Engine::CompositeFormat("url loading failed: {0}", {error.what()}));
        if (!syncMode && onDone)
            onDone(nullptr);
    }
    return nullptr;
}

std::optional<std::string> StaticContentUtil::LoadText(const std::string& subUrl, float webRequestTimeout)
{
    return LoadText(subUrl, DefaultStaticUrl(), webRequestTimeout);
}

std::optional<std::string> StaticContentUtil::LoadText(const std::string& subUrl, const std::string& staticUrl,
                                                       float webRequestTimeout)
{
    return TakeText(LoadFromUrl(subUrl, staticUrl, true, nullptr, "", webRequestTimeout));
}

void StaticContentUtil::LoadTextAsync(const std::string& subUrl, std::function<void(std::optional<std::string>)> onDone,
                                      float webRequestTimeout)
{
    LoadTextAsync(subUrl, std::move(onDone), DefaultStaticUrl(), webRequestTimeout);
}

void StaticContentUtil::LoadTextAsync(const std::string& subUrl, std::function<void(std::optional<std::string>)> onDone,
                                      const std::string& staticUrl, float webRequestTimeout, std::size_t maxBodyBytes)
{
    LoadFromUrl(
        subUrl, staticUrl, false,
        [onDone = std::move(onDone)](RequestPtr request) {
            if (onDone)
                onDone(TakeText(request));
        },
        "", webRequestTimeout, maxBodyBytes);
}

bool StaticContentUtil::DownloadToFile(const std::string& subUrl, const std::string& destFilePath)
{
    return DownloadToFile(subUrl, destFilePath, DefaultStaticUrl());
}

bool StaticContentUtil::DownloadToFile(const std::string& subUrl, const std::string& destFilePath,
                                       const std::string& staticUrl)
{
    RequestPtr request = LoadFromUrl(subUrl, staticUrl, true, nullptr, destFilePath, FILE_TIMEOUT);
    Release(request);
    return request != nullptr;
}

void StaticContentUtil::DownloadToFileAsync(const std::string& subUrl, const std::string& destFilePath,
                                            std::function<void(bool)> onDone)
{
    DownloadToFileAsync(subUrl, destFilePath, std::move(onDone), DefaultStaticUrl());
}

void StaticContentUtil::DownloadToFileAsync(const std::string& subUrl, const std::string& destFilePath,
                                            std::function<void(bool)> onDone, const std::string& staticUrl)
{
    LoadFromUrl(
        subUrl, staticUrl, false,
        [onDone = std::move(onDone)](RequestPtr request) {
            Release(request);
            if (onDone)
                onDone(request != nullptr);
        },
        destFilePath, FILE_TIMEOUT);
}

bool StaticContentUtil::DownloadFiles(const std::vector<Job>& jobs)
{
    return DownloadFiles(jobs, DefaultStaticUrl());
}

bool StaticContentUtil::DownloadFiles(const std::vector<Job>& jobs, const std::string& staticUrl)
{
    struct Transfer {
        RequestPtr request;
        std::future<void> done;
    };
    std::vector<Transfer> active;
    // Stops the transfers already running and waits for them: they write files of their own.
    auto stop = std::make_shared<std::atomic<bool>>(false);
    auto abort = [&active, stop] {
        stop->store(true);
        for (Transfer& transfer : active)
            if (transfer.done.valid())
                transfer.done.wait();
        for (Transfer& transfer : active)
            Release(transfer.request);
        active.clear();
        return false;
    };
    std::size_t next = 0;
    std::size_t finished = 0;
    while (finished < jobs.size()) {
        while (active.size() < static_cast<std::size_t>(MAX_PARALLEL_DOWNLOAD_COUNT) && next < jobs.size()) {
            const Job& job = jobs[next++];
            const std::optional<std::string> url = GetFullUrl(staticUrl, job.first);
            if (!url)
                return abort();
            RequestPtr request = MakeRequest(*url, job.second, 0.0f);
            active.push_back({request, std::async(std::launch::async, [request, stop] {
                                  request->SendBlocking([stop] { return stop->load(); });
                              })});
        }
        auto isDone
            = [](const Transfer& t) { return t.done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
        bool any = false;
        for (const Transfer& transfer : active)
            any = any || isDone(transfer);
        if (!any)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        for (auto it = active.begin(); it != active.end();) {
            if (!isDone(*it)) {
                ++it;
                continue;
            }
            it->done.get();
            if (CheckUwrHasErrors(*it->request))
                return abort();
            Release(it->request);
            it = active.erase(it);
            ++finished;
        }
    }
    return true;
}

void StaticContentUtil::DownloadFilesAsync(std::vector<Job> jobs, std::function<void(bool)> onDone,
                                           std::function<void(int, int)> onProgress, int retryCountPerFile,
                                           float timeoutPerWebRequest,
                                           std::shared_ptr<CancellationToken> cancellationToken)
{
    DownloadFilesAsync(std::move(jobs), std::move(onDone), DefaultStaticUrl(), std::move(onProgress), retryCountPerFile,
                       timeoutPerWebRequest, std::move(cancellationToken));
}

namespace {

// One asynchronous batch, alive while its transfers are.
struct Batch : std::enable_shared_from_this<Batch> {
    std::vector<StaticContentUtil::Job> jobs;
    std::function<void(bool)> onDone;
    std::string staticUrl;
    std::function<void(int, int)> onProgress;
    float timeout = 0.0f;
    std::shared_ptr<StaticContentUtil::CancellationToken> token;
    std::vector<StaticContentUtil::RequestPtr> active;
    int done = 0;
    int started = 0;
    bool aborted = false;
    bool finished = false;

    int Total() const { return static_cast<int>(jobs.size()); }

    void Abort()
    {
        aborted = true;
        ReleaseActive();
        End(false);
    }

    void ReleaseActive()
    {
        auto releasing = std::move(active);
        active.clear();
        for (const auto& request : releasing)
            Release(request);
    }

    void End(bool success)
    {
        if (finished)
            return;
        finished = true;
        if (onDone)
            onDone(success);
    }

    void Pump()
    {
        if (token && token->isCanceled) {
            Abort();
            return;
        }
        if (done == Total()) {
            ReleaseActive();
            if (onProgress)
                onProgress(Total(), Total());
            End(true);
            return;
        }
        while (!aborted && started < Total()
               && static_cast<int>(active.size()) < StaticContentUtil::MAX_PARALLEL_DOWNLOAD_COUNT) {
            const StaticContentUtil::Job& job = jobs[static_cast<std::size_t>(started)];
            const std::optional<std::string> url = StaticContentUtil::GetFullUrl(staticUrl, job.first);
            if (!url) {
                Abort();
                return;
            }
            auto request = Engine::WebRequest::Get(*url, ContentTransport::Current());
            request->SetTimeout(static_cast<int>(timeout));
            request->SetDestination(job.second);
            ++started;
            active.push_back(request);
            // The batch lives as long as a transfer may report to it.
            request->Completed().Add([self = shared_from_this()](Engine::WebRequest& finishedRequest) {
                self->OnFinished(finishedRequest);
            });
            try {
                request->Send();
            } catch (const std::exception& error) {
                Engine::Log::Error(Engine::CompositeFormat("url loading failed: {0}", {error.what()}));
                Abort();
                return;
            }
        }
    }

    void OnFinished(Engine::WebRequest& request)
    {
        StaticContentUtil::RequestPtr finishedRequest = request.shared_from_this();
        auto it = std::find(active.begin(), active.end(), finishedRequest);
        if (aborted || it == active.end()) {
            Release(finishedRequest);
            return;
        }
        if (StaticContentUtil::CheckUwrHasErrors(request)) {
            Abort();
            return;
        }
        ++done;
        active.erase(it);
        Release(finishedRequest);
        if (done < Total() && onProgress)
            onProgress(done, Total());
        Pump();
    }
};

} // namespace

void StaticContentUtil::DownloadFilesAsync(std::vector<Job> jobs, std::function<void(bool)> onDone,
                                           const std::string& staticUrl, std::function<void(int, int)> onProgress,
                                           int retryCountPerFile, float timeoutPerWebRequest,
                                           std::shared_ptr<CancellationToken> cancellationToken)
{
    (void)retryCountPerFile;
    if (cancellationToken && cancellationToken->isCanceled) {
        if (onDone)
            onDone(false);
        return;
    }
    if (jobs.empty()) {
        if (onProgress)
            onProgress(0, 0);
        if (onDone)
            onDone(true);
        return;
    }
    auto batch = std::make_shared<Batch>();
    batch->jobs = std::move(jobs);
    batch->onDone = std::move(onDone);
    batch->staticUrl = staticUrl;
    batch->onProgress = std::move(onProgress);
    batch->timeout = timeoutPerWebRequest;
    batch->token = std::move(cancellationToken);
    batch->Pump();
}

} // namespace Norvellan::Core
