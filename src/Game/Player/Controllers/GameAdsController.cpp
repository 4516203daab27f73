/*
 * Decides whether an advert may be shown at a place, shows it through the ads service, and keeps
 * show counts and time stamps in the save. Init adds the missing place records, checks the day and
 * starts the service with the mediator that targeting picks. CanShowAds turns a place into a kind
 * of advert and weighs the library item's limit and cool-down against the record that ShowAd later
 * updates. Counts return to zero when server time enters a new UTC day, through CheckNewDate or a
 * delayed call that arms its successor.
 */
#include "Game/Player/Controllers/GameAdsController.h"

#include "CommonCore/Audio/AudioController.h"
#include "CommonCore/Debugging/DOVirtualDbg.h"
#include "CommonCore/Debugging/Debug.h"
#include "Game/Ads/AdsController.h"
#include "Game/Ads/GameAdCoroutineHandler.h"
#include "Game/Ads/GameAdDataFactory.h"
#include "Game/Ads/GameAdLogHandler.h"
#include "Game/Ads/GameAdMediatorFactory.h"
#include "Game/Ads/GameAdNetworkChecker.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Debugging/DebugTools.h"
#include "Game/Library/Catalogues/AdvTargetingLibrary.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Core/LazyTargeting.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Library/Items/AdvTargetingLibItem.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Player/Controllers/BattlePass/BattlePass.h"
#include "Game/Player/Player.h"
#include "Game/Server/PingController.h"
#include "Game/Settings/SettingsController.h"
#include "Game/UI/Utils.h"
#include "Helpers/NVExtension.h"
#include "Tween/Tweener.h"
#include "Json/Json.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace Norvellan::Game {

namespace {

// Null while the control library has no instance. Callers then treat adverts as not enabled and
// fall back to the main mediator.
const ControlClient* AdsClient()
{
    const ControlLibrary* control = ControlLibrary::Instance();
    return control ? control->Client() : nullptr;
}

} // namespace

// Without a player, or with a targeting that fails to parse, the answer is no match. A bad
// adsEnabledTargeting therefore turns adverts off, and a bad secondaryAdsNetwork leaves the main
// mediator, instead of the exception escaping through Init.
bool GameAdsController::PlayerMatches(const Engine::Json::RawValue& targeting)
{
    Player* player = Player::Instance();
    if (!player)
        return false;
    try {
        return player->CheckTargeting(LazyTargeting().Get(targeting));
    } catch (const Engine::Json::JsonException& error) {
        Core::Debug::LogError(std::string("GameAdsController: a targeting of the control library does not read: ")
                              + error.what());
        return false;
    }
}

// One event shared by every instance and built on first use. Clearing it drops the listeners of
// all of them.
Engine::Event<>& GameAdsController::OnShowCountsReset()
{
    static Engine::Event<> event;
    return event;
}

GameAdsController::GameAdsController()
    : _adsController(std::make_unique<AdsController>()), _adMediatorFactory(std::make_unique<GameAdMediatorFactory>()),
      _adRoutineHandler(std::make_unique<GameAdCoroutineHandler>()),
      _adNetworkChecker(std::make_unique<GameAdNetworkChecker>()), _adLogHandler(std::make_unique<GameAdLogHandler>())
{
}

GameAdsController::~GameAdsController()
{
    // The pending call holds this, so it must not outlive the controller.
    if (_resetCall)
        _resetCall->Kill();
}

std::int32_t GameAdsController::ServerNow()
{
    return Server::PingController::Instance().ApproximateServerTimeSec();
}

// The stored state counts only while the debug tools are enabled; otherwise it reads as None and
// the made-up results further down cannot happen.
GameAdsController::AdsSwitcherStateType GameAdsController::SwitcherState() const
{
    return DebugTools::IsEnabled() ? _switcherState : AdsSwitcherStateType::None;
}

void GameAdsController::Clear()
{
    // Listeners have to subscribe again after a Clear, and so after a Dispose, which ends up here
    // too.
    OnShowCountsReset().Clear();
    SliceSubcontroller::Clear();
}

void GameAdsController::Init()
{
    SliceSubcontroller::Init();
    // A repeated Init goes no further than the base class, so the service is not started twice;
    // Dispose lowers the flag again.
    if (_initializeDirtyFlag)
        return;
    _initializeDirtyFlag = true;
    if (PlayerController::AdsData* data = Slice()) {
        // Records are made up front because the counting and stamping methods change only a record
        // they find and never add one. Adding can move the vector's contents, so a pointer from
        // Record must not be kept across it.
        for (const EAdsPlace place : AllAdsPlaces())
            if (!Record(place))
                data->ads.push_back({place, 0, 0});
    }
    CheckNewDate();
    InitAdsService();
}

void GameAdsController::Dispose()
{
    _adsController->Dispose();
    if (_resetCall) {
        _resetCall->Kill();
        _resetCall.reset();
    }
    // Both flags go down so that the next Init starts the service and compares the day anew.
    _initializeDirtyFlag = false;
    _dayChecked = false;
    Clear();
    SliceSubcontroller::Dispose();
}

void GameAdsController::InitAdsService()
{
    const ControlClient* client = AdsClient();
    // Chosen first, because the unit ids, test devices, cool-downs and privacy options below are
    // all looked up by CurrentMediator.
    CurrentMediator = client && PlayerMatches(client->secondaryAdsNetwork) ? GetSecondaryAdsMediator()
                                                                                 : GetMainAdsMediator();
    AdsController::GameData.AdUnitIdData = GameAdDataFactory::GetUnitIdData(CurrentMediator);
    AdsController::GameData.AdTestDevicesData = GameAdDataFactory::GetTestDevicesData(CurrentMediator);
    AdsController::GameData.AdCooldownData = GameAdDataFactory::GetCooldownData(CurrentMediator);
    if (const auto privacy = GameAdDataFactory::GetPrivacyOptions(CurrentMediator))
        privacy->SetUserConsent(UserConsent);
    AdService service(CurrentMediator, _adMediatorFactory.get());
    // The handlers go in as plain pointers; this controller keeps owning them and has to outlast
    // their use.
    service.SetHandlers(_adRoutineHandler.get(), _adNetworkChecker.get(), _adLogHandler.get());
    const Player* player = Player::Instance();
    // The id is empty when there is no player or the player has no settings yet.
    const std::string userId = player && player->Settings() ? player->Settings()->MobileId() : std::string();
    _adsController->InitAdsApi(service, "", userId);
}

// Null when no save is bound or the place has no record. If a save held the same place twice, the
// first entry would be the one read and changed.
PlayerController::AdsData::AdsInfo* GameAdsController::Record(EAdsPlace place) const
{
    PlayerController::AdsData* data = Slice();
    if (!data)
        return nullptr;
    const auto it = std::find_if(data->ads.begin(), data->ads.end(), [place](const auto& info) { return info.place == place; });
    return it == data->ads.end() ? nullptr : &*it;
}

// ---- availability

bool GameAdsController::IsAdsInitialized() const { return _adsController->IsAdsInitialized(); }

bool GameAdsController::IsAdsCanInitialized() const { return _adsController->ApiExist() && CheckAdsConditions(); }

// Beyond the targeting this also rules out two platforms, Google Play Games on PC and ChromeOS.
bool GameAdsController::CheckAdsConditions() const
{
    const ControlClient* client = AdsClient();
    return client && PlayerMatches(client->adsEnabledTargeting) && !OperatingSystem::IsGooglePlayGamesPC()
           && !OperatingSystem::IsChromeOS();
}

// Answers for the long run: the player is targeted and the place has a library item. Count,
// cool-down and loading are not asked, and the second argument is ignored.
bool GameAdsController::CanShowAdsEver(EAdsPlace place, bool) const
{
    const ControlClient* client = AdsClient();
    return client && PlayerMatches(client->adsEnabledTargeting) && GetLibItem(place);
}

AdCheckResult GameAdsController::CanShowAds(EAdsPlace place, bool logAdStatus)
{
    const EAdType placeType = GetAdTypeByPlace(place);
    AdCheckResult result;
    if (placeType == EAdType::Banner || placeType == EAdType::Interstitial) {
        if (IsAdAvailable(place, placeType))
            result.AdType = placeType;
    } else if (placeType == REWARDED_ELSE_INTERSTITIAL) {
        // Rewarded comes first and interstitial is the fallback. Both asks use the place's one
        // count and cool-down, so in normal running only what is loaded can make them differ.
        if (IsAdAvailable(place, EAdType::Rewarded))
            result.AdType = EAdType::Rewarded;
        else if (IsAdAvailable(place, EAdType::Interstitial))
            result.AdType = EAdType::Interstitial;
    }
    if (logAdStatus) {
        // When nothing is available, a place that takes either kind is logged as Rewarded, the
        // kind tried first; other places log their own kind.
        const EAdType logged = result.IsAvailable()                       ? result.AdType
                               : placeType == REWARDED_ELSE_INTERSTITIAL ? EAdType::Rewarded
                                                                         : placeType;
        GameAnalyticsController::LogAdsEvent(nullptr, place, logged,
                                             result.IsAvailable() ? EAdStatus::Available : EAdStatus::NotAvailable);
    }
    return result;
}

bool GameAdsController::IsAdAvailable(EAdsPlace place, EAdType adType)
{
    if (!IsAdsInitialized())
        return false;
    // A start before the server time was known checks the day now.
    if (!_dayChecked)
        CheckNewDate();
    const AdsSwitcherStateType state = SwitcherState();
    // These two debug states need no loaded advert and ignore the cool-down, but the show limit
    // and the library item still apply.
    if (state == AdsSwitcherStateType::SkipAds || state == AdsSwitcherStateType::AlwaysSuccess)
        return !IsMaxShowsReached(place) && GetLibItem(place);
    const AdvTargetingLibItem* item = GetLibItem(place);
    // A maxViewCount of 0 closes the place. With a limit of 3, counts 0, 1 and 2 pass and a count
    // of 3 is refused.
    return item && item->maxViewCount != 0 && IsAdLoaded(adType) && GetShowsCount(place) < item->maxViewCount
           && CheckCooldown(place);
}

bool GameAdsController::IsAdLoaded(EAdType adType) const
{
    return SwitcherState() != AdsSwitcherStateType::NoAds && _adsController->IsAdLoaded(adType);
}

bool GameAdsController::CheckCooldown(EAdsPlace place) const
{
    const AdvTargetingLibItem* item = GetLibItem(place);
    const PlayerController::AdsData::AdsInfo* record = Record(place);
    // A place without a record has never shown an advert. Wide: a damaged
    // stamp at an int's ends must not wrap the time since.
    const std::int64_t last = record ? record->showAdLastTimeStamp : 0;
    // The comparison is strict: with a cool-down of 60 and a stamp of 1000, 1060 is still refused
    // and 1061 passes. While the server time reads 0, even a place never shown is refused, since 0
    // is not less than 0.
    return (item ? item->cooldown : 0) < ServerNow() - last;
}

// A place without a library item has a limit of 0, so it counts as used up from the start.
bool GameAdsController::IsMaxShowsReached(EAdsPlace place) const { return GetShowsCount(place) >= GetMaxShows(place); }

std::int32_t GameAdsController::GetMaxShows(EAdsPlace place) const
{
    const AdvTargetingLibItem* item = GetLibItem(place);
    return item ? item->maxViewCount : 0;
}

std::int32_t GameAdsController::GetShowsCount(EAdsPlace place) const
{
    const PlayerController::AdsData::AdsInfo* record = Record(place);
    return record ? record->showCount : 0;
}

AdvTargetingLibItem* GameAdsController::GetLibItem(EAdsPlace place) const
{
    const AdvTargetingLibrary* library = AdvTargetingLibrary::Instance();
    return library ? library->GetItemByTargeting(static_cast<std::int32_t>(place)) : nullptr;
}

std::vector<DropData> GameAdsController::GetDrop(EAdsPlace place) const
{
    const AdvTargetingLibItem* item = GetLibItem(place);
    return item ? item->drop : std::vector<DropData>{};
}

// Null stands for both a missing item and an empty drop list, so one pointer check tells a caller
// whether there is a reward.
std::unique_ptr<Drops> GameAdsController::GetDrops(EAdsPlace place) const
{
    const AdvTargetingLibItem* item = GetLibItem(place);
    if (!item || item->drop.empty())
        return nullptr;
    return std::make_unique<Drops>(item->drop);
}

EAdType GameAdsController::GetAdTypeByPlace(EAdsPlace place)
{
    switch (place) {
    case EAdsPlace::LevelRestart:
    case EAdsPlace::OutOfTurns:
    case EAdsPlace::MainBanner:
        return EAdType::Banner;
    case EAdsPlace::Curtains_interstitial:
    case EAdsPlace::Curtains_interstitial_start:
    case EAdsPlace::Curtains_interstitial_restart:
    case EAdsPlace::Curtains_interstitial_win:
    case EAdsPlace::Curtains_interstitial_lose:
    case EAdsPlace::LevelWinOverlay_ads:
    case EAdsPlace::Curtains_interstitial_win_alt:
        return EAdType::Interstitial;
    case EAdsPlace::None:
    case EAdsPlace::bpw_step_ads:
        return EAdType::None;
    default:
        break;
    }
    // Places not named above are sorted by number. A value outside 1 to 46 gives None instead of
    // being offered as a rewarded place.
    const auto value = static_cast<std::int32_t>(place);
    // 7, 8, 10 and 14 name no place.
    if (value < 1 || value > 46 || value == 7 || value == 8 || value == 10 || value == 14)
        return EAdType::None;
    return REWARDED_ELSE_INTERSTITIAL;
}

// ---- showing and counting

bool GameAdsController::ShowAd(EAdsPlace place, EAdType adType, const Drops* adDrops, Completion onCompleted,
                               std::function<void()> onHidden)
{
    return ShowAdImpl(place, adType, adDrops, std::move(onCompleted), nullptr, std::move(onHidden));
}

// The pass is read only before this call returns; the completion keeps just the log name taken
// from it, so the pass need not live until the advert closes.
bool GameAdsController::ShowAd(EAdsPlace place, EAdType adType, const Drops* adDrops, Completion onCompleted,
                               const BattlePass& battlePass)
{
    return ShowAdImpl(place, adType, adDrops, std::move(onCompleted), &battlePass, nullptr);
}

// Returns whether the showing was accepted; how it ended comes through onCompleted. Passing a
// battle pass is what selects counting at the start.
bool GameAdsController::ShowAdImpl(EAdsPlace place, EAdType adType, const Drops* adDrops, Completion onCompleted,
                                   const BattlePass* battlePass, std::function<void()> onHidden)
{
    const std::string callbackId = EAdsPlaceName(place);
    const AdsSwitcherStateType state = SwitcherState();
    if (state == AdsSwitcherStateType::SkipAds || state == AdsSwitcherStateType::AlwaysSuccess) {
        // The made-up showing is stamped and counted like a real one, even when it reports
        // Skipped, so repeated debug showings still run into the limit.
        SetLastShowTimestamp(place);
        AddShowCount(place, 1);
        const ShowAdResult madeUp{GetAdTypeByPlace(place),
                                  state == AdsSwitcherStateType::SkipAds ? EAdStatus::Skipped : EAdStatus::Watched};
        _adsController->ForceInvokeOnAdClosed(callbackId, madeUp);
        // The caller hears it too, so a reward or a waiting curtain is not left hanging.
        if (onCompleted)
            onCompleted(madeUp);
        return true;
    }
    if (!_adsController->ApiExist())
        return false;
    // A battle pass showing is counted at once and taken back if it fails or is skipped: 2 becomes
    // 3, then 2 again. Any other showing stays at 2 until Watched makes it 3.
    const bool countsAtStart = battlePass != nullptr;
    if (countsAtStart)
        AddShowCount(place, 1);
    UI::Utils::SetFullscreenMode(false);
    // A regular pass logs as "battlepass_step_ads", a short or quest one as "bpw_step_ads", others not at all.
    const BattlePassType passType = battlePass ? battlePass->Type() : BattlePassType::Invalid;
    const char* passPlace = passType == BattlePassType::Base                                     ? "battlepass_step_ads"
                            : passType == BattlePassType::Short || passType == BattlePassType::Quest ? "bpw_step_ads"
                                                                                                     : nullptr;
    // Copied, because the result may arrive after the caller's drops are gone.
    std::optional<Drops> reward = adDrops ? std::optional<Drops>(*adDrops) : std::nullopt;
    auto completion = [this, place, countsAtStart, passPlace, reward = std::move(reward),
                       onCompleted = std::move(onCompleted)](const ShowAdResult& result) {
        // Points at the lambda's own copy, so it is taken here, when the lambda runs, and not at
        // capture time.
        const Drops* logged = reward ? &*reward : nullptr;
        // The caller hears first. For a showing without a pass the count has not moved yet, so
        // GetShowsCount asked from inside onCompleted still gives the old number.
        if (onCompleted)
            onCompleted(result);
        if (countsAtStart) {
            if (result.Status == EAdStatus::Failed || result.Status == EAdStatus::Skipped)
                AddShowCount(place, -1);
            if (passPlace)
                GameAnalyticsController::LogAdsBattlePassEvent(logged, passPlace, result.AdType, result.Status);
        } else {
            if (result.Status == EAdStatus::Watched)
                AddShowCount(place, 1);
            DispatchInternalDataChanged();
            GameAnalyticsController::LogAdsEvent(logged, place, result.AdType, result.Status);
        }
    };
    // The sound is checked before the caller's own callback, which may be empty and is so for
    // every battle pass showing.
    auto closed = [onHidden = std::move(onHidden)] {
        Core::AudioController::CheckSoundState(true);
        Core::AudioController::CheckSoundOnVisibilityChanged = true;
        if (onHidden)
            onHidden();
    };
    if (_adsController->ShowAd(callbackId, adType, std::move(completion), nullptr, std::move(closed))) {
        // Stamped only for a showing the service took: a refused one starts no cool-down.
        SetLastShowTimestamp(place);
        return true;
    }
    // The service refused the showing, so the count added at the start is given back here.
    if (countsAtStart)
        AddShowCount(place, -1);
    return false;
}

void GameAdsController::HideBanner(EAdsPlace place) { _adsController->HideBanner(EAdsPlaceName(place)); }

void GameAdsController::AddShowCount(EAdsPlace place, std::int32_t count)
{
    // The floor of 0 matters when a day's reset falls between a battle pass start and its failure:
    // the count is already 0 and taking 1 back must not make it negative.
    if (PlayerController::AdsData::AdsInfo* record = Record(place))
        record->showCount = std::max(0, Helpers::NVExtension::SumToInt32(record->showCount, count));
    DispatchInternalDataChanged();
}

void GameAdsController::SetLastShowTimestamp(EAdsPlace place)
{
    const std::int32_t now = ServerNow();
    // Two stamps are written, one for the place and one for adverts as a whole. CheckCooldown
    // reads the place's, so one place's showing does not hold up another.
    if (PlayerController::AdsData::AdsInfo* record = Record(place))
        record->showAdLastTimeStamp = now;
    if (PlayerController::AdsData* data = Slice())
        data->showAdLastTimeStamp = now;
    DispatchInternalDataChanged();
}

// A missing record is logged and left missing. Nothing is marked dirty here; ResetAllShowCounts
// does that once after its loop.
void GameAdsController::ResetShowCount(EAdsPlace place)
{
    PlayerController::AdsData::AdsInfo* record = Record(place);
    if (!record) {
        Core::Debug::LogError(std::string("Reset AdsPlace = ") + EAdsPlaceName(place) + " Fail! AdsItem = null");
        return;
    }
    record->showCount = 0;
}

void GameAdsController::ResetAllShowCounts()
{
    // Only counts are cleared. Place stamps stay, so a cool-down that began before midnight runs
    // on into the new day.
    if (PlayerController::AdsData* data = Slice()) {
        for (const EAdsPlace place : AllAdsPlaces())
            ResetShowCount(place);
        data->failLivesShowCount = 0;
    }
    DelayedResetShowCountCall();
    // Raised after the counts are zero and the next reset is armed, so listeners that read the
    // counts see the new day's.
    OnShowCountsReset().Raise();
    DispatchInternalDataChanged();
}

void GameAdsController::DelayedResetShowCountCall()
{
    const std::int32_t now = ServerNow();
    // With no server time there is no midnight to aim for, and a call already pending is left
    // alone.
    if (now <= 0)
        return;
    // At most one reset may be pending, so the earlier one is stopped before its handle is
    // replaced.
    if (_resetCall)
        _resetCall->Kill();
    // With 86400 seconds to the day, 200000 is 27200 seconds into day 2, so the delay is 59200 and
    // midnight is 259200. Exactly at midnight the delay is a whole day, never 0.
    const std::int32_t delay = SECONDS_PER_DAY - now % SECONDS_PER_DAY;
    // The new day is the save's: a start later that day must not reset the
    // counts it has shown since. The clock's last day ends past its last stamp.
    const std::int32_t midnight = Helpers::NVExtension::SumToInt32(now, delay);
    _resetCall = Core::DOVirtualDbg::DelayedCall2(
        "AdsController::DelayedResetShowCountCall", static_cast<float>(delay), [this, midnight] {
            // Stamped before the reset, and never moved backwards. With 259200 saved, a start at
            // 260000 falls in the same day 3 and keeps its counts.
            if (PlayerController::AdsData* data = Slice())
                data->lastDayTimestamp = std::max(data->lastDayTimestamp, midnight);
            ResetAllShowCounts();
        });
}

// Compares whole days, not elapsed time. With a saved stamp of 172000 (day 1), 200000 (day 2)
// resets the counts; with 173000 (day 2) it only arms the midnight call.
void GameAdsController::CheckNewDate()
{
    PlayerController::AdsData* data = Slice();
    const std::int32_t now = ServerNow();
    // Without a server time there is no day to compare; the next ask checks again.
    if (!data || now <= 0)
        return;
    // Set only once a server time was there to compare, so IsAdAvailable keeps asking until then.
    _dayChecked = true;
    // One boundary for the start and the running game: the UTC date of server time.
    if (now / SECONDS_PER_DAY > data->lastDayTimestamp / SECONDS_PER_DAY)
        ResetAllShowCounts();
    else
        DelayedResetShowCountCall();
    // Written last, because the comparison above needs the earlier stamp.
    data->lastDayTimestamp = now;
}

// ---- save values

void GameAdsController::SetStartLevelBoost(std::int32_t boostId)
{
    if (PlayerController::AdsData* data = Slice())
        data->startLevelBoostId = boostId;
    DispatchInternalDataChanged();
}

// Without a bound save the id reads as 0.
std::int32_t GameAdsController::StartLevelBoostId() const { return Slice() ? Slice()->startLevelBoostId : 0; }

// Needs a bound save and a livesForAdsOnFail entry; without that entry the window stays off. With
// a limit of 2, counts 0 and 1 let it open, and FailLivesWindowShowed closes it whatever the
// count.
bool GameAdsController::CanShowFailLivesWindow() const
{
    const ControlClient* client = AdsClient();
    if (!Slice() || !client || !client->livesForAdsOnFail || FailLivesWindowShowed)
        return false;
    return Slice()->failLivesShowCount < client->livesForAdsOnFail->limit;
}

void GameAdsController::OnShowFailLivesWindow()
{
    FailLivesWindowShowed = true;
    if (Slice())
        ++Slice()->failLivesShowCount;
}

// Keeps a count of its own but shares the flag, so showing this window also makes
// CanShowFailLivesWindow answer no, without using up that window's limit.
void GameAdsController::OnShowShowroomFailLivesWindow()
{
    FailLivesWindowShowed = true;
    if (Slice())
        ++Slice()->showroomFailLivesShowCount;
}

} // namespace Norvellan::Game
