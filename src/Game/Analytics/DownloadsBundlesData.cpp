/*
 * Builds the row of a package download and hands it to the current player's hooks. Finished
 * measures the duration and calls the constructor, which adds the static base; Log is a separate
 * call, so a row that is only built is not recorded.
 */
#include "Game/Analytics/DownloadsBundlesData.h"

#include "CommonCore/Library/BundleLibItem.h"
#include "CommonCore/Server/RequestController.h"
#include "CommonCore/Utils/TimeUtil.h"
#include "Game/Player/Player.h"

#include <utility>

namespace Norvellan::Game {

DownloadsBundlesData::DownloadsBundlesData(std::string type, std::int32_t bundleId, std::uint32_t bundleSize,
                                           std::string status, std::int64_t downloadTime, std::string name,
                                           std::int32_t channel)
    : type(std::move(type)), bundle_id(bundleId), bundle_size(bundleSize), status(std::move(status)),
      download_time(downloadTime), name(std::move(name)), channel(channel)
{
    if (Core::RequestController* controller = Core::RequestController::Instance())
        static_root = controller->GetFullStaticUrl();
}

DownloadsBundlesData DownloadsBundlesData::Finished(std::string type, const Core::BundleLibItem& bundle,
                                                   std::int64_t loadingStartTimestamp, std::string status)
{
    // A start of 0 must not be subtracted, or the row would report the whole time since 1970. A
    // start of 1000 and a present time of 4500 give 3500.
    const std::int64_t elapsed
        = loadingStartTimestamp > 0 ? Core::TimeUtil::GetTimestampInMilliseconds() - loadingStartTimestamp : 0;
    return DownloadsBundlesData(std::move(type), bundle.id, bundle.file.size, std::move(status), elapsed);
}

void DownloadsBundlesData::Log() const
{
    if (Player* player = Player::Instance())
        PlayerHooks::Record(player->Hooks().downloadsBundlesEvents, *this);
}

} // namespace Norvellan::Game
