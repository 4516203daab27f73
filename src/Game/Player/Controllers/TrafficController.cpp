/*
 * Runs a promotion offer from two triggers: a Juggler tick that picks an item and gets its package
 * loaded, and a server-day check at Init that empties the daily show count. ReadyToShow joins the
 * item, the save record, both show limits and the package into one answer. OnTrafficWindowOpened
 * then books a show against those limits, and OnReceiveDrop gives the gift and opens the link.
 */
#include "Game/Player/Controllers/TrafficController.h"

#include "App/Routine.h"
#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Juggler/Juggler.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "CommonCore/Utils/TimeUtil.h"
#include "Game/Library/Catalogues/TrafficLibrary.h"
#include "Game/Library/Items/TrafficLibItem.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Player.h"
#include "Game/Server/PingController.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/RestorePurchaseParams.h"
#include "Game/Utils/GameTimeUtil.h"
#include "Helpers/NVExtension.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

namespace Norvellan::Game {

namespace {

constexpr std::int32_t TRAFFIC_SECONDS_PER_DAY = 86400;
constexpr std::int32_t TRAFFIC_SECONDS_PER_HOUR = 3600;

// Tuples compare from left to right, so year decides before month and month before day: (2023, 12,
// 31) is less than (2024, 1, 1).
std::tuple<int, int, int> TrafficLocalDate(std::int32_t seconds)
{
    const Core::DateTime date = Core::TimeUtil::TimestampToDateTime(seconds);
    return {date.Year(), date.Month(), date.Day()};
}

} // namespace

TrafficController::~TrafficController()
{
    // The Juggler holds a raw pointer, so an object destroyed without Clear must still take itself
    // off; after Clear the flag is false and nothing is removed twice.
    if (_registered)
        Core::Juggler::RemoveUpdateHandler(this);
}

void TrafficController::Init()
{
    SliceSubcontroller::Init();
    // A repeated Init without Clear must not register the handler a second time.
    if (!_registered) {
        _registered = true;
        Core::Juggler::AddUpdateHandler(this);
    }
    DailyCheck();
}

void TrafficController::Clear()
{
    if (_registered) {
        _registered = false;
        Core::Juggler::RemoveUpdateHandler(this);
    }
    _trafficItemId = 0;
    _package.Reset();
    SliceSubcontroller::Clear();
}

void TrafficController::DailyCheck()
{
    TrafficData* data = Slice();
    const std::int32_t server = Server::PingController::Instance().ApproximateServerTimeSec();
    // Without a server time there is no day to compare: storing 0 as the day
    // would make the next check empty today's count.
    if (!data || server == 0)
        return;
    if (TrafficLocalDate(data->lastDayTimestamp) < TrafficLocalDate(server)) {
        data->countShow = 0;
    } else {
        // The count returns to 0 at the next midnight UTC of server time, on real seconds.
        const std::int32_t delay = TRAFFIC_SECONDS_PER_DAY - server % TRAFFIC_SECONDS_PER_DAY;
        // The new day is the save's: a start later that day must not empty the
        // shows counted since. The clock's last day ends past its last stamp.
        const std::int32_t midnight = Helpers::NVExtension::SumToInt32(server, delay);
        // At 82800 seconds into the day the wait is 3600 seconds; exactly at midnight it is a
        // whole day. The lambda captures nothing on purpose: parameters are kept in the
        // coroutine's frame, while captures would die with the temporary lambda before the wait
        // ends.
        Core::Juggler::StartCoroutine([](float wait, std::int32_t day, std::weak_ptr<const void> alive,
                                         TrafficController* self) -> Engine::Routine {
            co_yield Engine::Wait::RealtimeSeconds(wait);
            // The controller may be destroyed during the wait, so self must not be touched before
            // this test.
            if (alive.expired())
                co_return;
            // The record is fetched again after the wait instead of keeping the earlier pointer,
            // which a reload could have replaced.
            if (TrafficData* record = self->Slice()) {
                record->countShow = 0;
                record->lastDayTimestamp = std::max(record->lastDayTimestamp, day);
            }
        }(static_cast<float>(delay), midnight, _life.Watch(), this));
    }
    data->lastDayTimestamp = server;
}

void TrafficController::Update()
{
    // The counter starts at 0, so the first call makes it -1 and acts. Set to 59, it then takes 59
    // skipped calls to come down to 0, and the 60th acts again.
    if (--_skipFrameCount >= 0)
        return;
    _skipFrameCount = UPDATE_SKIP_FRAME_COUNT;
    Act();
}

const TrafficLibItem* TrafficController::TrafficItem() const
{
    TrafficLibrary* library = TrafficLibrary::Instance();
    // Id 0 means nothing is chosen and is not looked up.
    return library && _trafficItemId != 0 ? library->GetItem(_trafficItemId) : nullptr;
}

void TrafficController::ChooseItem()
{
    TrafficLibrary* library = TrafficLibrary::Instance();
    const TrafficLibItem* item = library ? library->GetItemWithTargeting() : nullptr;
    _trafficItemId = item ? item->id : 0;
    if (item && !_dropData)
        _dropData = item->GetDrops();
}

void TrafficController::Act()
{
    // When the stored id yields no item, one is chosen and looked up again. If there is still
    // none, the next acting tick tries anew.
    if (!TrafficItem()) {
        ChooseItem();
        if (!TrafficItem())
            return;
    }
    const TrafficLibItem* item = TrafficItem();
    // A package that is ready or on its way is left alone, otherwise each acting tick would start
    // the load again.
    if (_package.Ready() || _package.Loading())
        return;
    if (!_package.Find(item->bundleId)) {
        Core::Debug::LogError("Cant find bundle for TrafficItem with bundleId: " + std::to_string(item->bundleId));
        return;
    }
    // Without a connection the package is reset, and later ticks test the connection again.
    if (Core::InternetChecker::IsConnectionAvailable())
        _package.Load({});
    else
        _package.Reset();
}

bool TrafficController::IsShowsLimitReached() const
{
    const TrafficLibItem* item = TrafficItem();
    const std::int32_t limit = item ? item->maxViewCount : 0;
    // A limit below 1, which includes having no item, counts as reached and blocks shows. With a
    // limit of 3, a count of 2 still allows one and a count of 3 does not.
    return limit < 1 || (Slice() && Slice()->countShow >= limit);
}

bool TrafficController::IsIntervalToShowPassed() const
{
    const TrafficLibItem* item = TrafficItem();
    // Widened to 64 bits before multiplying, as more than 596523 hours would overflow 32 bits in
    // seconds.
    const std::int64_t cooldown = static_cast<std::int64_t>(item ? item->cooldownInHours : 0)
                                  * TRAFFIC_SECONDS_PER_HOUR;
    const std::int64_t last = Slice() ? Slice()->lastShowStamp : 0;
    // The comparison is strict: a cool-down of 2 hours is 7200 seconds, and the offer returns at
    // 7201. The stamp comes from this same clock in OnTrafficWindowOpened.
    return static_cast<std::int64_t>(TimeUtil::GetTimestamp()) - last > cooldown;
}

std::shared_ptr<const Engine::Sprite> TrafficController::GetSettingsBanner() const
{
    Core::IAssetFactory* factory = Factory();
    return factory ? factory->GetSprite(SETTINGS_BANNER, true) : nullptr;
}

bool TrafficController::ReadyToShow() const
{
    // The record is tested here because the two limit checks treat a missing one as nothing shown
    // yet.
    return TrafficItem() && Slice() && !IsShowsLimitReached() && IsIntervalToShowPassed() && _package.Factory()
           && _package.Ready();
}

void TrafficController::OnTrafficWindowOpened()
{
    if (!Slice())
        return;
    // Stamp and count are written together, since the cool-down reads the first and the daily
    // limit the second.
    Slice()->lastShowStamp = TimeUtil::GetTimestamp();
    ++Slice()->countShow;
    DispatchInternalDataChanged();
}

std::optional<std::string> TrafficController::SafeLink(const TrafficLibItem& item)
{
    std::string link = "https://" + item.link;
    // The test covers the whole address as it will be opened, prefix included.
    if (!OperatingSystem::IsPlainHttpsUrl(link))
        return std::nullopt;
    return link;
}

void TrafficController::OnReceiveDrop(std::function<void()> onClose)
{
    Player* player = Player::Instance();
    int transactionId = -1;
    // A second play (the settings window's) repeats neither the gift nor its overlay.
    const bool giveGift = _dropData && !IsGiftReceived();
    // Only the overlay of a decor gift flies it to the HUD. Any other gift
    // reaches the displayed counts at once: a transaction nothing pays off
    // would stay open and keep them from catching up with the real ones.
    const bool showGift = giveGift && !_dropData->decorSkins.empty();
    if (giveGift && player && player->Drop) {
        if (showGift)
            transactionId = player->Drop->ApplyAnimatedDrop(*_dropData);
        else
            player->Drop->ApplyInstantDrop(*_dropData);
    }
    // onClose is handed to the overlay and nowhere else, so a play that shows no overlay does not
    // call it.
    if (showGift) {
        RestorePurchaseParams prms;
        prms.drops = *_dropData;
        prms.placeTag = "traffic";
        prms.transactionId = transactionId;
        OverlayManager::ShowRestorePurchaseOverlayInChain(prms, std::move(onClose));
    }
    if (const TrafficLibItem* item = TrafficItem()) {
        if (const std::optional<std::string> link = SafeLink(*item))
            OperatingSystem::OpenURL(*link);
        else
            Core::Debug::LogError("TrafficController: the link \"" + item->link
                                  + "\" is not a plain host and path; not opened");
    }
    // Must stay after giveGift is worked out: with the flag already set, the gift would be
    // withheld on the first play too.
    OnGiftReceived();
}

void TrafficController::OnGiftReceived()
{
    if (!Slice())
        return;
    Slice()->isGiftReceived = true;
    DispatchInternalDataChanged();
}

void TrafficController::DebugSetReady(std::shared_ptr<Core::IAssetFactory> factory)
{
    _package.Reset();
    _package.SetReady(std::move(factory));
    // ChooseItem fills the drops only while they are empty, so they are dropped here to be taken
    // from the newly chosen item.
    _dropData.reset();
    _trafficItemId = 0;
    if (_package.Factory())
        ChooseItem();
}

} // namespace Norvellan::Game
