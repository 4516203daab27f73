/*
 * Passes the player's consent straight on to a single SDK consent object that it owns.
 */
#pragma once

#include "Game/Ads/IAdPrivacyOptions.h"
#include "Game/Ads/Privacy/AdSdkConsent.h"

#include <memory>

namespace Norvellan::Game {

// The player's consent for the Yandex Mobile Ads SDK.
class YandexMobilePrivacyOptions final : public IAdPrivacyOptions {
public:
    explicit YandexMobilePrivacyOptions(std::unique_ptr<IYandexMobileAdsConsent> sdk = CreateYandexMobileAdsConsent());

    void SetUserConsent(bool consent) override { _sdk->SetUserConsent(consent); }

    // The reference is to the owned object, so it must not be used after this one is destroyed.
    IYandexMobileAdsConsent& Sdk() const { return *_sdk; }

private:
    std::unique_ptr<IYandexMobileAdsConsent> _sdk;
};

} // namespace Norvellan::Game
