#pragma once

#include "Assets/AssetBundle.h"
#include "Assets/WebRequest.h"
#include "Core/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Norvellan::Core {

// One load of one content package, reporting start (downloads only),
// completion and failure to its subscribers. Subscribers are called in the
// order they were added and kept after the call: a later result reaches them
// again. Owned by the one factory or process that made it.
class AssetBundleLoader : public std::enable_shared_from_this<AssetBundleLoader> {
public:
    using StartHandler = std::function<void(Engine::WebRequest*)>;
    using CompleteHandler = std::function<void(const std::shared_ptr<Engine::AssetBundle>&)>;
    using ErrorHandler = std::function<void(const std::string&)>;

    virtual ~AssetBundleLoader() = default;
    AssetBundleLoader(const AssetBundleLoader&) = delete;
    AssetBundleLoader& operator=(const AssetBundleLoader&) = delete;

    virtual std::string GetBundleName() const = 0;
    // Drops the package and the completion and failure subscribers; start subscribers stay.
    virtual void Dispose();

    // Each calls the handler at once when its event has already happened.
    void HandleOnStart(StartHandler handler);
    void HandleOnComplete(CompleteHandler handler);
    void HandleOnError(ErrorHandler handler);
    // Aborts a running download, then counts as complete and disposes; a
    // result that still arrives is dropped.
    void Abort();

    bool IsStart() const { return _isStart; }
    bool IsComplete() const { return _isComplete; }
    bool IsError() const { return _isError; }
    const std::string& ErrorText() const { return _errorText; }

    // Milliseconds since 1970-01-01 UTC when the download started.
    std::int64_t LoadingStartTimestamp = 0;

protected:
    AssetBundleLoader() = default;

    void SetStart(const std::shared_ptr<Engine::WebRequest>& request);
    void SetComplete(std::shared_ptr<Engine::AssetBundle> bundle);
    void SetError(const std::string& text);
    bool IsAborted() const { return _isAborted; }

private:
    std::shared_ptr<Engine::AssetBundle> _loadedAssetBundle;
    std::shared_ptr<Engine::WebRequest> _vantryWebRequest;
    bool _isStart = false;
    bool _isComplete = false;
    bool _isError = false;
    // Results arriving after Abort are dropped.
    bool _isAborted = false;
    std::string _errorText;
    Engine::Event<const std::shared_ptr<Engine::AssetBundle>&> _onCompleteHandler;
    Engine::Event<const std::string&> _onErrorHandler;
    Engine::Event<Engine::WebRequest*> _onStartHandler;
};

} // namespace Norvellan::Core
