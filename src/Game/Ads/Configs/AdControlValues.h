#pragma once

#include "Game/Ads/AdTypes.h"
#include "Game/Library/Catalogues/ControlClient.h"

#include <optional>
#include <string>
#include <vector>

namespace Norvellan::Game {

// The advert values of the control library's client block, read at each
// call so that a newly applied library shows at once. A missing library,
// client block, network block or list reads as empty (0 for the cooldown).
struct AdControlValues {
    using NetworkBlock = std::optional<ControlClient::AdUnits> ControlClient::*;

    // The unit of rewarded, interstitial and (withBanner) banner adverts;
    // empty for the other types.
    static std::string UnitId(NetworkBlock network, EAdType adType, bool withBanner);
    static std::vector<std::string> TestDevices(NetworkBlock network);
    static float LoadFailedCooldown();
};

} // namespace Norvellan::Game
