#pragma once

#include "CommonCore/Library/BundleLibItem.h"
#include "CommonCore/Processes/Process.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Norvellan::Core {
class WebAssetBundleLoader;
}

namespace Norvellan::Game {

// Downloads one package into the device cache, without opening it, and logs
// the "downloads_bundles" row of type "start". A failure calls onFail before
// the process completes. Results arriving while the application closes are
// dropped: the process then never completes.
class LocalBundleUpdatingProcess final : public Core::Process {
public:
    static constexpr const char* DOWNLOAD_TYPE = "start";

    LocalBundleUpdatingProcess(const Core::BundleLibItem& bundle, std::function<void()> onFail);

    // No application root or no welcome screen.
    static bool IsApplicationClosing();

protected:
    void PerformExecute() override;
    void PerformCleanup() override;
    void PerformProgressionAbort() override;

private:
    void OnComplete();
    void OnFail(const std::string& error);
    void LogDownload(const std::string& status) const;

    std::optional<Core::BundleLibItem> _bundle;
    std::shared_ptr<Core::WebAssetBundleLoader> _loader;
    std::function<void()> _onFailHandler;
};

} // namespace Norvellan::Game
