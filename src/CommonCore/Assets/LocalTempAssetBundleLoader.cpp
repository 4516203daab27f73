/*
 * Loads a package by title from the temporary folder and completes with the result, a null one
 * included, so subscribers get a completion and not an error. Create does all the work: it checks
 * the title, starts the operation and completes now or when the operation ends.
 */
#include "CommonCore/Assets/LocalTempAssetBundleLoader.h"

#include "Storage/DataPaths.h"

namespace Norvellan::Core {

LocalTempAssetBundleLoader::LocalTempAssetBundleLoader(const std::string& localBundleTitle)
    : _localBundleName(localBundleTitle)
{
    // Flattens the reported name alone; the path built in Create keeps its folders.
    for (char& c : _localBundleName)
        if (c == '/')
            c = '_';
}

std::shared_ptr<LocalTempAssetBundleLoader> LocalTempAssetBundleLoader::Create(const std::string& localBundleTitle)
{
    auto loader = std::shared_ptr<LocalTempAssetBundleLoader>(new LocalTempAssetBundleLoader(localBundleTitle));
    // The title names a file of the folder; one that climbs out is refused.
    const std::filesystem::path relative = std::filesystem::path(localBundleTitle).lexically_normal();
    // Checked after normalizing: "a/../b" becomes "b" and passes, while "a/../../b" becomes "../b"
    // and is replaced by an empty path.
    bool inside = !relative.empty() && relative.is_relative();
    for (const auto& part : relative)
        inside = inside && part != "..";
    const std::filesystem::path folder = Engine::DataPaths::ContentPath().parent_path() / "BundlesTemp";
    loader->_request = Engine::AssetBundle::LoadFromFileAsync(inside ? folder / relative : std::filesystem::path());
    if (!loader->_request) {
        loader->SetComplete(nullptr);
        return loader;
    }
    auto finish
        = [weak = std::weak_ptr<LocalTempAssetBundleLoader>(loader)](Engine::AssetBundle::LoadOperation& operation) {
              if (auto self = weak.lock())
                  self->SetComplete(operation.Result());
          };
    if (loader->_request->IsDone())
        finish(*loader->_request);
    else
        loader->_request->Completed().Add(finish);
    return loader;
}

void LocalTempAssetBundleLoader::Dispose()
{
    AssetBundleLoader::Dispose();
    _request.reset();
}

} // namespace Norvellan::Core
