#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Norvellan::Game {

enum class EAuthorizationStatus : std::int32_t { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

// The system's advertising-tracking prompt. This platform has none: a
// request is only recorded in the player's hooks (with its answer left
// pending there) and never answered by the system, so the consent windows
// are never opened here.
class ATTracking {
public:
    ATTracking() = delete;

    static bool IsSupported() { return false; }
    static void RequestTrackingAuthorization(std::function<void(EAuthorizationStatus)> callback);
    static std::string StatusName(EAuthorizationStatus status);
};

} // namespace Norvellan::Game
