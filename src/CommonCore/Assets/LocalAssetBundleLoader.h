#pragma once

#include "CommonCore/Assets/AssetBundleLoader.h"
#include "Core/EventSubscription.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Norvellan::Core {

// Loads the copy of a package shipped in the build's content folder, named
// after its file.binary text ("ui/main-0a1b" → "bundles_ui_main").
class LocalAssetBundleLoader final : public AssetBundleLoader {
public:
    // Starts the load; it may complete before this returns. A shipped package
    // that does not load is a build defect: logged as an exception and
    // reported to the error subscribers, so that start-up can end on it.
    static std::shared_ptr<LocalAssetBundleLoader> Create(const std::string& localBundleName);

    // "/" → "_", the part after the last "-" dropped, "bundles_" in front.
    static std::string GetLocalBundleFileName(const std::string& localBundleName);

    std::string GetBundleName() const override { return _localBundleName; }
    void Dispose() override;
    const std::filesystem::path& Path() const { return _path; }

private:
    explicit LocalAssetBundleLoader(const std::string& localBundleName);
    void Start();
    void OnLoaded(const std::shared_ptr<Engine::AssetBundle>& bundle);

    std::string _localBundleName;
    std::filesystem::path _path;
    std::shared_ptr<Engine::AssetBundle::LoadOperation> _request;
    Engine::EventSubscription _requestSubscription;
    bool _disposed = false;
};

} // namespace Norvellan::Core
