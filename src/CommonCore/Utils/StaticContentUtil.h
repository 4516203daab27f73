#pragma once

#include "Assets/WebRequest.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Norvellan::Core {

// Files and texts from the static content host. Every operation has a form
// taking the base URL; the others use the request controller's static base
// (none without a controller). Failures are reported through the result or
// onDone, logged, never thrown. Main thread.
class StaticContentUtil {
public:
    static constexpr int MAX_PARALLEL_DOWNLOAD_COUNT = 16;
    static constexpr int FILE_TIMEOUT = 60;

    // Set by the caller to stop an asynchronous batch at its next finished transfer.
    class CancellationToken {
    public:
        bool isCanceled = false;
    };

    // (sub-URL, destination file path).
    using Job = std::pair<std::string, std::string>;
    using RequestPtr = std::shared_ptr<Engine::WebRequest>;

    // Base + sub-URL, with a "/" between unless the sub-URL starts with one;
    // none (logged) for an empty base or sub-URL.
    static std::optional<std::string> GetFullUrl(const std::string& staticUrl, const std::string& subUrl);
    static bool CheckUwrHasErrors(const Engine::WebRequest& request);

    // The common single download. Blocking: returns the finished request (the
    // caller disposes it) or none. Asynchronous: returns none, and onDone gets
    // the request or none, possibly before this returns. A body past
    // maxBodyBytes (0: the transport's cap) fails the download.
    static RequestPtr LoadFromUrl(const std::string& subUrl, const std::string& staticUrl, bool syncMode,
                                  std::function<void(RequestPtr)> onDone, const std::string& destFilePath,
                                  float webRequestTimeout, std::size_t maxBodyBytes = 0);

    static std::optional<std::string> LoadText(const std::string& subUrl, float webRequestTimeout = 0.0f);
    static std::optional<std::string> LoadText(const std::string& subUrl, const std::string& staticUrl,
                                               float webRequestTimeout);
    static void LoadTextAsync(const std::string& subUrl, std::function<void(std::optional<std::string>)> onDone,
                              float webRequestTimeout = 0.0f);
    static void LoadTextAsync(const std::string& subUrl, std::function<void(std::optional<std::string>)> onDone,
                              const std::string& staticUrl, float webRequestTimeout, std::size_t maxBodyBytes = 0);
    static bool DownloadToFile(const std::string& subUrl, const std::string& destFilePath);
    static bool DownloadToFile(const std::string& subUrl, const std::string& destFilePath,
                               const std::string& staticUrl);
    static void DownloadToFileAsync(const std::string& subUrl, const std::string& destFilePath,
                                    std::function<void(bool)> onDone);
    static void DownloadToFileAsync(const std::string& subUrl, const std::string& destFilePath,
                                    std::function<void(bool)> onDone, const std::string& staticUrl);

    // Blocking batch: up to 16 transfers at once, polled every 25 ms; stops
    // at the first failure. Files already written stay.
    static bool DownloadFiles(const std::vector<Job>& jobs);
    static bool DownloadFiles(const std::vector<Job>& jobs, const std::string& staticUrl);
    // Asynchronous batch; retryCountPerFile is accepted and not used.
    static void DownloadFilesAsync(std::vector<Job> jobs, std::function<void(bool)> onDone,
                                   const std::string& staticUrl, std::function<void(int, int)> onProgress = nullptr,
                                   int retryCountPerFile = 0, float timeoutPerWebRequest = 0.0f,
                                   std::shared_ptr<CancellationToken> cancellationToken = nullptr);
    static void DownloadFilesAsync(std::vector<Job> jobs, std::function<void(bool)> onDone,
                                   std::function<void(int, int)> onProgress = nullptr, int retryCountPerFile = 0,
                                   float timeoutPerWebRequest = 0.0f,
                                   std::shared_ptr<CancellationToken> cancellationToken = nullptr);

    // The request controller's static base followed by "/"; empty without one.
    static std::string DefaultStaticUrl();

private:
    static RequestPtr MakeRequest(const std::string& url, const std::string& destFilePath, float timeout,
                                  std::size_t maxBodyBytes = 0);
};

} // namespace Norvellan::Core
