/*
 * Spreads one consent flag over the mediation adapters, each through its own call.
 */
#include "Game/Ads/Privacy/AdMobPrivacyOptions.h"

#include <utility>

namespace Norvellan::Game {

// A null argument is replaced by the default adapters, so SetUserConsent can use _adapters without
// a check.
AdMobPrivacyOptions::AdMobPrivacyOptions(std::unique_ptr<IAdMobMediationConsent> adapters)
    : _adapters(adapters ? std::move(adapters) : CreateAdMobMediationConsent())
{
}

void AdMobPrivacyOptions::SetUserConsent(bool consent)
{
    _adapters->SetAppLovinHasUserConsent(consent);
    _adapters->SetIronSourceConsent(consent);
    _adapters->SetMetaData(CONSENT_METADATA_KEY, consent);
    _adapters->SetLiftoffMonetizeGdprStatus(consent, CONSENT_MESSAGE_VERSION);
    _adapters->UpdateInMobiGdprConsent({
        {"gdpr_consent_available", consent ? "true" : "false"},
        {"gdpr", consent ? "1" : "0"},
    });
}

} // namespace Norvellan::Game
