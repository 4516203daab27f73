/*
 * Reads advert settings from the control library on demand. AdControlClient finds the current
 * client block, AdControlNetwork picks one network's block in it through a pointer to member, and
 * the public readers copy values out. A null from either helper becomes an empty or zero result,
 * and nothing is cached here.
 */
#include "Game/Ads/Configs/AdControlValues.h"

#include "Game/Library/Catalogues/ControlLibrary.h"

namespace Norvellan::Game {

namespace {

const ControlClient* AdControlClient()
{
    const ControlLibrary* control = ControlLibrary::Instance();
    return control ? control->Client() : nullptr;
}

const ControlClient::AdUnits* AdControlNetwork(AdControlValues::NetworkBlock network)
{
    const ControlClient* client = AdControlClient();
    // The inner test asks whether the optional holds a block; the pointer returned leads into the
    // client block itself, so use it at once and don't store it.
    return client && (client->*network) ? &*(client->*network) : nullptr;
}

} // namespace

std::string AdControlValues::UnitId(NetworkBlock network, EAdType adType, bool withBanner)
{
    const ControlClient::AdUnits* units = AdControlNetwork(network);
    if (!units)
        return {};
    switch (adType) {
    case EAdType::Rewarded:
        return units->adUnitIdRewarded;
    case EAdType::Interstitial:
        return units->adUnitIdInterstitial;
    case EAdType::Banner:
        // Vungle passes false, so its banner unit reads as empty even if its block holds one.
        return withBanner ? units->adUnitIdBanner : std::string();
    default:
        return {};
    }
}

std::vector<std::string> AdControlValues::TestDevices(NetworkBlock network)
{
    const ControlClient::AdUnits* units = AdControlNetwork(network);
    return units ? units->testDevices : std::vector<std::string>{};
}

float AdControlValues::LoadFailedCooldown()
{
    const ControlClient* client = AdControlClient();
    return client ? static_cast<float>(client->loadAdFailedCooldown) : 0.0f;
}

} // namespace Norvellan::Game
