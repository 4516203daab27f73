/*
 * Relays the connectivity checker's status changes to this object's own event, while direct
 * queries go to whichever checker is current at the time.
 */
#include "Game/Ads/GameAdNetworkChecker.h"

#include "CommonCore/Utils/OnlineCheckService.h"

namespace Norvellan::Game {

GameAdNetworkChecker::GameAdNetworkChecker()
{
    // The callback captures this, so the subscription must not outlive the object; the destructor
    // drops it through Dispose.
    if (Core::OnlineCheckService* checker = Core::OnlineCheckService::Instance())
        _checkerSubscription
            = checker->OnStatusChanged().Subscribe([this](bool isOnline) { _onOnlineStatusChange.Raise(isOnline); });
}

GameAdNetworkChecker::~GameAdNetworkChecker() { Dispose(); }

bool GameAdNetworkChecker::IsConnectionAvailable() const
{
    const Core::OnlineCheckService* checker = Core::OnlineCheckService::Instance();
    return checker && checker->IsInternetAvailable();
}

void GameAdNetworkChecker::Dispose() { _checkerSubscription.Reset(); }

} // namespace Norvellan::Game
