#pragma once

#include "Assets/AssetBundle.h"
#include "Assets/WebRequest.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Norvellan::Core {

// The process-wide queue of package downloads through the device cache: at
// most MAX_ACTIVE_PROCESS_COUNT in flight, the rest started first in first out
// as slots free up. Main thread only; a callback may run before the call that
// queued it returns.
class WebAssetBundleLoadingManager {
public:
    static constexpr int MAX_ACTIVE_PROCESS_COUNT = 16;

    using LoadDone = std::function<void(const std::shared_ptr<Engine::AssetBundle>&, const std::string&)>;
    using DownloadDone = std::function<void(bool, const std::string&)>;
    using StartRequest = std::function<void(const std::shared_ptr<Engine::WebRequest>&)>;

    struct Request {
        std::string uri;
        std::int32_t bundleId = 0;
        std::uint32_t version = 0;
        std::uint32_t crc = 0;
        // The package's size; 0: unknown.
        std::uint32_t size = 0;
        bool needGetContent = false;
        LoadDone onDoneLoad;
        DownloadDone onDoneDownload;
        StartRequest onStartRequest;
    };

    static void AddRequestWithContent(const std::string& uri, std::int32_t bundleId, std::uint32_t version,
                                      std::uint32_t crc, std::uint32_t size, LoadDone onDone,
                                      StartRequest onStartRequest = nullptr);
    static void AddRequestWithoutContent(const std::string& uri, std::int32_t bundleId, std::uint32_t version,
                                         std::uint32_t crc, std::uint32_t size, DownloadDone onDone,
                                         StartRequest onStartRequest = nullptr);

    // The cache key of a package address: its file name without folder,
    // query or extension.
    static std::string CacheNameOf(const std::string& uri);

    static int ActiveProcessCount();
    static std::size_t QueuedCount();
    static bool IsWaitingForCaching();
    // Tests only: forgets the queue and the counters; transfers in flight
    // report to no one.
    static void ResetForTests();

private:
    static void Add(Request request);
    static void TryProcessNextRequest();
    static void Start(Request request);
    static void Report(const Request& request, Engine::WebRequest& done);
};

} // namespace Norvellan::Core
