/*
 * Chooses the configuration classes of a mediator, with one switch for each kind of object. The
 * caller owns what it gets. The unit objects look into the control library only when asked for a
 * unit, so they can be made before a library is there.
 */
#include "Game/Ads/GameAdDataFactory.h"

#include "Game/Ads/Configs/AdMobAdCooldownData.h"
#include "Game/Ads/Configs/AdMobAdTestDevicesData.h"
#include "Game/Ads/Configs/AdMobAdUnitIdData.h"
#include "Game/Ads/Configs/VungleAdCooldownData.h"
#include "Game/Ads/Configs/VungleAdUnitIdData.h"
#include "Game/Ads/Configs/YandexMobileAdCooldownData.h"
#include "Game/Ads/Configs/YandexMobileAdTestDevicesData.h"
#include "Game/Ads/Configs/YandexMobileAdUnitIdData.h"
#include "Game/Ads/Privacy/AdMobPrivacyOptions.h"
#include "Game/Ads/Privacy/YandexMobilePrivacyOptions.h"

namespace Norvellan::Game {

std::unique_ptr<IAdUnitIdData> GameAdDataFactory::GetUnitIdData(EAdMediator mediator)
{
    switch (mediator) {
    case EAdMediator::AdMob:
        return std::make_unique<AdMobAdUnitIdData>();
    case EAdMediator::YandexMobile:
        return std::make_unique<YandexMobileAdUnitIdData>();
    case EAdMediator::Vungle:
        return std::make_unique<VungleAdUnitIdData>();
    // The base class stands in rather than null, so a caller can ask for a unit unchecked and gets
    // an empty string.
    default:
        return std::make_unique<AdUnitIdData>();
    }
}

std::unique_ptr<IAdTestDevicesData> GameAdDataFactory::GetTestDevicesData(EAdMediator mediator)
{
    switch (mediator) {
    case EAdMediator::AdMob:
        return std::make_unique<AdMobAdTestDevicesData>();
    case EAdMediator::YandexMobile:
        return std::make_unique<YandexMobileAdTestDevicesData>();
    // Vungle ends up here as well, though it has its own classes in the unit and cooldown
    // switches.
    default:
        return std::make_unique<AdTestDevicesData>();
    }
}

std::unique_ptr<IAdCooldownData> GameAdDataFactory::GetCooldownData(EAdMediator mediator)
{
    switch (mediator) {
    case EAdMediator::AdMob:
        return std::make_unique<AdMobAdCooldownData>();
    case EAdMediator::YandexMobile:
        return std::make_unique<YandexMobileAdCooldownData>();
    case EAdMediator::Vungle:
        return std::make_unique<VungleAdCooldownData>();
    default:
        return std::make_unique<AdCooldownData>();
    }
}

std::unique_ptr<IAdPrivacyOptions> GameAdDataFactory::GetPrivacyOptions(EAdMediator mediator)
{
    switch (mediator) {
    case EAdMediator::AdMob:
        return std::make_unique<AdMobPrivacyOptions>();
    case EAdMediator::YandexMobile:
        return std::make_unique<YandexMobilePrivacyOptions>();
    // Unlike the other getters, this one can give null, for Vungle for example, so the caller must
    // check before calling SetUserConsent.
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Game
