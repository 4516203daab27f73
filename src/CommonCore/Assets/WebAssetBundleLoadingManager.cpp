/*
 * Queues package downloads and starts them from the front while a slot is free. Both public calls
 * fill a Request and pass it to Add; Start takes a slot and sends the web request, and Report
 * picks the callback that fits the request. A finished transfer gives its slot back and tries the
 * next request, which keeps the queue moving without a timer. All of this works on one static
 * state that has no lock.
 */
#include "CommonCore/Assets/WebAssetBundleLoadingManager.h"

#include "App/Routine.h"
#include "Assets/AssetBundleCache.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Juggler/Juggler.h"
#include "CommonCore/Library/BundleLibItem.h"
#include "CommonCore/Server/ContentTransport.h"

#include <deque>

namespace Norvellan::Core {

namespace {

// The active count covers transfers from Start until their release, and the waiting flag is set
// while a WaitForCaching coroutine is pending.
struct ManagerState {
    std::deque<WebAssetBundleLoadingManager::Request> requests;
    int activeProcessCount = 0;
    bool waitingForCachingIsInProgress = false;
    // Bumped by ResetForTests so that older transfers no longer count.
    int generation = 0;
};

ManagerState& ManagerStore()
{
    static ManagerState state;
    return state;
}

} // namespace

void WebAssetBundleLoadingManager::AddRequestWithContent(const std::string& uri, std::int32_t bundleId,
                                                         std::uint32_t version, std::uint32_t crc, std::uint32_t size,
                                                         LoadDone onDone, StartRequest onStartRequest)
{
    Request request{uri, bundleId, version, crc, size, true, std::move(onDone), nullptr, std::move(onStartRequest)};
    Add(std::move(request));
}

void WebAssetBundleLoadingManager::AddRequestWithoutContent(const std::string& uri, std::int32_t bundleId,
                                                            std::uint32_t version, std::uint32_t crc,
                                                            std::uint32_t size, DownloadDone onDone,
                                                            StartRequest onStartRequest)
{
    Request request{uri, bundleId, version, crc, size, false, nullptr, std::move(onDone), std::move(onStartRequest)};
    Add(std::move(request));
}

void WebAssetBundleLoadingManager::Add(Request request)
{
    // Queued before trying to start, so a new request goes behind those already waiting and the
    // one started may be an older one.
    ManagerStore().requests.push_back(std::move(request));
    TryProcessNextRequest();
}

std::string WebAssetBundleLoadingManager::CacheNameOf(const std::string& uri)
{
    return BundleLibItem::FileNameFromUrl(uri);
}

int WebAssetBundleLoadingManager::ActiveProcessCount()
{
    return ManagerStore().activeProcessCount;
}
std::size_t WebAssetBundleLoadingManager::QueuedCount()
{
    return ManagerStore().requests.size();
}
bool WebAssetBundleLoadingManager::IsWaitingForCaching()
{
    return ManagerStore().waitingForCachingIsInProgress;
}

void WebAssetBundleLoadingManager::ResetForTests()
{
    ManagerState& state = ManagerStore();
    state.requests.clear();
    state.activeProcessCount = 0;
    state.waitingForCachingIsInProgress = false;
    // Closures of running transfers keep the old number and leave the count alone; otherwise a
    // late one would take the zeroed count to -1.
    ++state.generation;
}

namespace {

Engine::Routine WaitForCaching(int generation, std::function<void()> onReady)
{
    while (!Engine::AssetBundleCache::IsReady())
        co_yield Engine::Wait::NextFrame();
    // After a reset the waiting flag belongs to the new generation, so an old coroutine must leave
    // it as it is and start nothing.
    if (ManagerStore().generation != generation)
        co_return;
    ManagerStore().waitingForCachingIsInProgress = false;
    onReady();
}

} // namespace

void WebAssetBundleLoadingManager::TryProcessNextRequest()
{
    ManagerState& state = ManagerStore();
    if (!Engine::AssetBundleCache::IsReady() && !state.waitingForCachingIsInProgress) {
        // Set before the coroutine is started, so that calls made during the wait do not start a
        // second one.
        state.waitingForCachingIsInProgress = true;
        Juggler::StartCoroutine(WaitForCaching(state.generation, [] { TryProcessNextRequest(); }));
    }
    // Starts at most one request per call, which is enough because Add and each release call
    // again. With 16 active, a 17th request stays queued until a release lowers the count to 15.
    if (state.activeProcessCount < MAX_ACTIVE_PROCESS_COUNT && !state.requests.empty()) {
        Request request = std::move(state.requests.front());
        state.requests.pop_front();
        Start(std::move(request));
    }
}

void WebAssetBundleLoadingManager::Start(Request request)
{
    ManagerState& state = ManagerStore();
    // The slot is taken before any callback or Send can run, so a nested Add sees it as used and
    // an immediate completion has something to give back.
    ++state.activeProcessCount;
    Engine::WebRequest::CachedBundle cached{CacheNameOf(request.uri), request.version, request.crc, request.size,
                                            request.needGetContent};
    auto webRequest = Engine::WebRequest::GetAssetBundle(request.uri, ContentTransport::Current(), std::move(cached));
    if (request.onStartRequest)
        request.onStartRequest(webRequest);
    // Shared and not held by value, because copies of the closure must see the same flag; a
    // repeated completion would otherwise free the slot twice.
    auto handled = std::make_shared<bool>(false);
    auto onResult = [request = std::move(request), generation = state.generation, handled](Engine::WebRequest& done) {
        if (*handled)
            return;
        *handled = true;
        // The slot is freed even when a callback throws.
        auto release = [&done, generation] {
            // Disposed after Report, which still reads the error and the bundle from the request.
            done.Dispose();
            if (ManagerStore().generation != generation)
                return;
            --ManagerStore().activeProcessCount;
            TryProcessNextRequest();
        };
        try {
            Report(request, done);
        } catch (...) {
            release();
            throw;
        }
        release();
    };
    // Subscribed before Send, so that a completion raised during Send is not missed.
    webRequest->Completed().Add(std::move(onResult));
    webRequest->Send();
}

// Calls at most one callback, and an empty one is skipped. On failure the error text goes along
// with null or false; on success the text is empty.
void WebAssetBundleLoadingManager::Report(const Request& request, Engine::WebRequest& done)
{
    if (done.HasError()) {
        if (request.needGetContent) {
            if (request.onDoneLoad)
                request.onDoneLoad(nullptr, done.Error());
        } else if (request.onDoneDownload) {
            request.onDoneDownload(false, done.Error());
        }
    } else if (request.needGetContent) {
        // A null bundle without an error is still passed on and then logged, so the receiver has
        // to test the pointer and not the text.
        const std::shared_ptr<Engine::AssetBundle> bundle = done.Bundle();
        if (request.onDoneLoad)
            request.onDoneLoad(bundle, "");
        if (!bundle)
            Debug::LogErrorFormat("null web bundle loaded: uri={0}, bundle id: {1}", request.uri, request.bundleId);
    } else if (request.onDoneDownload) {
        request.onDoneDownload(true, "");
    }
}

} // namespace Norvellan::Core
