#pragma once

#include "CommonCore/Assets/AssetBundleLoader.h"
#include "CommonCore/Library/BundleLibItem.h"

#include <memory>
#include <optional>
#include <string>

namespace Norvellan::Core {

// Downloads a package from the static content host through the device cache.
// ProcessRequest may be called again after a failure; the new result reaches
// the same subscribers.
class WebAssetBundleLoader final : public AssetBundleLoader {
public:
    static std::shared_ptr<WebAssetBundleLoader> Create(const BundleLibItem& bundleLibItem);

    // The static base, "/" and the record's file.binary; empty (logged) without
    // a request controller or a record.
    static std::string GetAssetBundleUrl(const BundleLibItem* bundleLibItem);

    std::string GetBundleName() const override;
    void Dispose() override;

    // With content the package is loaded after the download; without, it is
    // only stored in the cache and completion carries none.
    void ProcessRequest(bool needGetContent);

private:
    explicit WebAssetBundleLoader(const BundleLibItem& bundleLibItem) : _bundleLibItem(bundleLibItem) {}
    void OnBundleLoaded(const std::shared_ptr<Engine::AssetBundle>& bundle, const std::string& error);
    void OnBundleDownloaded(bool success, const std::string& error);
    void Warn();

    std::optional<BundleLibItem> _bundleLibItem;
    std::string _title;
};

} // namespace Norvellan::Core
