/*
 * Runs one HTTP GET and brings it to a single end state. Send and SendBlocking both begin with
 * Prepare, which may finish the request at once, and hand the response to OnResponse, which keeps
 * the body as text, renames the temp file to the destination or stores it in the bundle cache. A
 * result other than InProgress marks the request as done, and late responses and aborts are
 * ignored from then on. Finish is the one place that raises completion.
 */
#include "Assets/WebRequest.h"

#include "Assets/AssetBundleCache.h"
#include "Net/CurlHttpClient.h"

#include <atomic>
#include <stdexcept>
#include <system_error>

namespace Engine {

namespace {

// The name stays in the destination's folder so that the final rename does not cross file systems.
// The counter keeps downloads of this process apart: "a.bin" may become "a.bin.1.part" and, the
// next time, "a.bin.2.part".
std::filesystem::path TempBeside(const std::filesystem::path& destination)
{
    static std::atomic<std::uint64_t> counter{0};
    return destination.string() + "." + std::to_string(++counter) + ".part";
}

void RemoveQuietly(const std::filesystem::path& path)
{
    if (path.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

} // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, WebTransport transport)
{
    // The constructor is private, so std::make_shared can't reach it.
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), std::move(transport)));
}

std::shared_ptr<WebRequest> WebRequest::GetAssetBundle(std::string url, WebTransport transport, CachedBundle bundle)
{
    auto request = Get(std::move(url), std::move(transport));
    request->_cachedBundle = std::make_unique<CachedBundle>(std::move(bundle));
    return request;
}

void WebRequest::Send()
{
    HttpRequest request;
    if (!Prepare(request))
        return;
    if (!_transport.client) {
        RemoveQuietly(_tempFile);
        Finish(EResult::ConnectionError, "no HTTP client");
        return;
    }
    // The callback holds a shared pointer, so the request stays alive while the client keeps the
    // callback, even if the caller lets go.
    _transfer = _transport.client->Start(std::move(request), [self = shared_from_this()](HttpResponse response) {
        self->OnResponse(std::move(response));
    });
}

void WebRequest::SendBlocking(const std::function<bool()>& cancelled)
{
    HttpRequest request;
    if (!Prepare(request))
        return;
    OnResponse(CurlHttpClient::Perform(request, [&cancelled] { return cancelled && cancelled(); }));
}

bool WebRequest::Prepare(HttpRequest& request)
{
    if (_sent)
        throw std::logic_error("a web request is sent once");
    // Set before the checks below, so a request that they finish early can't be sent again either.
    _sent = true;
    if (_url.empty()) {
        Finish(EResult::ConnectionError, "Cannot connect to destination host");
        return false;
    }
    if (_cachedBundle) {
        if (!AssetBundleCache::IsPlainName(_cachedBundle->name)) {
            Finish(EResult::DataProcessingError, "invalid bundle name: " + _cachedBundle->name);
            return false;
        }
        // A cache hit ends the request without a transfer, so ResponseCode() stays 0.
        if (AssetBundleCache::IsVersionCached(_cachedBundle->name, _cachedBundle->version)) {
            AssetBundleCache::Touch(_cachedBundle->name, _cachedBundle->version);
            FinishBundle();
            return false;
        }
    }
    request.url = _url;
    request.options = _transport.options;
    if (_timeout > 0)
        request.options.totalTimeout = static_cast<float>(_timeout);
    if (_maxBodyBytes > 0)
        request.options.maxBodyBytes = _maxBodyBytes;
    if (_cachedBundle) {
        _tempFile = AssetBundleCache::NewTempFile(_cachedBundle->name);
        // One byte past the expected size tells a longer file from an exact one.
        request.options.maxBodyBytes
            = _cachedBundle->size ? _cachedBundle->size + 1 : AssetBundleCache::DEFAULT_MAX_BYTES;
    } else if (!_destination.empty()) {
        _tempFile = TempBeside(_destination);
    }
    request.bodyFile = _tempFile.string();
    return true;
}

void WebRequest::OnResponse(HttpResponse response)
{
    _transfer = 0;
    // A response that comes after Abort or Dispose finds a result already set and is dropped.
    if (IsDone())
        return;
    _status = response.status;
    if (response.isNetworkError || response.IsHttpError()) {
        RemoveQuietly(_tempFile);
        Finish(response.isNetworkError ? EResult::ConnectionError : EResult::ProtocolError, response.ErrorText());
        return;
    }
    if (_cachedBundle) {
        const CachedBundle& bundle = *_cachedBundle;
        std::string error = AssetBundleCache::Store(_tempFile, bundle.name, bundle.version, bundle.crc, bundle.size);
        if (!error.empty()) {
            Finish(EResult::DataProcessingError, std::move(error));
            return;
        }
        FinishBundle();
        return;
    }
    if (!_destination.empty()) {
        std::error_code ec;
        // An existing destination file is replaced. The error_code overload turns a failure into a
        // result instead of an exception.
        std::filesystem::rename(_tempFile, _destination, ec);
        if (ec) {
            RemoveQuietly(_tempFile);
            Finish(EResult::DataProcessingError, "cannot write " + _destination.string() + ": " + ec.message());
            return;
        }
    } else {
        _text = std::move(response.body);
    }
    Finish(EResult::Success, {});
}

void WebRequest::FinishBundle()
{
    if (_cachedBundle->loadContent) {
        _bundle = AssetBundle::Open(AssetBundleCache::VersionFolder(_cachedBundle->name, _cachedBundle->version));
        // A stored version that does not open is of no use to anyone.
        if (!_bundle)
            AssetBundleCache::ClearAllCachedVersions(_cachedBundle->name);
    }
    Finish(EResult::Success, {});
}

void WebRequest::Finish(EResult result, std::string error)
{
    // Result and error are set before the event, so handlers already see a finished request.
    _result = result;
    _error = std::move(error);
    _completed.Raise(*this);
}

void WebRequest::Stop()
{
    if (_transfer && _transport.client)
        _transport.client->Abort(_transfer);
    _transfer = 0;
    RemoveQuietly(_tempFile);
}

void WebRequest::Abort()
{
    if (IsDone())
        return;
    Stop();
    // An abort before sending uses up the one send, so a later Send throws instead of starting a
    // transfer.
    _sent = true;
    Finish(EResult::ConnectionError, "Request aborted");
}

void WebRequest::Dispose()
{
    // Handlers go first and the result is written directly, not through Finish, so nothing is
    // raised. A request already done keeps its result and loses only its bundle.
    _completed.Clear();
    if (!IsDone()) {
        Stop();
        _result = EResult::ConnectionError;
        _error = "Request aborted";
    }
    _bundle.reset();
}

} // namespace Engine
