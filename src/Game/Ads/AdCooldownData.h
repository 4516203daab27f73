#pragma once

#include "Game/Ads/AdTypes.h"

namespace Norvellan::Game {

// The pause of an advert object after a failed load or show.
class IAdCooldownData {
public:
    virtual ~IAdCooldownData() = default;
    // Seconds; 0 or less leaves the advert object its own default.
    virtual float GetLoadFailedCooldown(EAdType adType) = 0;
};

class AdCooldownData : public IAdCooldownData {
public:
    float GetLoadFailedCooldown(EAdType) override { return 0.0f; }
};

} // namespace Norvellan::Game
