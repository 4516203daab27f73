/*
 * Supplies the consent objects that stand in for the advert SDKs. Each setter turns its arguments
 * into one line of text shaped like a call, which is written to the engine's log and appended to
 * _calls, so Calls() gives the history in order.
 */
#include "Game/Ads/Privacy/AdSdkConsent.h"

#include "Core/Log.h"

#include <nlohmann/json.hpp>

namespace Norvellan::Game {

namespace {

std::string AdSdkConsentBool(bool value) { return value ? "true" : "false"; }

void AdSdkConsentLog(const std::string& call) { Engine::Log::Info("advert SDK: " + call); }

} // namespace

std::unique_ptr<IAdMobMediationConsent> CreateAdMobMediationConsent()
{
    return std::make_unique<RecordedAdMobMediationConsent>();
}

std::unique_ptr<IYandexMobileAdsConsent> CreateYandexMobileAdsConsent()
{
    return std::make_unique<RecordedYandexMobileAdsConsent>();
}

void RecordedAdMobMediationConsent::Record(std::string call)
{
    // Logging comes first because the move on the next line leaves call without a dependable
    // value.
    AdSdkConsentLog(call);
    _calls.push_back(std::move(call));
}

void RecordedAdMobMediationConsent::SetAppLovinHasUserConsent(bool consent)
{
    Record("AppLovin.SetHasUserConsent(" + AdSdkConsentBool(consent) + ")");
}

void RecordedAdMobMediationConsent::SetIronSourceConsent(bool consent)
{
    Record("IronSource.SetConsent(" + AdSdkConsentBool(consent) + ")");
}

void RecordedAdMobMediationConsent::SetMetaData(const std::string& key, bool value)
{
    Record("MetaData.Set(\"" + key + "\", " + AdSdkConsentBool(value) + ")");
}

void RecordedAdMobMediationConsent::SetLiftoffMonetizeGdprStatus(bool consent, const std::string& consentMessageVersion)
{
    Record("LiftoffMonetize.SetGDPRStatus(" + AdSdkConsentBool(consent) + ", \"" + consentMessageVersion + "\")");
}

void RecordedAdMobMediationConsent::UpdateInMobiGdprConsent(const StringDictionary& consent)
{
    // The ordered variant keeps entries as they were set, where plain nlohmann::json would sort
    // the keys. With gdpr_consent_available set before gdpr, the text lists them in that order;
    // sorted, gdpr would come first. A repeated key keeps its first position and takes the last
    // value.
    nlohmann::ordered_json dictionary = nlohmann::ordered_json::object();
    for (const auto& [key, value] : consent)
        dictionary[key] = value;
    Record("InMobi.UpdateGDPRConsent(" + dictionary.dump() + ")");
}

void RecordedYandexMobileAdsConsent::SetUserConsent(bool consent)
{
    const std::string call = "YandexMobileAds.SetUserConsent(" + AdSdkConsentBool(consent) + ")";
    AdSdkConsentLog(call);
    _calls.push_back(call);
}

} // namespace Norvellan::Game
