#pragma once

#include <cstdint>
#include <string>

namespace Norvellan::Core {
class BundleLibItem;
}

namespace Norvellan::Game {

// The analytics row of one finished package download, table "downloads_bundles".
struct DownloadsBundlesData {
    static constexpr const char* TABLE = "downloads_bundles";
    static constexpr const char* EVENT_NAME = "DOWNLOADS_BUNDLES_DATA";
    // The broadcast channel that reaches every service.
    static constexpr std::int32_t CHANNEL_DEFAULT = 1;

    // static_root is the request controller's static base, empty without one.
    DownloadsBundlesData(std::string type, std::int32_t bundleId, std::uint32_t bundleSize, std::string status,
                         std::int64_t downloadTime, std::string name = EVENT_NAME,
                         std::int32_t channel = CHANNEL_DEFAULT);

    // The row of a package download that started at loadingStartTimestamp
    // (milliseconds since 1970; 0 when it never started) and ends now.
    static DownloadsBundlesData Finished(std::string type, const Core::BundleLibItem& bundle,
                                         std::int64_t loadingStartTimestamp, std::string status);

    // Hands the row to the analytics services: this platform has none, so the
    // player's hooks record it; without a player it is dropped.
    void Log() const;

    std::string type;
    std::int32_t bundle_id = 0;
    std::uint32_t bundle_size = 0;
    std::string status;
    // Milliseconds.
    std::int64_t download_time = 0;
    std::string static_root;
    std::string name;
    std::int32_t channel = CHANNEL_DEFAULT;
};

} // namespace Norvellan::Game
