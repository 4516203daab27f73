#pragma once

#include "Game/Ads/AdUnitIdData.h"
#include "Game/Ads/Configs/AdControlValues.h"

namespace Norvellan::Game {

// The AdMob units of the control library's "admob" block.
class AdMobAdUnitIdData final : public AdUnitIdData {
public:
    std::string GetUnitId(EAdType adType) override { return AdControlValues::UnitId(&ControlClient::admob, adType, true); }
};

} // namespace Norvellan::Game
