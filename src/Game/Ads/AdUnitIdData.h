#pragma once

#include "Game/Ads/AdTypes.h"

#include <string>

namespace Norvellan::Game {

// The advert unit of each advert type of one network.
class IAdUnitIdData {
public:
    virtual ~IAdUnitIdData() = default;
    // Empty when the network has no unit of that type.
    virtual std::string GetUnitId(EAdType adType) = 0;
};

// A network with no units.
class AdUnitIdData : public IAdUnitIdData {
public:
    std::string GetUnitId(EAdType) override { return {}; }
};

} // namespace Norvellan::Game
