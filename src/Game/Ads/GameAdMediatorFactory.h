#pragma once

#include "Game/Ads/AdsController.h"

namespace Norvellan::Game {

// The networks of this platform: none, so no advert ever shows, unless the
// tester's advert network is switched on (TestAdNetwork).
class GameAdMediatorFactory final : public IAdMediatorFactory {
public:
    std::unique_ptr<IAdNetwork> CreateNetwork(EAdMediator mediator) override;
};

} // namespace Norvellan::Game
