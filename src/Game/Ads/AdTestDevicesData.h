#pragma once

#include <string>
#include <vector>

namespace Norvellan::Game {

// The devices a network's SDK serves test adverts to.
class IAdTestDevicesData {
public:
    virtual ~IAdTestDevicesData() = default;
    // A new list each call.
    virtual std::vector<std::string> GetTestDevices() = 0;
};

// No test devices.
class AdTestDevicesData : public IAdTestDevicesData {
public:
    std::vector<std::string> GetTestDevices() override { return {}; }
};

} // namespace Norvellan::Game
