#pragma once

#include "Game/Ads/AdCooldownData.h"
#include "Game/Ads/AdTypes.h"
#include "Game/Ads/AdUnitIdData.h"

namespace Norvellan::Game {

// How the advert library reads a network's configuration.
struct AdNetworkRules {
    // The retry delay of an advert object whose configured pause is 0 or less.
    static constexpr float DEFAULT_LOAD_FAILED_COOLDOWN = 60.0f;

    // A network adapter offers an advert type only when it has a unit for it.
    static bool IsAdTypeSupported(IAdUnitIdData& unitIds, EAdType adType) { return !unitIds.GetUnitId(adType).empty(); }
    // Seconds an advert object waits after a failed load or show before it
    // loads again.
    static float LoadFailedRetryDelay(IAdCooldownData& cooldowns, EAdType adType)
    {
        const float cooldown = cooldowns.GetLoadFailedCooldown(adType);
        return cooldown > 0.0f ? cooldown : DEFAULT_LOAD_FAILED_COOLDOWN;
    }
};

} // namespace Norvellan::Game
