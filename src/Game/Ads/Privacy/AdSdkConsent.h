#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Norvellan::Game {

// The consent calls of the AdMob SDK's mediation adapters.
class IAdMobMediationConsent {
public:
    // A string dictionary in the order its entries are set.
    using StringDictionary = std::vector<std::pair<std::string, std::string>>;

    virtual ~IAdMobMediationConsent() = default;
    virtual void SetAppLovinHasUserConsent(bool consent) = 0;
    virtual void SetIronSourceConsent(bool consent) = 0;
    // The adapter that takes consent as a metadata entry.
    virtual void SetMetaData(const std::string& key, bool value) = 0;
    virtual void SetLiftoffMonetizeGdprStatus(bool consent, const std::string& consentMessageVersion) = 0;
    virtual void UpdateInMobiGdprConsent(const StringDictionary& consent) = 0;
};

// The Yandex Mobile Ads SDK's consent flag.
class IYandexMobileAdsConsent {
public:
    virtual ~IYandexMobileAdsConsent() = default;
    virtual void SetUserConsent(bool consent) = 0;
};

// This platform has no advert SDK: the stand-ins record each call, in order,
// and write it to the engine's log.
std::unique_ptr<IAdMobMediationConsent> CreateAdMobMediationConsent();
std::unique_ptr<IYandexMobileAdsConsent> CreateYandexMobileAdsConsent();

class RecordedAdMobMediationConsent final : public IAdMobMediationConsent {
public:
    void SetAppLovinHasUserConsent(bool consent) override;
    void SetIronSourceConsent(bool consent) override;
    void SetMetaData(const std::string& key, bool value) override;
    void SetLiftoffMonetizeGdprStatus(bool consent, const std::string& consentMessageVersion) override;
    void UpdateInMobiGdprConsent(const StringDictionary& consent) override;

    // "AppLovin.SetHasUserConsent(false)", "InMobi.UpdateGDPRConsent({...})" and so on.
    const std::vector<std::string>& Calls() const { return _calls; }

private:
    void Record(std::string call);

    std::vector<std::string> _calls;
};

class RecordedYandexMobileAdsConsent final : public IYandexMobileAdsConsent {
public:
    void SetUserConsent(bool consent) override;

    const std::vector<std::string>& Calls() const { return _calls; }

private:
    std::vector<std::string> _calls;
};

} // namespace Norvellan::Game
