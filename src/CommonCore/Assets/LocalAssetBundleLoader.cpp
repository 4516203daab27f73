/*
 * Opens a shipped package from the content folder and hands the outcome to the base loader as
 * completion or error. Create builds the object and then calls Start, which either fails at once,
 * passes on an operation that is already done, or subscribes for its end. Every bundle result goes
 * through OnLoaded, where the disposed flag decides between reporting the bundle and unloading it.
 */
#include "CommonCore/Assets/LocalAssetBundleLoader.h"

#include "CommonCore/Debugging/Debug.h"
#include "Storage/DataPaths.h"

#include <stdexcept>
#include <vector>

namespace Norvellan::Core {

std::string LocalAssetBundleLoader::GetLocalBundleFileName(const std::string& localBundleName)
{
    // With several dashes just the last part goes: "a-b-c" splits into a, b and c and gives
    // "bundles_a-b". Without a dash there is one part, which is kept, so "main" gives
    // "bundles_main".
    std::string name = localBundleName;
    for (char& c : name)
        if (c == '/')
            c = '_';
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = name.find('-'); at != std::string::npos; at = name.find('-', from)) {
        parts.push_back(name.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(name.substr(from));
    if (parts.size() >= 2)
        parts.pop_back();
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i)
        joined += (i ? "-" : "") + parts[i];
    return "bundles_" + joined;
}

LocalAssetBundleLoader::LocalAssetBundleLoader(const std::string& localBundleName)
    : _localBundleName(GetLocalBundleFileName(localBundleName))
{
    // Without a content folder there is no shipped file to open.
    const std::filesystem::path content = Engine::DataPaths::ContentPath();
    if (!content.empty())
        _path = content / _localBundleName;
}

std::shared_ptr<LocalAssetBundleLoader> LocalAssetBundleLoader::Create(const std::string& localBundleName)
{
    auto loader = std::shared_ptr<LocalAssetBundleLoader>(new LocalAssetBundleLoader(localBundleName));
    // Start takes a weak reference to this object, which exists only once a shared_ptr owns it, so
    // the constructor could not do this.
    loader->Start();
    return loader;
}

void LocalAssetBundleLoader::Start()
{
    _request = Engine::AssetBundle::LoadFromFileAsync(_path);
    if (!_request) {
        // Nothing will ever complete: fail now rather than wait for ever.
        const std::string error = "AssetBundleCreateRequest is null. Path: " + _path.string();
        Debug::LogError(error);
        SetError(error);
        return;
    }
    if (_request->IsDone()) {
        OnLoaded(_request->Result());
        return;
    }
    // Held weakly so that a pending operation does not keep the loader alive; once the loader is
    // gone the callback does nothing.
    std::weak_ptr<AssetBundleLoader> self = weak_from_this();
    _requestSubscription = _request->Completed().Subscribe([self](Engine::AssetBundle::LoadOperation& operation) {
        if (auto loader = std::static_pointer_cast<LocalAssetBundleLoader>(self.lock()))
            loader->OnLoaded(operation.Result());
    });
}

void LocalAssetBundleLoader::OnLoaded(const std::shared_ptr<Engine::AssetBundle>& bundle)
{
    _requestSubscription.Reset();
    if (!_disposed) {
        if (!bundle) {
            // Thrown, the failure only reached the log and the loader's
            // subscribers waited for ever.
            const std::runtime_error failure("Failed to load bundle: " + _path.string()
                                             + ".\nTry use 'Bundles Updater' util for local bundles updating.");
            Debug::LogException(failure);
            SetError(failure.what());
            return;
        }
        SetComplete(bundle);
    } else if (bundle) {
        // Dispose came first, so nobody will receive this bundle and it has to be released here.
        bundle->Unload(false);
    }
}

void LocalAssetBundleLoader::Dispose()
{
    AssetBundleLoader::Dispose();
    // The subscription is left in place on purpose of this flag: a load that ends later still
    // reaches OnLoaded, which then unloads its bundle.
    _disposed = true;
}

} // namespace Norvellan::Core
