/*
 * Gives a TestAdNetwork while the tester's switch is on and null otherwise, whichever mediator is
 * asked for.
 */
#include "Game/Ads/GameAdMediatorFactory.h"

#include "Game/Ads/TestAdNetwork.h"

namespace Norvellan::Game {

std::unique_ptr<IAdNetwork> GameAdMediatorFactory::CreateNetwork(EAdMediator)
{
    if (TestAdNetwork::IsEnabled())
        return std::make_unique<TestAdNetwork>();
    return nullptr;
}

} // namespace Norvellan::Game
