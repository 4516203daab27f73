#pragma once

#include "Core/Event.h"
#include "Core/EventSubscription.h"
#include "Game/Ads/IAdNetworkChecker.h"

namespace Norvellan::Game {

// The online status of the game's connectivity checker, for the advert
// library. The checker live at construction is the one followed.
class GameAdNetworkChecker final : public IAdNetworkChecker {
public:
    GameAdNetworkChecker();
    ~GameAdNetworkChecker() override;
    GameAdNetworkChecker(const GameAdNetworkChecker&) = delete;
    GameAdNetworkChecker& operator=(const GameAdNetworkChecker&) = delete;

    // False while the game has no checker.
    bool IsConnectionAvailable() const override;
    Engine::Event<bool>& OnOnlineStatusChange() override { return _onOnlineStatusChange; }
    // Stops following the checker.
    void Dispose();

private:
    Engine::Event<bool> _onOnlineStatusChange;
    Engine::EventSubscription _checkerSubscription;
};

} // namespace Norvellan::Game
