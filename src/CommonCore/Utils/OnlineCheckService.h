#pragma once

#include "Core/Event.h"

namespace Norvellan::Core {

// The platform's online-check service: keeps an internet-available flag up to
// date on its own schedule. The live one is Instance, set by the constructor and
// cleared by the destructor; InternetChecker reads it.
class OnlineCheckService {
public:
    virtual ~OnlineCheckService();
    OnlineCheckService(const OnlineCheckService&) = delete;
    OnlineCheckService& operator=(const OnlineCheckService&) = delete;

    // The live service, or null.
    static OnlineCheckService* Instance();

    // Whether the internet was reachable at the last check. Callable from any thread.
    virtual bool IsInternetAvailable() const = 0;

    // Raised on the main thread, through the frame driver's queue, with the
    // new answer each time it differs from the last one.
    Engine::Event<bool>& OnStatusChanged() { return _onStatusChanged; }

private:
    Engine::Event<bool> _onStatusChanged;

protected:
    // Becomes the live service, in place of any earlier one.
    OnlineCheckService();
};

} // namespace Norvellan::Core
