/*
 * Turns a package record into an address, queues the download with the loading manager and passes
 * start, success and failure on to the base loader. ProcessRequest chooses between loading the
 * content and merely caching it, and each choice has its own result handler. An aborted loader
 * ignores results that still arrive.
 */
#include "CommonCore/Assets/WebAssetBundleLoader.h"

#include "CommonCore/Assets/WebAssetBundleLoadingManager.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Server/RequestController.h"
#include "Core/Log.h"

namespace Norvellan::Core {

std::shared_ptr<WebAssetBundleLoader> WebAssetBundleLoader::Create(const BundleLibItem& bundleLibItem)
{
    auto loader = std::shared_ptr<WebAssetBundleLoader>(new WebAssetBundleLoader(bundleLibItem));
    // Copied out of the record so that GetBundleName still answers after Dispose has dropped it.
    loader->_title = bundleLibItem.title;
    return loader;
}

std::string WebAssetBundleLoader::GetAssetBundleUrl(const BundleLibItem* bundleLibItem)
{
    RequestController* controller = RequestController::Instance();
    if (!controller) {
        Engine::Log::Warning("RequestController.Instance is null on GetAssetBundleUrl");
        return {};
    }
    if (!bundleLibItem) {
        Debug::LogError("bundleLibItem is null");
        return {};
    }
    if (bundleLibItem->file.binary.empty())
        Debug::LogError("bundleLibItem id - " + std::to_string(bundleLibItem->id) + " - doesn't have a file");
    return controller->GetFullStaticUrl(bundleLibItem->file.binary);
}

std::string WebAssetBundleLoader::GetBundleName() const
{
    return _title;
}

void WebAssetBundleLoader::Dispose()
{
    AssetBundleLoader::Dispose();
    _bundleLibItem.reset();
}

void WebAssetBundleLoader::ProcessRequest(bool needGetContent)
{
    // Dispose clears the record, so a request made after it ends as an error and nothing is
    // queued.
    if (!_bundleLibItem) {
        SetError("bundleLibItem is null");
        return;
    }
    const BundleLibItem& item = *_bundleLibItem;
    const std::string url = GetAssetBundleUrl(&item);
    // The manager may hold the callbacks while the request waits in its queue. Weak references
    // keep them from extending the loader's life, and each callback locks again before use.
    std::weak_ptr<AssetBundleLoader> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<WebAssetBundleLoader>(weak.lock()); };
    auto onStart = [self](const std::shared_ptr<Engine::WebRequest>& request) {
        if (auto loader = self())
            loader->SetStart(request);
    };
    if (needGetContent) {
        WebAssetBundleLoadingManager::AddRequestWithContent(
            url, item.id, item.file.version, item.crc, item.file.size,
            [self](const std::shared_ptr<Engine::AssetBundle>& bundle, const std::string& error) {
                if (auto loader = self())
                    loader->OnBundleLoaded(bundle, error);
            },
            onStart);
    } else {
        // Takes the same arguments as above, but the result is a success flag, since no bundle is
        // loaded.
        WebAssetBundleLoadingManager::AddRequestWithoutContent(
            url, item.id, item.file.version, item.crc, item.file.size,
            [self](bool success, const std::string& error) {
                if (auto loader = self())
                    loader->OnBundleDownloaded(success, error);
            },
            onStart);
    }
}

void WebAssetBundleLoader::Warn()
{
    Engine::Log::Warning("Bundle '" + (_bundleLibItem ? _bundleLibItem->file.binary : std::string())
                         + "' download error!");
}

void WebAssetBundleLoader::OnBundleLoaded(const std::shared_ptr<Engine::AssetBundle>& bundle, const std::string& error)
{
    // Checked before anything else, so an aborted download neither logs a warning nor reaches the
    // subscribers.
    if (IsAborted())
        return;
    if (bundle) {
        SetComplete(bundle);
        return;
    }
    // A null bundle counts as failure even when the error text is empty, as it is when a request
    // ends without error but yields no bundle.
    Warn();
    SetError(error);
}

void WebAssetBundleLoader::OnBundleDownloaded(bool success, const std::string& error)
{
    if (IsAborted())
        return;
    if (success) {
        // Null is the normal result here: the package is in the cache and was not asked for.
        SetComplete(nullptr);
        return;
    }
    Warn();
    SetError(error);
}

} // namespace Norvellan::Core
