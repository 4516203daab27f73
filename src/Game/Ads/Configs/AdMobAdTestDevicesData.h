/*
 * Serves AdMob's test devices by handing the admob member pointer to AdControlValues, which looks
 * the list up anew each time.
 */
#pragma once

#include "Game/Ads/AdTestDevicesData.h"
#include "Game/Ads/Configs/AdControlValues.h"

namespace Norvellan::Game {

// A copy of "admob.testDevices".
class AdMobAdTestDevicesData final : public AdTestDevicesData {
public:
    std::vector<std::string> GetTestDevices() override { return AdControlValues::TestDevices(&ControlClient::admob); }
};

} // namespace Norvellan::Game
