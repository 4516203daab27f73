#pragma once

#include "CommonCore/Assets/AssetBundleLoader.h"

#include <memory>
#include <string>

namespace Norvellan::Core {

// A development loader: the package from the "BundlesTemp/" folder beside the
// project's content folder. Completes with whatever loaded, none included.
class LocalTempAssetBundleLoader final : public AssetBundleLoader {
public:
    static std::shared_ptr<LocalTempAssetBundleLoader> Create(const std::string& localBundleTitle);

    std::string GetBundleName() const override { return _localBundleName; }
    void Dispose() override;

private:
    explicit LocalTempAssetBundleLoader(const std::string& localBundleTitle);

    std::string _localBundleName;
    std::shared_ptr<Engine::AssetBundle::LoadOperation> _request;
};

} // namespace Norvellan::Core
