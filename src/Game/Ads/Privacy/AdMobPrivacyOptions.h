#pragma once

#include "Game/Ads/IAdPrivacyOptions.h"
#include "Game/Ads/Privacy/AdSdkConsent.h"

#include <memory>

namespace Norvellan::Game {

// The player's consent for the AdMob SDK's mediation adapters.
class AdMobPrivacyOptions final : public IAdPrivacyOptions {
public:
    static constexpr const char* CONSENT_METADATA_KEY = "gdpr.consent";
    static constexpr const char* CONSENT_MESSAGE_VERSION = "v1.0.0";

    explicit AdMobPrivacyOptions(std::unique_ptr<IAdMobMediationConsent> adapters = CreateAdMobMediationConsent());

    // AppLovin, ironSource, the metadata entry, Liftoff Monetize and InMobi,
    // in that order.
    void SetUserConsent(bool consent) override;

    IAdMobMediationConsent& Adapters() const { return *_adapters; }

private:
    std::unique_ptr<IAdMobMediationConsent> _adapters;
};

} // namespace Norvellan::Game
