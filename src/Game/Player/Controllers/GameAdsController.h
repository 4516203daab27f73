#pragma once

#include "Core/Event.h"
#include "Game/Ads/AdTypes.h"
#include "Game/Player/Controllers/SliceSubcontroller.h"
#include "Tween/Sequence.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine::Json {
struct RawValue;
}

namespace Norvellan::Game {

class AdsController;
class AdvTargetingLibItem;
class GameAdCoroutineHandler;
class GameAdLogHandler;
class GameAdMediatorFactory;
class GameAdNetworkChecker;
class BattlePass;
class DropData;
class Drops;

// The answer to whether an advert of a place may be shown now: the advert
// type to show, None when none may.
struct AdCheckResult {
    EAdType AdType = EAdType::None;
    bool IsAvailable() const { return AdType != EAdType::None; }
};

// The gate to adverts: whether a place may show one now, the showing through
// the advert service, the day's show counts and cool-down stamps per place
// ("adsData" of the save), and the player's consent given at creation.
class GameAdsController : public SliceSubcontroller<PlayerController::AdsData, &PlayerData::adsData> {
public:
    using Completion = std::function<void(const ShowAdResult&)>;

    // A tester's switch; read as None unless the tester's tools are on.
    enum class AdsSwitcherStateType { None = 0, SkipAds = 1, AlwaysSuccess = 2, NoAds = 3 };

    static constexpr EAdType REWARDED_ELSE_INTERSTITIAL
        = static_cast<EAdType>(static_cast<int>(EAdType::Rewarded) | static_cast<int>(EAdType::Interstitial));
    static constexpr std::int32_t SECONDS_PER_DAY = 86400;

    GameAdsController();
    ~GameAdsController() override;

    bool UserConsent = false;
    // The network the last day check chose.
    static inline EAdMediator CurrentMediator = EAdMediator::Unknown;
    // Raised after every daily reset.
    static Engine::Event<>& OnShowCountsReset();

    void Clear() override;
    void Init() override;
    void Dispose() override;

    AdsSwitcherStateType SwitcherState() const;
    void SetSwitcherState(AdsSwitcherStateType state) { _switcherState = state; }

    // The advert service; a test or the tester's tools reach its network through it.
    AdsController& Service() { return *_adsController; }
    // Chooses the network and starts the advert service with it.
    void InitAdsService();

    bool IsAdsInitialized() const;
    bool IsAdsCanInitialized() const;
    bool CheckAdsConditions() const;
    bool CanShowAdsEver(EAdsPlace place, bool log = false) const;
    AdCheckResult CanShowAds(EAdsPlace place, bool logAdStatus);
    bool IsAdAvailable(EAdsPlace place, EAdType adType);
    bool IsAdLoaded(EAdType adType) const;
    bool CheckCooldown(EAdsPlace place) const;
    bool IsMaxShowsReached(EAdsPlace place) const;
    std::int32_t GetMaxShows(EAdsPlace place) const;
    std::int32_t GetShowsCount(EAdsPlace place) const;
    bool IsTargetingAvailable(EAdsPlace place) const { return GetLibItem(place) != nullptr; }
    bool CheckTargeting(EAdsPlace place) const { return IsTargetingAvailable(place); }
    AdvTargetingLibItem* GetLibItem(EAdsPlace place) const;
    std::vector<DropData> GetDrop(EAdsPlace place) const;
    // Null without a library item or drop.
    std::unique_ptr<Drops> GetDrops(EAdsPlace place) const;
    static EAdType GetAdTypeByPlace(EAdsPlace place);
    // The player is in the audience of a control library targeting list;
    // a list that does not read is for nobody.
    static bool PlayerMatches(const Engine::Json::RawValue& targeting);
    static EAdMediator GetMainAdsMediator() { return EAdMediator::AdMob; }
    static EAdMediator GetSecondaryAdsMediator() { return EAdMediator::YandexMobile; }

    // Shows the advert; onCompleted hears every result of the showing (the
    // caller grants the reward on Watched). Counts the show when watched.
    // adDrops, the place's reward or null, only goes into the advert's
    // analytics records; it is copied, so it need not outlive the call.
    // onHidden runs when the network reports the advert gone, whatever its
    // results. False when no showing started (no network, or the service
    // refused it), and then neither callback runs.
    bool ShowAd(EAdsPlace place, EAdType adType, const Drops* adDrops, Completion onCompleted,
                std::function<void()> onHidden = nullptr);
    // The battle pass's: counts the show when it starts and takes it back
    // when the advert failed or was skipped.
    bool ShowAd(EAdsPlace place, EAdType adType, const Drops* adDrops, Completion onCompleted,
                const BattlePass& battlePass);
    void HideBanner(EAdsPlace place);

    void AddShowCount(EAdsPlace place, std::int32_t count);
    void ReserveShowCount(EAdsPlace place) { AddShowCount(place, 1); }
    void Add(EAdsPlace place) { AddShowCount(place, 1); }
    void UnReserveShowCount(EAdsPlace place) { AddShowCount(place, -1); }
    void SetLastShowTimestamp(EAdsPlace place);
    void ResetShowCount(EAdsPlace place);
    void ResetAllShowCounts();
    // Schedules the reset at the next midnight UTC of server time.
    void DelayedResetShowCountCall();
    // A new UTC date of server time since the last check resets the counts.
    void CheckNewDate();
    // The debug time offset changed: the next midnight is another one.
    void TimeHackDelayedResetShowCounts() { DelayedResetShowCountCall(); }

    void SetStartLevelBoost(std::int32_t boostId);
    std::int32_t StartLevelBoostId() const;
    bool IsStartBoostAssigned() const { return StartLevelBoostId() > 0; }

    // The lives-for-adverts window after a failed level was not offered in
    // this location visit and fewer times than the control library's limit.
    bool CanShowFailLivesWindow() const;
    // Marks it offered in this visit and counts it in the save.
    void OnShowFailLivesWindow();
    void OnShowShowroomFailLivesWindow();
    // A new location visit: the window may be offered again.
    void ResetQuillmereWindowsFlags() { FailLivesWindowShowed = false; }
    void OnLocationVisit() { ResetQuillmereWindowsFlags(); }
    bool FailLivesWindowShowed = false;

    // An advert of that kind has finished loading; the advert service raises
    // it (none does on this platform, which has no advert network).
    Engine::Event<EAdType> OnAdLoaded;

private:
    PlayerController::AdsData::AdsInfo* Record(EAdsPlace place) const;
    bool ShowAdImpl(EAdsPlace place, EAdType adType, const Drops* adDrops, Completion onCompleted,
                    const BattlePass* battlePass, std::function<void()> onHidden);
    static std::int32_t ServerNow();

    std::unique_ptr<AdsController> _adsController;
    std::unique_ptr<GameAdMediatorFactory> _adMediatorFactory;
    std::unique_ptr<GameAdCoroutineHandler> _adRoutineHandler;
    std::unique_ptr<GameAdNetworkChecker> _adNetworkChecker;
    std::unique_ptr<GameAdLogHandler> _adLogHandler;
    AdsSwitcherStateType _switcherState = AdsSwitcherStateType::None;
    Engine::SequencePtr _resetCall;
    // The day check waits for a known server time.
    bool _dayChecked = false;
    // Init has run since creation or the last Dispose; a reload of the save
    // does not run it again.
    bool _initializeDirtyFlag = false;
};

} // namespace Norvellan::Game
