#pragma once

#include "Game/Ads/AdUnitIdData.h"
#include "Game/Ads/Configs/AdControlValues.h"

namespace Norvellan::Game {

// The Yandex Mobile Ads units of the "yandexmobile" block.
class YandexMobileAdUnitIdData final : public AdUnitIdData {
public:
    std::string GetUnitId(EAdType adType) override { return AdControlValues::UnitId(&ControlClient::yandexmobile, adType, true); }
};

} // namespace Norvellan::Game
