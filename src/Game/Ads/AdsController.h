#pragma once

#include "Game/Ads/AdTypes.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Norvellan::Game {

class IAdCooldownData;
class IAdCoroutineHandler;
class IAdLogHandler;
class IAdNetworkChecker;
class IAdTestDevicesData;
class IAdUnitIdData;

// Where a network reports what happened to a showing, by the key it was shown under.
class IAdNetworkListener {
public:
    virtual ~IAdNetworkListener() = default;
    virtual void OnAdResult(const std::string& key, const ShowAdResult& result) = 0;
    virtual void OnAdPaid(const std::string& key, const PaidAdResult& paid) = 0;
    virtual void OnAdHidden(const std::string& key) = 0;
};

// One advertising network's SDK.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;
    // The listener outlives the network.
    virtual void Initialize(const std::string& sdkKey, const std::string& userId, IAdNetworkListener& listener) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsAdLoaded(EAdType adType) const = 0;
    // Starts showing; results arrive through the listener under key.
    virtual void Show(const std::string& key, EAdType adType) = 0;
    virtual void HideBanner(const std::string& place) = 0;
};

// Makes the network object of a mediator; null where the platform has none.
class IAdMediatorFactory {
public:
    virtual ~IAdMediatorFactory() = default;
    virtual std::unique_ptr<IAdNetwork> CreateNetwork(EAdMediator mediator) = 0;
};

// The configuration of the network the adverts controller chose.
struct AdGameData {
    std::unique_ptr<IAdUnitIdData> AdUnitIdData;
    std::unique_ptr<IAdTestDevicesData> AdTestDevicesData;
    std::unique_ptr<IAdCooldownData> AdCooldownData;
};

// Which network to start and the game's plug-ins it runs with.
struct AdService {
    AdService(EAdMediator mediator, IAdMediatorFactory* mediatorFactory) : Mediator(mediator), MediatorFactory(mediatorFactory) {}
    void SetHandlers(IAdCoroutineHandler* routines, IAdNetworkChecker* networkChecker, IAdLogHandler* logHandler)
    {
        Routines = routines;
        NetworkChecker = networkChecker;
        LogHandler = logHandler;
    }

    EAdMediator Mediator;
    IAdMediatorFactory* MediatorFactory;
    IAdCoroutineHandler* Routines = nullptr;
    IAdNetworkChecker* NetworkChecker = nullptr;
    IAdLogHandler* LogHandler = nullptr;
};

// The advert service: one network object, and the callbacks of each showing
// under "<place>_<type>" until the network reports the advert hidden.
class AdsController final : public IAdNetworkListener {
public:
    using Completion = std::function<void(const ShowAdResult&)>;
    using Paid = std::function<void(const PaidAdResult&)>;
    using Closed = std::function<void()>;

    AdsController();
    ~AdsController() override;
    AdsController(const AdsController&) = delete;
    AdsController& operator=(const AdsController&) = delete;

    static AdGameData GameData;

    bool IsAdsInitialized() const;
    bool ApiExist() const { return _network != nullptr; }
    // Creates the network through the factory and initialises it; an
    // existing network is initialised again.
    void InitAdsApi(const AdService& service, const std::string& sdkKey, const std::string& userId);
    bool IsAdLoaded(EAdType adType) const;
    // False, with a warning, when there is no network, the advert is not
    // loaded or the same place and type is showing already.
    bool ShowAd(const std::string& place, EAdType adType, Completion completion, Paid paid, Closed closed);
    void HideBanner(const std::string& place);
    // Drops the network; a showing still registered ends as Failed for its
    // completion (unless it had its end already), then closed.
    void Dispose();
    // Treats result as the close of the showing under callbackId.
    void ForceInvokeOnAdClosed(const std::string& callbackId, const ShowAdResult& result);

    static std::string ShowingKey(const std::string& place, EAdType adType);

    void OnAdResult(const std::string& key, const ShowAdResult& result) override;
    void OnAdPaid(const std::string& key, const PaidAdResult& paid) override;
    void OnAdHidden(const std::string& key) override;

private:
    struct Showing {
        EAdType adType = EAdType::None;
        Completion completion;
        Paid paid;
        Closed closed;
    };

    IAdLogHandler* _log = nullptr;
    std::unique_ptr<IAdNetwork> _network;
    std::map<std::string, Showing> _showings;
};

} // namespace Norvellan::Game
