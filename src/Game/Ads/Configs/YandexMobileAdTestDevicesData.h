/*
 * Serves the test devices listed in the yandexmobile block at the moment of the call, keeping no
 * list between calls.
 */
#pragma once

#include "Game/Ads/AdTestDevicesData.h"
#include "Game/Ads/Configs/AdControlValues.h"

namespace Norvellan::Game {

// A copy of "yandexmobile.testDevices".
class YandexMobileAdTestDevicesData final : public AdTestDevicesData {
public:
    std::vector<std::string> GetTestDevices() override { return AdControlValues::TestDevices(&ControlClient::yandexmobile); }
};

} // namespace Norvellan::Game
