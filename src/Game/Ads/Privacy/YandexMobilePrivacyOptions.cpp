/*
 * Sets up the consent object, swapping a null sdk for the default so _sdk is set.
 */
#include "Game/Ads/Privacy/YandexMobilePrivacyOptions.h"

#include <utility>

namespace Norvellan::Game {

YandexMobilePrivacyOptions::YandexMobilePrivacyOptions(std::unique_ptr<IYandexMobileAdsConsent> sdk)
    : _sdk(sdk ? std::move(sdk) : CreateYandexMobileAdsConsent())
{
}

} // namespace Norvellan::Game
