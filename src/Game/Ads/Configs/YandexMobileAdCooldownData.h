#pragma once

#include "Game/Ads/AdCooldownData.h"
#include "Game/Ads/Configs/AdControlValues.h"

namespace Norvellan::Game {

// The control library's "loadAdFailedCooldown", for every advert type of Yandex Mobile Ads.
class YandexMobileAdCooldownData final : public AdCooldownData {
public:
    float GetLoadFailedCooldown(EAdType) override { return AdControlValues::LoadFailedCooldown(); }
};

} // namespace Norvellan::Game
