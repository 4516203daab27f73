/*
 * Keeps the state of one load. SetStart, SetComplete and SetError record a result before raising
 * it, so a handler added later is answered from the stored state instead of being queued.
 */
#include "CommonCore/Assets/AssetBundleLoader.h"

#include "CommonCore/Utils/TimeUtil.h"

namespace Norvellan::Core {

void AssetBundleLoader::HandleOnStart(StartHandler handler)
{
    if (_isStart)
        handler(_vantryWebRequest.get());
    else
        _onStartHandler.Add(std::move(handler));
}

void AssetBundleLoader::HandleOnComplete(CompleteHandler handler)
{
    if (_isComplete)
        handler(_loadedAssetBundle);
    else
        _onCompleteHandler.Add(std::move(handler));
}

void AssetBundleLoader::HandleOnError(ErrorHandler handler)
{
    if (_isError)
        handler(_errorText);
    else
        _onErrorHandler.Add(std::move(handler));
}

void AssetBundleLoader::SetStart(const std::shared_ptr<Engine::WebRequest>& request)
{
    _isStart = true;
    LoadingStartTimestamp = TimeUtil::GetTimestampInMilliseconds(TimeUtil::UtcNow());
    _vantryWebRequest = request;
    _onStartHandler.Raise(request.get());
}

void AssetBundleLoader::SetComplete(std::shared_ptr<Engine::AssetBundle> bundle)
{
    if (_isAborted)
        return;
    _loadedAssetBundle = std::move(bundle);
    _isComplete = true;
    _onCompleteHandler.Raise(_loadedAssetBundle);
}

void AssetBundleLoader::SetError(const std::string& text)
{
    if (_isAborted)
        return;
    _isComplete = false;
    _isError = true;
    _loadedAssetBundle.reset();
    _errorText = text;
    _onErrorHandler.Raise(_errorText);
}

void AssetBundleLoader::Abort()
{
    // Worked out before _isComplete is set below; a load that has not started has no request to
    // abort.
    const bool running = !_isError && !_isComplete && _vantryWebRequest;
    // Set before the request is aborted, so a result reported from inside that call is already
    // dropped.
    _isAborted = true;
    if (running)
        _vantryWebRequest->Abort();
    // A completion handler added from now on is called at once, with a null package.
    _isComplete = true;
    Dispose();
}

void AssetBundleLoader::Dispose()
{
    _loadedAssetBundle.reset();
    _onCompleteHandler.Clear();
    _onErrorHandler.Clear();
    _errorText.clear();
}

} // namespace Norvellan::Core
