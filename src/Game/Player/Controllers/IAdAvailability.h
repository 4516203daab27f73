#pragma once

#include "Game/Player/Data/AdsData.h"

#include <memory>

namespace Norvellan::Game {

// Whether the advert service has an advert of a place's kind ready now.
class IAdAvailability {
public:
    virtual ~IAdAvailability() = default;
    virtual bool IsAvailable(EAdsPlace place) = 0;
};

// This platform's: no advert network, so no advert is ever ready.
std::unique_ptr<IAdAvailability> CreateAdAvailability();

} // namespace Norvellan::Game
