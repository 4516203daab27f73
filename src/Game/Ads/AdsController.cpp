#include "Game/Ads/AdsController.h"

#include "CommonCore/Debugging/Debug.h"
#include "Game/Ads/AdCooldownData.h"
#include "Game/Ads/AdTestDevicesData.h"
#include "Game/Ads/AdUnitIdData.h"
#include "Game/Ads/IAdLogHandler.h"

#include <utility>

namespace Norvellan::Game {

AdGameData AdsController::GameData;

AdsController::AdsController() = default;

AdsController::~AdsController() = default;

bool AdsController::IsAdsInitialized() const { return _network && _network->IsInitialized(); }

void AdsController::InitAdsApi(const AdService& service, const std::string& sdkKey, const std::string& userId)
{
    _log = service.LogHandler;
    if (!_network && service.MediatorFactory)
        _network = service.MediatorFactory->CreateNetwork(service.Mediator);
    if (_network)
        _network->Initialize(sdkKey, userId, *this);
}

bool AdsController::IsAdLoaded(EAdType adType) const { return _network && _network->IsAdLoaded(adType); }

std::string AdsController::ShowingKey(const std::string& place, EAdType adType)
{
    return place + "_" + AdTypeName(adType);
}

bool AdsController::ShowAd(const std::string& place, EAdType adType, Completion completion, Paid paid, Closed closed)
{
    const std::string key = ShowingKey(place, adType);
    const char* refusal = !_network                        ? "no advert network"
                          : !_network->IsAdLoaded(adType) ? "the advert is not loaded"
                          : _showings.count(key) > 0      ? "the advert is showing already"
                                                           : nullptr;
    if (refusal) {
        const std::string message = "AdsController.ShowAd " + key + ": " + refusal;
        if (_log)
            _log->LogWarning(message);
        else
            Core::Debug::LogWarning(message);
        return false;
    }
    _showings[key] = Showing{adType, std::move(completion), std::move(paid), std::move(closed)};
    _network->Show(key, adType);
    return true;
}

void AdsController::HideBanner(const std::string& place)
{
    if (_network)
        _network->HideBanner(ShowingKey(place, EAdType::Banner));
}

void AdsController::Dispose()
{
    // The network goes without reporting the showings it had: each ends for its
    // caller as failed and closed, so nothing waits on it (a curtain's lock) and
    // no reward is paid. Taken first: a callback may show anew.
    std::map<std::string, Showing> cut = std::exchange(_showings, {});
    _network.reset();
    for (auto& [key, showing] : cut) {
        if (showing.completion)
            showing.completion({showing.adType, EAdStatus::Failed});
        if (showing.closed)
            showing.closed();
    }
}

void AdsController::ForceInvokeOnAdClosed(const std::string& callbackId, const ShowAdResult& result)
{
    Core::Debug::Log("ForceInvokeOnAdClosed");
    const auto it = _showings.find(callbackId);
    if (it == _showings.end())
        return;
    Completion completion = std::move(it->second.completion);
    _showings.erase(it);
    if (completion)
        completion(result);
}

void AdsController::OnAdResult(const std::string& key, const ShowAdResult& result)
{
    const auto it = _showings.find(key);
    if (it == _showings.end() || !it->second.completion)
        return;
    // An end of the showing (failed, skipped or watched) is its last result:
    // a network that reports it again must not pay the reward twice. The
    // entry stays until hidden. A copy either way: the callback may show
    // another advert, which changes the map.
    const bool ends = result.Status == EAdStatus::Failed || result.Status == EAdStatus::Skipped
                      || result.Status == EAdStatus::Watched;
    const Completion completion = ends ? std::move(it->second.completion) : it->second.completion;
    if (ends)
        it->second.completion = nullptr;
    completion(result);
}

void AdsController::OnAdPaid(const std::string& key, const PaidAdResult& paid)
{
    const auto it = _showings.find(key);
    if (it == _showings.end() || !it->second.paid)
        return;
    // Revenue is reported once per showing.
    const Paid callback = std::move(it->second.paid);
    it->second.paid = nullptr;
    callback(paid);
}

void AdsController::OnAdHidden(const std::string& key)
{
    const auto it = _showings.find(key);
    if (it == _showings.end())
        return;
    Closed closed = std::move(it->second.closed);
    _showings.erase(it);
    if (closed)
        closed();
}

} // namespace Norvellan::Game
