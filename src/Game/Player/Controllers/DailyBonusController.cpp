/*
 * Decides once per server date whether a calendar day can be picked up, and records the pickup in
 * the save. Init asks for the server time and loads the window's package, and coming online later
 * repeats the ping and any load that has not succeeded. IsAvailable needs both the package and a
 * known server time, and it remembers the time it checked. PickupBonus then stamps the pickup with
 * that time, moves to the next day and starts a new calendar after the last one.
 */
#include "Game/Player/Controllers/DailyBonusController.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Assets/LocalAssetBundleLoader.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Library/BundleLibrary.h"
#include "CommonCore/Server/RequestSendProcess.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "CommonCore/Utils/OnlineCheckService.h"
#include "CommonCore/Utils/TimeUtil.h"
#include "Game/Assets/AssetsLoadingHelper.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Items/DailyLibItem.h"
#include "Game/Player/Controllers/GameAdsController.h"
#include "Game/Player/Player.h"
#include "Game/Server/Requests/GamePingRequest.h"
#include "Helpers/NVExtension.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace Norvellan::Game {

namespace {

constexpr std::uint64_t MS_PER_DAY = 86'400'000;

} // namespace

DailyBonusController::DailyBonusController() : _alive(std::make_shared<bool>(true)) {}

DailyBonusController::~DailyBonusController() { *_alive = false; }

// The package and the known server time outlive this call; only the subscription, the shown flag
// and the slice go.
void DailyBonusController::Clear()
{
    _onlineSubscription.Reset();
    _isShowedOnStart = false;
    SliceSubcontroller::Clear();
}

void DailyBonusController::Init()
{
    SliceSubcontroller::Init();
    SetServerTime();
    const ControlLibrary* control = ControlLibrary::Instance();
    const std::int32_t bundleId = control && control->Client() ? control->Client()->dailyBonusWindowBundle : 0;
    // Set before Bundle and PreloadFactory, which both find the package's record through this id.
    // An id of 0 is kept as well and simply looked up.
    _bundleId = bundleId;
    if (!Bundle())
        Core::Debug::LogError("Cant find bundle for DailyBonus with bundleId: " + std::to_string(bundleId));
    if (Core::InternetChecker::IsConnectionAvailable()) {
        PreloadFactory();
    } else {
        // A load still running is dropped with its source: it must neither mark
        // the package loaded nor keep a later online event from loading it.
        ++_drops;
        _factory.reset();
        _factoryGot = false;
        _factoryGetInProcess = false;
    }
    // Released before subscribing again, so a repeated Init does not leave two handlers for one
    // status change.
    _onlineSubscription.Reset();
    if (Core::OnlineCheckService* checker = Core::OnlineCheckService::Instance())
        _onlineSubscription
            = checker->OnStatusChanged().Subscribe([this](bool isConnected) { OnOnlineStatusChange(isConnected); });
}

const char* DailyBonusController::WindowName() const
{
    // A shipped package names itself by its file, a downloaded one by its library title.
    const std::string name = _factory ? _factory->Name() : std::string();
    // Either form of the name selects the scrollable calendar. With no package the name is empty,
    // so the reward window is the answer.
    const bool scrollable
        = name == SCROLLABLE_FACTORY || name == Core::LocalAssetBundleLoader::GetLocalBundleFileName(SCROLLABLE_FACTORY);
    return scrollable ? DAILY_BONUS_WINDOW : DAILY_REWARD_WINDOW;
}

std::uint64_t DailyBonusController::ServerTimeMs() const
{
    // 0 stands for an unknown time and must not be moved on, or it would pass for a real one.
    if (_serverTime == 0)
        return 0;
    // A clock moved backwards adds nothing.
    const std::int64_t elapsed = std::max<std::int64_t>(0, Core::TimeUtil::GetTimestampInMilliseconds() - _serverTimeDeviceStamp);
    // With a server time of 1,000,000 that arrived at device time 500,000, a device time of
    // 507,000 gives 1,007,000, and one of 400,000 still gives 1,000,000.
    return _serverTime + static_cast<std::uint64_t>(elapsed);
}

void DailyBonusController::SetKnownServerTime(std::uint64_t serverTimeMs)
{
    // Both values are set together, since ServerTimeMs measures the elapsed time between them.
    _serverTime = serverTimeMs;
    _serverTimeDeviceStamp = Core::TimeUtil::GetTimestampInMilliseconds();
}

void DailyBonusController::SetFactory(std::shared_ptr<Core::IAssetFactory> factory)
{
    // A null package leaves the controller not ready.
    _factory = std::move(factory);
    _factoryGot = _factory != nullptr;
    _factoryGetInProcess = false;
}

void DailyBonusController::IsAvailable(const std::function<void(bool)>& onDone)
{
    bool available = false;
    if (IsReadyToShow()) {
        const Player* player = Player::Instance();
        // Compared as a string, so the text decides and not the pointer. Only the reward window
        // waits for adverts to be initialized.
        const bool needsAdverts = std::string(WindowName()) == DAILY_REWARD_WINDOW;
        const bool advertsReady = player && player->Ads && player->Ads->IsAdsInitialized();
        const std::uint64_t now = ServerTimeMs();
        if ((!needsAdverts || advertsReady) && now != 0 && Slice()) {
            // A negative saved time is raised to 0 first. Cast directly, it would become a huge
            // unsigned number and no date would ever be later.
            const auto lastPickup = static_cast<std::uint64_t>(std::max<std::int64_t>(0, Slice()->lastPickupTime));
            // Only a later date: a server time on a date before the pickup's
            // (the device clock moved back since the ping, or a fresh ping after
            // it had run ahead) would give the same day's bonus again.
            available = now / MS_PER_DAY > lastPickup / MS_PER_DAY;
            // Remembered even when the bonus is not available; ApplyCurrentDayData later uses it
            // as the pickup time.
            _lastCheckUpTime = now;
        }
    }
    if (onDone)
        onDone(available);
}

void DailyBonusController::SetShowed()
{
    _isShowedOnStart = true;
    _showedDayIndex = CurrentDayIndex();
}

const Core::BundleLibItem* DailyBonusController::Bundle() const
{
    Core::BundleLibrary* bundles = Core::BundleLibrary::Instance();
    // Looked up afresh each time, because the library may have been loaded again and its records
    // replaced.
    return bundles && _bundleId ? bundles->GetItem(*_bundleId) : nullptr;
}

void DailyBonusController::PreloadFactory()
{
    const Core::BundleLibItem* bundle = Bundle();
    if (_factoryGetInProcess || !bundle)
        return;
    // Set before the load starts, so a callback that runs inside the call can clear it and a
    // second call meanwhile returns at once.
    _factoryGetInProcess = true;
    _factory = AssetsLoadingHelper::LoadFactoryWithAtlases(*bundle, _alive, [this, drops = _drops](bool success) {
        // A callback from before the last drop must not touch the flags, which by now may belong
        // to a newer load.
        if (drops != _drops)
            return;
        _factoryGetInProcess = false;
        if (success)
            _factoryGot = true;
    });
    // No package means no load to wait for, so the flag is cleared and the next online event can
    // try again.
    if (!_factory)
        _factoryGetInProcess = false;
}

void DailyBonusController::ApplyCurrentDayData()
{
    DailyBonusData* data = Slice();
    if (!data)
        return;
    // A pickup without a check in this run takes the server time now, never 0.
    std::uint64_t stamp = _lastCheckUpTime != 0 ? _lastCheckUpTime : ServerTimeMs();
    // The device clock is the last resort when no ping has answered.
    if (stamp == 0)
        stamp = static_cast<std::uint64_t>(Core::TimeUtil::GetTimestampInMilliseconds());
    // Compared by date, not by hours: a pickup one millisecond before UTC midnight allows the next
    // one right after it.
    data->lastPickupTime = static_cast<std::int64_t>(stamp);
    // A damaged index at the int limit stays there, past the last day, so the calendar ends.
    data->currentDayIndex = Helpers::NVExtension::SumToInt32(data->currentDayIndex, 1);
}

void DailyBonusController::TryCompleteWeekBonus()
{
    DailyBonusData* data = Slice();
    // A damaged index below day 0 has no day either: it starts a new calendar.
    if (!data || (data->currentDayIndex >= 0 && data->currentDayIndex <= DAYS_AMOUNT - 1))
        return;
    data->libItemId = 0;
    data->type = 0;
    data->currentDayIndex = 0;
}

void DailyBonusController::PickupBonus()
{
    if (!Slice())
        return;
    // The index has to advance before the end of the calendar is tested, and the save is marked
    // once, after both steps.
    ApplyCurrentDayData();
    TryCompleteWeekBonus();
    DispatchInternalDataChanged();
}

void DailyBonusController::UpdateDailyBonusData(const DailyLibItem& item)
{
    if (!Slice())
        return;
    // Changes the slice only; the save is not marked here.
    Slice()->libItemId = item.id;
    Slice()->type = item.typeId;
}

void DailyBonusController::SetServerTime()
{
    if (!Core::InternetChecker::IsConnectionAvailable())
        return;
    auto ping = Server::PingRequest::Send();
    if (!ping)
        return;
    std::weak_ptr<bool> alive = _alive;
    ping->Handle([this, alive](Core::RequestResult<Core::Response> result) {
        // A time of 0 is refused as well, since it would make a known server time look unknown.
        if (alive.expired() || !result.isSuccess || result.system.time == 0)
            return;
        SetKnownServerTime(result.system.time);
    });
}

void DailyBonusController::OnOnlineStatusChange(bool isConnected)
{
    if (!isConnected)
        return;
    // A package already loaded is kept, while the server time is asked for on each return online.
    if (!_factoryGot)
        PreloadFactory();
    SetServerTime();
}

void DailyBonusController::DebugSetNextDay()
{
    if (!Slice())
        return;
    // A pickup time of 0 falls on the first date of the epoch, so any later server date allows a
    // pickup. The day index stays as it is.
    Slice()->lastPickupTime = 0;
    DispatchInternalDataChanged();
}

void DailyBonusController::DebugResetDaiyBonus()
{
    DailyBonusData* data = Slice();
    if (!data)
        return;
    // Back to the first day with no item chosen and no pickup recorded, so the calendar can start
    // at once.
    data->currentDayIndex = 0;
    data->lastPickupTime = 0;
    data->libItemId = 0;
    data->type = 0;
    DispatchInternalDataChanged();
}

} // namespace Norvellan::Game
