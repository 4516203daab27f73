#include "Game/Player/Controllers/LiveController.h"

#include "CommonCore/Juggler/Juggler.h"
#include "Game/Analytics/DropChangedMetaData.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Prices/PriceItem.h"
#include "Game/Server/PingController.h"
#include "Helpers/NVExtension.h"

#include <algorithm>
#include <cstdint>

namespace Norvellan::Game {

namespace {

const ControlRecords::LivesControls* LiveControllerControls()
{
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    return client && client->lives ? &*client->lives : nullptr;
}

// A saved stamp far from now is a difference no int holds: taken wide, and
// held to what an int holds where it is handed on.
std::int64_t LiveControllerTimeToIncrement(const LivesData& lives, std::int32_t period)
{
    return std::int64_t{lives.lastAutoIncrementStamp} + period - LiveController::Now();
}

void LiveControllerLog(const char* placeTag, std::int32_t life, const char* type)
{
    DropChangedMetaData data(placeTag, EBroadcastChannel::Default, 0, 0, {}, {}, {}, {}, life, 0, 0, 0, type);
    GameAnalyticsController::LogEvent(data);
}

} // namespace

LiveController::~LiveController() { DeactivateTimer(); }

std::int32_t LiveController::Now()
{
    return static_cast<std::int32_t>(Server::PingController::Instance().GetTimeStamp(true));
}

std::int32_t LiveController::Period()
{
    const ControlRecords::LivesControls* lives = LiveControllerControls();
    return lives ? lives->autoIncrementTime : 0;
}

void LiveController::ReloadData(PlayerData* newData)
{
    SliceSubcontroller::ReloadData(newData);
    _lastInfiniteLives = IsInfinite();
    // A damaged maximum below 0 is taken as unset too: no stock fits within it.
    if (Slice() && Slice()->maxCount <= 0)
        SetDefaultMaxLivesCount();
    // Every change keeps the count at 0 or more: below it, the restores would
    // climb from there one life a period before the first playable one.
    if (Slice() && Slice()->count < 0)
        Slice()->count = 0;
    CopyFakeFromSlice();
}

void LiveController::Clear() { DisplayedSliceSubcontroller::Clear(); }

void LiveController::Init()
{
    DisplayedSliceSubcontroller::Init();
    _autoIncrementPeriod = Period();
    LivesData* lives = Slice();
    if (!lives)
        return;
    const std::int32_t period = _autoIncrementPeriod;
    const std::int64_t left = LiveControllerTimeToIncrement(*lives, period);
    if (period > 0 && left <= 0) {
        const std::int64_t restored = -left / period + 1;
        lives->lastAutoIncrementStamp = static_cast<std::int32_t>(lives->lastAutoIncrementStamp + period * restored);
        lives->count = static_cast<std::int32_t>(std::min<std::int64_t>(lives->count + restored, lives->maxCount));
        // The displayed copy was taken from the save before this: without it
        // the HUD would show the lives the player had before the restore.
        CopyFakeFromSlice();
        LiveControllerLog("lives_restore_offline", lives->count, "reward");
    }
    if (IsInfinite() || lives->count < lives->maxCount)
        ActivateTimer();
}

void LiveController::Dispose()
{
    Clear();
    DeactivateTimer();
    DisplayedSliceSubcontroller::Dispose();
}

void LiveController::Update()
{
    if (--_skipFrameCount >= 0)
        return;
    _skipFrameCount = UPDATE_SKIP_FRAME_COUNT;
    if (!Slice())
        return;
    if (_lastInfiniteLives && !IsInfinite()) {
        _lastInfiniteLives = false;
        DispatchInternalDataChanged();
    }
    if (_isPaused)
        return;
    if (RestoreLives(false) == 1)
        LiveControllerLog("lives_restore_online", 1, "reward");
    if (IsFull() && !IsInfinite())
        DeactivateTimer();
    _onTick.Raise();
}

void LiveController::OnApplicationPause(bool pauseStatus)
{
    _isPaused = true;
    if (pauseStatus)
        return;
    RestoreLives(false);
    if (IsInfinite() || (Slice() && Slice()->count < Slice()->maxCount))
        ActivateTimer();
    _onForceTimerUpdate.Raise();
    _isPaused = false;
}

std::int32_t LiveController::Count() const { return Slice() ? Slice()->count : 0; }

// Taken wide: a saved count far below 0 leaves more missing than an int holds.
std::int32_t LiveController::CountToFull() const
{
    return Slice() ? Helpers::NVExtension::ClampToInt32(std::int64_t{Slice()->maxCount} - Slice()->count) : 0;
}

bool LiveController::IsFull() const { return !Slice() || Slice()->count == Slice()->maxCount; }

bool LiveController::HasReservedLife() const { return Slice() && Slice()->hasReservedLife; }

bool LiveController::IsInfinite() const { return Slice() && Now() < Slice()->infiniteLivesEndStamp; }

std::int32_t LiveController::InfiniteLivesTimeLeft() const
{
    return Slice() ? Helpers::NVExtension::ClampToInt32(
               std::max<std::int64_t>(0, std::int64_t{Slice()->infiniteLivesEndStamp} - Now()))
                   : 0;
}

std::int32_t LiveController::GetInfinityLiveDurationInMinutes() const { return InfiniteLivesTimeLeft() / 60; }

std::int32_t LiveController::GetCurrentLiveMaxValue() const { return Slice() ? Slice()->maxCount : 0; }

bool LiveController::HasEnough(const LivesPriceItem& livesPrice) const { return HasEnough(livesPrice.value); }

bool LiveController::HasEnough(std::int32_t delta) const { return Count() >= delta; }

bool LiveController::CanChange(std::int32_t delta) const { return delta != 0 && !IsInfinite(); }

bool LiveController::CanStartLevel() const { return Slice() && (IsInfinite() || Slice()->count >= 1); }

std::int32_t LiveController::GetTimeToAutoIncrement(bool allowNegative) const
{
    const LivesData* lives = Slice();
    if (!lives || lives->count == lives->maxCount)
        return 0;
    const std::int32_t period = _autoIncrementPeriod > 0 ? _autoIncrementPeriod : Period();
    const std::int64_t left = LiveControllerTimeToIncrement(*lives, period);
    return Helpers::NVExtension::ClampToInt32(allowNegative ? left : std::max<std::int64_t>(left, 0));
}

void LiveController::ChangeRealLivesData(std::int32_t delta, bool forced)
{
    LivesData* lives = Slice();
    if (!lives || !(forced || CanChange(delta)))
        return;
    // The first life taken from a full stock starts the restore period.
    if (delta < 0 && lives->count == lives->maxCount)
        lives->lastAutoIncrementStamp = Now();
    lives->count = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{lives->count} + delta, 0, std::max(lives->maxCount, 0)));
    if (delta != 0)
        DispatchInternalDataChanged();
    if ((lives->count < lives->maxCount || IsInfinite()) && !_isTimerActive)
        ActivateTimer();
}

void LiveController::ChangeFakeLivesData(std::int32_t delta, bool forced)
{
    if (!Slice() || !(forced || CanChange(delta)))
        return;
    LivesData& fake = MutableFakeData();
    fake.count = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{fake.count} + delta, 0, std::max(Slice()->maxCount, 0)));
    if (delta != 0)
        _onFakeChanged.Raise();
}

void LiveController::ChangeLiveDatas(std::int32_t delta, bool forced)
{
    ChangeRealLivesData(delta, forced);
    ChangeFakeLivesData(delta, forced);
}

void LiveController::ReserveLife()
{
    LivesData* lives = Slice();
    if (!lives)
        return;
    lives->hasReservedLife = true;
    ChangeLiveDatas(-1, false);
    DispatchInternalDataChanged();
}

void LiveController::UnreserveLife(bool isWin)
{
    LivesData* lives = Slice();
    if (!lives)
        return;
    lives->hasReservedLife = false;
    if (isWin)
        ChangeLiveDatas(1, false);
    else
        LiveControllerLog("lives_spent", -1, "spend");
    DispatchInternalDataChanged();
}

void LiveController::FillLives()
{
    if (!Slice())
        return;
    ChangeLiveDatas(CountToFull(), true);
    // A count further below 0 than an int delta reaches stops at 0 on the
    // first change; what is still missing then fits one.
    if (!IsFull())
        ChangeLiveDatas(CountToFull(), true);
}

void LiveController::AddInfiniteLives(std::int32_t durationSeconds)
{
    LivesData* lives = Slice();
    if (!lives || durationSeconds <= 0)
        return;
    // A period past what a stamp holds ends there instead of wrapping into the past.
    const std::int64_t end = std::int64_t{IsInfinite() ? lives->infiniteLivesEndStamp : Now()} + durationSeconds;
    lives->infiniteLivesEndStamp = Helpers::NVExtension::ClampToInt32(end);
    _lastInfiniteLives = true;
    if (!_isTimerActive)
        ActivateTimer();
    FillLives();
    DispatchInternalDataChanged();
}

void LiveController::ChangeLivesMaxCount(std::int32_t newMaxValue)
{
    LivesData* lives = Slice();
    if (!lives)
        return;
    lives->maxCount = newMaxValue;
    if (lives->count > newMaxValue) {
        lives->count = newMaxValue;
        Update();
    }
    // The shown copy too: else it stays above the real count by what was cut.
    LivesData& fake = MutableFakeData();
    fake.count = std::min(fake.count, std::max(newMaxValue, 0));
    _onFakeChanged.Raise();
    DispatchInternalDataChanged();
}

void LiveController::SetDefaultMaxLivesCount()
{
    if (const ControlRecords::LivesControls* controls = LiveControllerControls())
        ChangeLivesMaxCount(controls->max);
}

void LiveController::ChangeInfiniteLivesData() { _onFakeChanged.Raise(); }

void LiveController::DispatchFakeChanged() { _onFakeChanged.Raise(); }

void LiveController::SyncDatas()
{
    const LivesData* lives = Slice();
    if (!lives)
        return;
    LivesData& fake = MutableFakeData();
    fake.count = lives->count;
    fake.lastAutoIncrementStamp = lives->lastAutoIncrementStamp;
    fake.infiniteLivesEndStamp = lives->infiniteLivesEndStamp;
    fake.hasReservedLife = lives->hasReservedLife;
}

std::int32_t LiveController::RestoreLives(bool)
{
    LivesData* lives = Slice();
    const std::int32_t period = _autoIncrementPeriod > 0 ? _autoIncrementPeriod : Period();
    // A full stock has no period running: its stamp restarts at the first
    // life taken.
    if (!lives || period <= 0 || lives->count >= lives->maxCount)
        return 0;
    // A stamp ahead of now (the clock was moved back, or the device's clock
    // ran ahead of the server's) would hold the next life back until the clock
    // caught up: the period restarts now.
    if (const std::int32_t now = Now(); lives->lastAutoIncrementStamp > now) {
        lives->lastAutoIncrementStamp = now;
        DispatchInternalDataChanged();
    }
    const std::int64_t left = LiveControllerTimeToIncrement(*lives, period);
    if (left >= 1)
        return 0;
    const std::int64_t periods = -left / period + 1;
    // The stamp moves by whole periods only: what ran of the current one
    // stays in it, so the next life comes one period after the new stamp.
    lives->lastAutoIncrementStamp
        = Helpers::NVExtension::ClampToInt32(lives->lastAutoIncrementStamp + period * periods);
    const std::int32_t restored = Helpers::NVExtension::ClampToInt32(
        std::min<std::int64_t>(periods, std::int64_t{lives->maxCount} - lives->count));
    ChangeRealLivesData(restored, false);
    ChangeFakeLivesData(restored, false);
    return restored;
}

void LiveController::ActivateTimer()
{
    if (_isTimerActive)
        return;
    _isTimerActive = true;
    _skipFrameCount = 0;
    Core::Juggler::AddUpdateHandler(this);
    Core::Juggler::AddPauseHandler(this);
}

void LiveController::DeactivateTimer()
{
    if (!_isTimerActive)
        return;
    _isTimerActive = false;
    Core::Juggler::RemoveUpdateHandler(this);
    Core::Juggler::RemovePauseHandler(this);
}

} // namespace Norvellan::Game
