/*
 * Decides on throttled ticks when a balloon is due and raises an event for it instead of showing
 * it. An acting tick first rolls the day over, then makes sure the asset package is loaded, then
 * tests the first-show delay and the cool-down. Stamps and counts live in the save slice, while
 * the session flags last only as long as the controller. The shower must report back through
 * UpdateFirstShow, SetCompletedPath and UpdateCooldownStamp, or the cool-down and the day count do
 * not advance.
 */
#include "Game/Player/Controllers/BalloonController.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Juggler/Juggler.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "Game/Library/Catalogues/AdvTargetingLibrary.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Player/Controllers/GameAdsController.h"
#include "Game/Player/Data/AdsData.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/SceneController.h"
#include "Game/Server/PingController.h"
#include "Game/UI/Components/BalloonItem.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/Presenters/BalloonItemPresenter.h"
#include "Helpers/NVExtension.h"

#include <string>
#include <utility>

namespace Norvellan::Game {

namespace {

constexpr std::int32_t BALLOON_SECONDS_PER_DAY = 86400;
constexpr std::int32_t BALLOON_SECONDS_PER_HOUR = 3600;

const ControlRecords::Balloon* BalloonControls()
{
    // Null when the library, its client or its balloon record is missing. The pointer reaches into
    // the library's own record, so it is fetched anew at each use and not kept.
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    return client && client->balloon ? &*client->balloon : nullptr;
}

} // namespace

BalloonController::~BalloonController()
{
    // The juggler was given a raw pointer to this object, so a handler left registered would be
    // called after destruction.
    if (_registered)
        Core::Juggler::RemoveUpdateHandler(this);
}

std::int32_t BalloonController::Now() { return Server::PingController::Instance().ApproximateServerTimeSec(); }

void BalloonController::Init()
{
    SliceSubcontroller::Init();
    _wasFirstShowInSession = false;
    if (!_registered) {
        _registered = true;
        Core::Juggler::AddUpdateHandler(this);
    }
}

void BalloonController::Clear()
{
    if (_registered) {
        _registered = false;
        Core::Juggler::RemoveUpdateHandler(this);
    }
    _balloonItem = nullptr;
    _package.Reset();
    SliceSubcontroller::Clear();
}

void BalloonController::Dispose()
{
    // Comes before Clear, which drops _balloonItem and with it the means to tell that a balloon is
    // still flying.
    SaveCoolDownStamp();
    Clear();
    SliceSubcontroller::Dispose();
}

bool BalloonController::IsAvailable() const
{
    const Player* player = Player::Instance();
    const ControlRecords::Balloon* controls = BalloonControls();
    // The order matters: player, its Ads and controls are tested before the later terms read
    // through them.
    return Core::InternetChecker::IsConnectionAvailable() && player && player->Ads && player->Ads->IsAdsInitialized()
           && controls && GameAdsController::PlayerMatches(controls->targeting)
           && SceneController::IsLocationScene(SceneController::CurrentScene());
}

bool BalloonController::IsReadyToShow() const
{
    return _package.Factory() && _package.Ready() && Core::InternetChecker::IsConnectionAvailable();
}

bool BalloonController::IsCooldownDone()
{
    BalloonData* data = Slice();
    // A stamp of 0 means no cool-down has been stored, so repeated balloons wait until a first one
    // has ended.
    if (!data || data->cooldownStamp == 0)
        return false;
    // The path flag starts false, so until a balloon is shown in this session the path is taken as
    // completed; otherwise a cool-down saved by an earlier run could not lead to a show.
    if (!_wasFirstShowInSession)
        _isCompletedPath = true;
    else if (!_isCompletedPath)
        return false;
    // The time must be past the stamp: with a stamp of 1000, time 1000 leaves 0 and is not done,
    // while 1001 leaves -1 and is. The result also serves CurrentCooldownTime.
    _currentCooldownTime = Helpers::NVExtension::ClampToInt32(std::int64_t{data->cooldownStamp} - Now());
    return _currentCooldownTime < 0;
}

void BalloonController::UpdateCooldownStamp()
{
    BalloonData* data = Slice();
    const ControlRecords::Balloon* controls = BalloonControls();
    if (!data)
        return;
    // Library seconds and saved counts may sit at an int's ends: summed wide, held to an int.
    data->cooldownStamp = Helpers::NVExtension::SumToInt32(Now(), controls ? controls->cooldown : 0);
    data->countShow = Helpers::NVExtension::SumToInt32(data->countShow, 1);
    if (Player* player = Player::Instance())
        player->ForcedSave();
}

void BalloonController::UpdateFirstShow()
{
    _wasFirstShowInSession = true;
    if (!Slice())
        return;
    Slice()->wasFirstShow = true;
    DispatchInternalDataChanged();
}

void BalloonController::LoadBundle(std::function<void(bool)> onDone)
{
    if (!_package.Find(BALLOON_BUNDLE_ID)) {
        Core::Debug::LogWarning("Cant find bundle for Balloon with bundleId: " + std::to_string(BALLOON_BUNDLE_ID));
        if (onDone)
            onDone(false);
        return;
    }
    PreloadFactory(std::move(onDone));
}

void BalloonController::PreloadFactory(std::function<void(bool)> onDone)
{
    _package.Load(std::move(onDone));
}

void BalloonController::CreateItem(bool success)
{
    if (!success) {
        Core::Debug::LogWarning("BalloonController.LoadBundle not success");
        return;
    }
    GameUIController* ui = GameUIController::Instance();
    // _balloonItem is filled only through SetItem, so it is tested again below and not taken as
    // set after this call.
    if (ui && !_balloonItem)
        ui->BalloonItemPresenter().CreateItem();
    const AdvTargetingLibrary* adverts = AdvTargetingLibrary::Instance();
    const AdvTargetingLibItem* item
        = adverts ? adverts->GetItemByTargetingNoCheck(static_cast<std::int32_t>(EAdsPlace::Balloon)) : nullptr;
    if (!item || item->drop.empty()) {
        Core::Debug::LogError("Drop EAdsPlace == Balloon is null");
        return;
    }
    if (_balloonItem)
        _balloonItem->SetReward(item->GetDrops());
}

void BalloonController::ResetData()
{
    if (!Slice())
        return;
    Slice()->resetTimeStamp = 0;
    Slice()->countShow = 0;
    DispatchInternalDataChanged();
}

void BalloonController::UpdateResetTimeStamp()
{
    if (!Slice())
        return;
    const ControlRecords::Balloon* controls = BalloonControls();
    const std::int32_t now = Now();
    // Integer division cuts the time to the start of its day: 200000 becomes 172800, and a reset
    // hour of 5 gives 190800. That is already past, so a day is added and 277200 is stored.
    std::int64_t reset = std::int64_t{now / BALLOON_SECONDS_PER_DAY * BALLOON_SECONDS_PER_DAY}
                         + std::int64_t{controls ? controls->resetTime : 0} * BALLOON_SECONDS_PER_HOUR;
    // Held to an int first, then tomorrow summed wide: the last day of the clock must not wrap.
    reset = Helpers::NVExtension::ClampToInt32(reset);
    if (reset < now)
        reset += BALLOON_SECONDS_PER_DAY;
    Slice()->resetTimeStamp = Helpers::NVExtension::ClampToInt32(reset);
    DispatchInternalDataChanged();
}

void BalloonController::SaveCoolDownStamp()
{
    if (_balloonItem && _balloonItem->IsFlying())
        UpdateCooldownStamp();
}

void BalloonController::Update()
{
    // The counter starts at 0, drops to -1 and lets the first call act. Set to 59, it turns away
    // the next 59 calls and lets the 60th through.
    if (--_skipFrameCount >= 0)
        return;
    _skipFrameCount = UPDATE_SKIP_FRAME_COUNT;
    Act();
}

void BalloonController::Act()
{
    BalloonData* data = Slice();
    const ControlRecords::Balloon* controls = BalloonControls();
    // Without a server clock every stamp would be wrong.
    if (!data || !controls || !IsAvailable() || Now() == 0)
        return;
    const std::int32_t now = Now();
    // A reset stamp of 0, as ResetData leaves it, lies before any known time, so it rolls the day
    // over as well.
    if (now >= data->resetTimeStamp) {
        data->resetTimeStamp = 0;
        data->countShow = 0;
        DispatchInternalDataChanged();
        UpdateResetTimeStamp();
    }
    // No show is raised before the package is ready. CreateItem runs from the load's callback, and
    // a later tick takes up the checks below.
    if (!_package.Ready()) {
        LoadBundle([this](bool success) { CreateItem(success); });
        return;
    }
    // Set once and kept in the save, so a restart does not begin the delay again: a first tick at
    // 1000 with a delay of 120 allows the show from 1120.
    if (data->firstShowStamp == 0)
        data->firstShowStamp = Helpers::NVExtension::SumToInt32(now, controls->delayShow);
    // wasFirstShow is set only when the show is reported, so _tryFirstShow keeps this from raising
    // the event again on the following ticks.
    if (now >= data->firstShowStamp && !data->wasFirstShow && !_tryFirstShow) {
        _tryFirstShow = true;
        _onShowBalloon.Raise();
    }
    // IsCooldownDone also refreshes the stored remaining time, and is not reached once the day's
    // count is too high.
    if (data->countShow <= controls->numberShowAds && IsCooldownDone())
        _onShowBalloon.Raise();
}

} // namespace Norvellan::Game
