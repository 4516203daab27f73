#pragma once

#include "Game/Ads/AdUnitIdData.h"
#include "Game/Ads/Configs/AdControlValues.h"

namespace Norvellan::Game {

// The Vungle units of the "vungle" block: rewarded and interstitial only.
class VungleAdUnitIdData final : public AdUnitIdData {
public:
    std::string GetUnitId(EAdType adType) override { return AdControlValues::UnitId(&ControlClient::vungle, adType, false); }
};

} // namespace Norvellan::Game
