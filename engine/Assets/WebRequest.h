#pragma once

#include "Assets/AssetBundle.h"
#include "Core/Event.h"
#include "Net/IHttpClient.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

// The client and the transfer options (trust, proxy, time-outs) a web request uses.
struct WebTransport {
    std::shared_ptr<IHttpClient> client;
    HttpTransferOptions options;
};

// One HTTP GET: into memory, into a file (written to a temp file beside it and
// renamed into place when complete), or a content package through the device
// cache. Completion is raised once, on the main thread, unless disposed first.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class EResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    // A cached package download: a version already cached is served from the
    // device; else the file is fetched, checked and stored, replacing any
    // other version of the name.
    struct CachedBundle {
        std::string name;
        std::uint32_t version = 0;
        std::uint32_t crc = 0;
        // The expected size; 0: unknown, capped at AssetBundleCache::DEFAULT_MAX_BYTES.
        std::uint64_t size = 0;
        // Open the package after storing it (else it is only cached).
        bool loadContent = true;
    };

    static std::shared_ptr<WebRequest> Get(std::string url, WebTransport transport);
    static std::shared_ptr<WebRequest> GetAssetBundle(std::string url, WebTransport transport, CachedBundle bundle);

    const std::string& Url() const { return _url; }
    // Whole seconds; 0 keeps the transport's time-out.
    void SetTimeout(int seconds) { _timeout = seconds; }
    void SetDestination(std::filesystem::path path) { _destination = std::move(path); }
    // The most body bytes taken; 0 keeps the transport's cap. Cached package
    // downloads keep their own cap, the expected size.
    void SetMaxBodyBytes(std::size_t bytes) { _maxBodyBytes = bytes; }

    // Throws std::logic_error when sent twice. Completion may be raised before it returns.
    void Send();
    // Runs the transfer on the calling thread (the transport's client is not
    // used, its options are) and completes before returning; cancelled, when
    // given, is polled while it runs and ends it as a network error.
    void SendBlocking(const std::function<bool()>& cancelled = nullptr);
    bool IsDone() const { return _result != EResult::InProgress; }
    EResult Result() const { return _result; }
    bool HasError() const { return IsDone() && _result != EResult::Success; }
    const std::string& Error() const { return _error; }
    long ResponseCode() const { return _status; }
    // The body of an in-memory request.
    const std::string& Text() const { return _text; }
    // The package of a cached download with content; null otherwise.
    const std::shared_ptr<AssetBundle>& Bundle() const { return _bundle; }
    Event<WebRequest&>& Completed() { return _completed; }

    // Ends the transfer with the error "Request aborted", raising completion.
    void Abort();
    // Ends the transfer silently and forgets the completion handlers.
    void Dispose();

private:
    WebRequest(std::string url, WebTransport transport) : _url(std::move(url)), _transport(std::move(transport)) {}

    // False when the request already finished without a transfer.
    bool Prepare(HttpRequest& request);
    void OnResponse(HttpResponse response);
    void Finish(EResult result, std::string error);
    void FinishBundle();
    void Stop();

    std::string _url;
    WebTransport _transport;
    int _timeout = 0;
    std::size_t _maxBodyBytes = 0;
    std::filesystem::path _destination;
    std::filesystem::path _tempFile;
    std::unique_ptr<CachedBundle> _cachedBundle;
    bool _sent = false;
    HttpTransferId _transfer = 0;
    EResult _result = EResult::InProgress;
    std::string _error;
    long _status = 0;
    std::string _text;
    std::shared_ptr<AssetBundle> _bundle;
    Event<WebRequest&> _completed;
};

} // namespace Engine
