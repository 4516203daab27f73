#pragma once

#include "Core/Event.h"

namespace Norvellan::Game {

// The online status as the advert library asks for it.
class IAdNetworkChecker {
public:
    virtual ~IAdNetworkChecker() = default;
    virtual bool IsConnectionAvailable() const = 0;
    // Raised with the new status at each change.
    virtual Engine::Event<bool>& OnOnlineStatusChange() = 0;
};

} // namespace Norvellan::Game
