/*
 * Edits the boost records of the save and runs the timer that ends their unlimited periods.
 * Lookups by id use the first matching record, while the total count and the latest end go over
 * every record. That latest end is stored as one stamp, and IsUnlimited reads only the stamp, so
 * it has to be recomputed after a period is added and before the timer is decided on. Most methods
 * do nothing, or return zero or null, while there is no slice.
 */
#include "Game/Player/Controllers/BoostsController.h"

#include "CommonCore/Juggler/Juggler.h"
#include "Game/Library/Catalogues/BoostLibrary.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Player.h"
#include "Game/Utils/GameTimeUtil.h"
#include "Helpers/NVExtension.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Norvellan::Game {

BoostsController::~BoostsController()
{
    // Gone for good: unregistered without the event, whose listeners may be gone too.
    if (_isTimerActive)
        Core::Juggler::RemoveUpdateHandler(this);
}

void BoostsController::Clear()
{
    // The slice goes first, so listeners of OnUnlimitedDisable already find IsUnlimited false.
    SliceSubcontroller::Clear();
    DeactivateTimer();
}

void BoostsController::Init()
{
    SliceSubcontroller::Init();
    // Order matters: finished periods are ended, the stamp is rebuilt from what remains, and only
    // then does IsUnlimited decide whether to start the timer.
    CheckIsTimeEnd();
    GetUnlimitedBoostTimeStamp();
    if (IsUnlimited())
        ActivateTimer();
}

void BoostsController::Dispose()
{
    Clear();
    SliceSubcontroller::Dispose();
}

bool BoostsController::IsUnlimited() const
{
    const BoostData* data = Slice();
    // The end second itself is already over: with a stamp of 1000 this holds at 999 and not at
    // 1000.
    return data && TimeUtil::GetTimestamp() < data->unlimitedBoostEndStamp;
}

// Hold the pointer only until a record is added or erased, as either can move the others.
BoostData::BoostItem* BoostsController::FirstRecord(std::int32_t boostId) const
{
    BoostData* data = Slice();
    if (!data)
        return nullptr;
    auto found = std::ranges::find_if(data->boosts, [boostId](const auto& boost) { return boost.id == boostId; });
    return found == data->boosts.end() ? nullptr : &*found;
}

void BoostsController::ChangeBoostData(std::int32_t boostId, std::int32_t delta, bool sendAction)
{
    BoostData* data = Slice();
    if (!data)
        return;
    // A count of 3 with a delta of -5 gives 0. An unknown id gets a record even for a negative
    // delta, with count 0.
    if (BoostData::BoostItem* record = FirstRecord(boostId))
        record->count = std::max(0, Helpers::NVExtension::SumToInt32(record->count, delta));
    else
        data->boosts.emplace_back(boostId, std::max(0, delta));
    DispatchInternalDataChanged();
    if (sendAction)
        OnCountChanged.Raise(boostId);
}

void BoostsController::SetBoostCount(std::int32_t boostId, std::int32_t count)
{
    // Turns the wanted count into a delta: 7 wanted with 3 owned adds 4, and -2 wanted with 3
    // owned adds -3. The event is raised even when the delta is 0.
    ChangeBoostData(boostId, std::max(0, count) - GetBoostCount(boostId), true);
}

std::int32_t BoostsController::GetBoostCount(std::int32_t boostId) const
{
    const BoostData::BoostItem* record = FirstRecord(boostId);
    return record ? record->count : 0;
}

std::int32_t BoostsController::GetTotalBoostsCount() const
{
    // Summed in 64 bits: two records of 2,000,000,000 would overflow 32 bits, so the total is cut
    // to the range only at the end.
    std::int64_t total = 0;
    if (const BoostData* data = Slice())
        for (const BoostData::BoostItem& boost : data->boosts)
            total += boost.count;
    return Helpers::NVExtension::ClampToInt32(total);
}

BoostLibItem* BoostsController::GetHintBoost() const
{
    BoostLibrary* library = BoostLibrary::Instance();
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    const Player* player = Player::Instance();
    if (!library || !client || !player || !player->Levels)
        return nullptr;
    // Wide, so that a saved order past the signed range is still past every gate.
    const auto order = static_cast<std::int64_t>(player->Levels->CurrentLevelOrder());
    // Without a configured set of gates, the defaults of BoostsMinLevel apply.
    const ControlClient::BoostsMinLevel levels = client->boostsMinLevel.value_or(ControlClient::BoostsMinLevel{});
    std::vector<BoostLibItem*> unlocked;
    const std::pair<std::int32_t, std::int32_t> gates[] = {{BoostLibrary::ID_BEES, levels.bees},
                                                           {BoostLibrary::ID_SPINNER, levels.spinner},
                                                           {BoostLibrary::ID_FIREWORKS_AND_BOMB, levels.fireworksAndBomb}};
    // A boost whose gate is passed but which the library lacks is left out, so the list holds no
    // null.
    for (const auto& [boostId, minLevel] : gates)
        if (order >= minLevel)
            if (BoostLibItem* item = library->GetItem(boostId))
                unlocked.push_back(item);
    if (unlocked.empty())
        return nullptr;
    std::vector<BoostLibItem*> owned;
    for (BoostLibItem* item : unlocked)
        if (GetBoostCount(item->id) >= 1)
            owned.push_back(item);
    // The pool is never empty here: unlocked was checked above, and owned is used only when it has
    // an entry.
    return Helpers::NVExtension::GetRandomElement(owned.empty() ? unlocked : owned);
}

bool BoostsController::IsBoostHasUsedOnce(std::int32_t boostId) const
{
    const BoostData* data = Slice();
    return data && std::ranges::find(data->boostsIdHasUsedOnce, boostId) != data->boostsIdHasUsedOnce.end();
}

void BoostsController::AddBoostUsed(std::int32_t boostId)
{
    // The check keeps each id in the list at most once and avoids marking the save for a repeated
    // use.
    if (!Slice() || IsBoostHasUsedOnce(boostId))
        return;
    Slice()->boostsIdHasUsedOnce.push_back(boostId);
    DispatchInternalDataChanged();
}

const BoostData::BoostItem* BoostsController::GetUnlimitedBoost(std::int32_t boostId) const
{
    return FirstRecord(boostId);
}

void BoostsController::GetUnlimitedBoostTimeStamp()
{
    BoostData* data = Slice();
    if (!data)
        return;
    // Without records the stamp becomes 0, which IsUnlimited reads as no running period.
    std::int32_t latest = 0;
    for (const BoostData::BoostItem& boost : data->boosts)
        latest = std::max(latest, boost.endTimestamp);
    data->unlimitedBoostEndStamp = latest;
}

std::int32_t BoostsController::GetUnlimitedBoostDurationInMinutes(std::int32_t boostId) const
{
    const BoostData::BoostItem* record = FirstRecord(boostId);
    if (!record)
        return 0;
    // Subtracted in 64 bits so that extreme saved ends can't overflow. 119 seconds left give 1
    // minute, 59 give 0, and an end in the past gives 0 too.
    const std::int64_t left = std::int64_t{record->endTimestamp} - TimeUtil::GetTimestamp();
    return left < 60 ? 0 : static_cast<std::int32_t>(left / 60);
}

void BoostsController::CheckIsTimeEnd()
{
    BoostData* data = Slice();
    if (!data)
        return;
    const std::int32_t now = TimeUtil::GetTimestamp();
    for (auto it = data->boosts.begin(); it != data->boosts.end();) {
        // Matches IsUnlimited: a period ending at 1000 still runs at 999 and is over at 1000.
        if (!it->unlimited || std::int64_t{it->endTimestamp} - now >= 1) {
            ++it;
        } else if (it->count < 1) {
            // Erasing returns the next record, so this branch must not advance the iterator again.
            it = data->boosts.erase(it);
        } else {
            // The end is zeroed along with the flag, so the old period no longer counts towards
            // the latest end.
            it->unlimited = false;
            it->endTimestamp = 0;
            ++it;
        }
    }
}

void BoostsController::AddUnlimitedBoost(std::int32_t boostId, std::int32_t durationSeconds)
{
    BoostData* data = Slice();
    if (!data || durationSeconds <= 0)
        return;
    const std::int32_t now = TimeUtil::GetTimestamp();
    BoostData::BoostItem* record = FirstRecord(boostId);
    const std::int32_t end = Helpers::NVExtension::SumToInt32(now, durationSeconds);
    if (!record) {
        data->boosts.emplace_back(boostId, true, end);
    } else if (record->unlimited) {
        // A running period grows from its own end, not from now: at 1000, with an end of 1600,
        // adding 300 gives 1900, where a new period would end at 1300.
        record->endTimestamp = Helpers::NVExtension::SumToInt32(record->endTimestamp, durationSeconds);
    } else {
        record->endTimestamp = end;
        record->unlimited = true;
    }
    // The stamp must be fresh before the timer runs: Update checks it through IsUnlimited and
    // would stop the timer on an old one.
    GetUnlimitedBoostTimeStamp();
    ActivateTimer();
    DispatchInternalDataChanged();
}

void BoostsController::ActivateTimer()
{
    // Keeps the controller from registering twice when a period is added while another runs.
    if (_isTimerActive)
        return;
    _isTimerActive = true;
    // Acts on the first frame after registering.
    _skipFrameCount = 0;
    Core::Juggler::AddUpdateHandler(this);
}

void BoostsController::DeactivateTimer()
{
    if (!_isTimerActive)
        return;
    // Cleared before the event, so a listener that starts a new period can register the timer
    // again.
    _isTimerActive = false;
    Core::Juggler::RemoveUpdateHandler(this);
    OnUnlimitedDisable.Raise();
}

void BoostsController::Update()
{
    // From 0 the first call drops to -1 and acts. The reset to 59 then lets 59 calls return early,
    // and the 60th acts.
    if (--_skipFrameCount >= 0)
        return;
    _skipFrameCount = UPDATE_SKIP_FRAME_COUNT;
    CheckIsTimeEnd();
    if (!IsUnlimited())
        DeactivateTimer();
    // Raised on the stopping tick too, after OnUnlimitedDisable, so listeners can show the final
    // state.
    OnTick.Raise();
}

} // namespace Norvellan::Game
