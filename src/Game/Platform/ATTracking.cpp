#include "Game/Platform/ATTracking.h"

#include "Core/Log.h"
#include "Game/Player/Player.h"

#include <utility>

namespace Norvellan::Game {

void ATTracking::RequestTrackingAuthorization(std::function<void(EAuthorizationStatus)> callback)
{
    Player* player = Player::Instance();
    if (!player) {
        Engine::Log::Warning("ATTracking: no player to record the tracking request");
        return;
    }
    player->Hooks().trackingAuthorizationRequests.push_back(
        [callback = std::move(callback)](std::int32_t status) {
            if (callback)
                callback(static_cast<EAuthorizationStatus>(status));
        });
}

std::string ATTracking::StatusName(EAuthorizationStatus status)
{
    switch (status) {
    case EAuthorizationStatus::NotDetermined:
        return "NotDetermined";
    case EAuthorizationStatus::Restricted:
        return "Restricted";
    case EAuthorizationStatus::Denied:
        return "Denied";
    case EAuthorizationStatus::Authorized:
        return "Authorized";
    }
    return std::to_string(static_cast<std::int32_t>(status));
}

} // namespace Norvellan::Game
