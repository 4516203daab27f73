#include "Game/Player/Controllers/BoostsController.h"

#include "CommonCore/Juggler/Juggler.h"
#include "Game/Utils/GameTimeUtil.h"

#include <algorithm>

namespace Norvellan::Game {

BoostsController::~BoostsController() { StopTicking(); }

void BoostsController::ReloadData(PlayerData* newData)
{
    SliceSubcontroller::ReloadData(newData);
    UpdateTicking();
}

void BoostsController::Clear()
{
    StopTicking();
    SliceSubcontroller::Clear();
}

void BoostsController::Dispose()
{
    StopTicking();
    SliceSubcontroller::Dispose();
}

std::int32_t BoostsController::GetBoostCount(std::int32_t id) const
{
    std::int32_t count = 0;
    if (const BoostData* data = Slice())
        for (const BoostData::BoostItem& boost : data->boosts)
            if (boost.id == id)
                count += boost.count;
    return count;
}

bool BoostsController::IsBoostHasUsedOnce(std::int32_t id) const
{
    const BoostData* data = Slice();
    return data && std::ranges::find(data->boostsIdHasUsedOnce, id) != data->boostsIdHasUsedOnce.end();
}

const BoostData::BoostItem* BoostsController::GetUnlimitedBoost(std::int32_t id) const
{
    const BoostData* data = Slice();
    if (!data)
        return nullptr;
    const BoostData::BoostItem* first = nullptr;
    for (const BoostData::BoostItem& boost : data->boosts) {
        if (boost.id != id)
            continue;
        if (boost.unlimited)
            return &boost;
        if (!first)
            first = &boost;
    }
    return first;
}

BoostData::BoostItem& BoostsController::RecordOf(std::int32_t id)
{
    BoostData& data = *Slice();
    for (BoostData::BoostItem& boost : data.boosts)
        if (boost.id == id && !boost.unlimited)
            return boost;
    return data.boosts.emplace_back(id, 0);
}

void BoostsController::ChangeBoostData(std::int32_t id, std::int32_t delta)
{
    if (!Slice() || delta == 0)
        return;
    SetBoostCount(id, std::max(0, GetBoostCount(id) + delta));
}

void BoostsController::SetBoostCount(std::int32_t id, std::int32_t count)
{
    if (!Slice())
        return;
    // The count lives in one plain record; an unlimited record keeps none.
    for (BoostData::BoostItem& boost : Slice()->boosts)
        if (boost.id == id)
            boost.count = 0;
    RecordOf(id).count = std::max(0, count);
    OnCountChanged.Raise(id);
}

void BoostsController::AddBoostUsed(std::int32_t id)
{
    if (Slice() && !IsBoostHasUsedOnce(id))
        Slice()->boostsIdHasUsedOnce.push_back(id);
}

void BoostsController::AddUnlimitedBoost(std::int32_t id, std::int32_t endTimestamp)
{
    BoostData* data = Slice();
    if (!data)
        return;
    auto found = std::ranges::find_if(data->boosts, [id](const auto& boost) { return boost.id == id && boost.unlimited; });
    if (found == data->boosts.end())
        data->boosts.emplace_back(id, true, endTimestamp);
    else
        found->endTimestamp = std::max(found->endTimestamp, endTimestamp);
    data->unlimitedBoostEndStamp = std::max(data->unlimitedBoostEndStamp, endTimestamp);
    OnCountChanged.Raise(id);
    UpdateTicking();
}

bool BoostsController::HasRunningUnlimited() const
{
    const BoostData* data = Slice();
    if (!data)
        return false;
    const std::int32_t now = TimeUtil::GetTimestamp();
    return std::ranges::any_of(data->boosts,
                               [now](const auto& boost) { return boost.unlimited && boost.endTimestamp > now; });
}

void BoostsController::Update()
{
    if (++_frames < TICK_FRAMES)
        return;
    _frames = 0;
    OnTick.Raise();
    if (!HasRunningUnlimited()) {
        StopTicking();
        OnUnlimitedDisable.Raise();
    }
}

void BoostsController::UpdateTicking()
{
    if (_ticking || !HasRunningUnlimited())
        return;
    _ticking = true;
    _frames = 0;
    Core::Juggler::AddUpdateHandler(this);
}

void BoostsController::StopTicking()
{
    if (!_ticking)
        return;
    _ticking = false;
    Core::Juggler::RemoveUpdateHandler(this);
}

} // namespace Norvellan::Game
