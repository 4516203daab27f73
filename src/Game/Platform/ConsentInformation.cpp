#include "Game/Platform/ConsentInformation.h"

#include "CommonCore/Juggler/Juggler.h"
#include "Game/Player/Player.h"

#include <utility>

namespace Norvellan::Game {

void ConsentInformation::RequestInfoUpdate(const std::vector<std::string>& testDeviceIds,
                                           std::function<void(bool)> onDone)
{
    Player* player = Player::Instance();
    if (!player)
        return;
    player->Hooks().consentRequests.push_back(testDeviceIds);
    // Like any answer, the failure arrives on the next update.
    Core::Juggler::EnqueueInMainThread([onDone = std::move(onDone)] {
        if (onDone)
            onDone(false);
    });
}

void ConsentInformation::ShowPrivacyOptionsForm(const std::function<void()>& onDone)
{
    if (Player* player = Player::Instance())
        ++player->Hooks().consentFormShows;
    if (onDone)
        onDone();
}

} // namespace Norvellan::Game
