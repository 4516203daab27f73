#pragma once

#include "Game/Ads/AdCooldownData.h"
#include "Game/Ads/AdTestDevicesData.h"
#include "Game/Ads/AdTypes.h"
#include "Game/Ads/AdUnitIdData.h"
#include "Game/Ads/IAdPrivacyOptions.h"

#include <memory>

namespace Norvellan::Game {

// The configuration objects of an advertising network, a new one each call.
// AdMob, Yandex Mobile Ads and Vungle read the control library; any other
// network gets the bases (no units, no test devices, cooldown 0).
class GameAdDataFactory {
public:
    static std::unique_ptr<IAdUnitIdData> GetUnitIdData(EAdMediator mediator);
    // Vungle has no test devices of its own.
    static std::unique_ptr<IAdTestDevicesData> GetTestDevicesData(EAdMediator mediator);
    static std::unique_ptr<IAdCooldownData> GetCooldownData(EAdMediator mediator);
    // Null for all but AdMob and Yandex Mobile Ads.
    static std::unique_ptr<IAdPrivacyOptions> GetPrivacyOptions(EAdMediator mediator);
};

} // namespace Norvellan::Game
