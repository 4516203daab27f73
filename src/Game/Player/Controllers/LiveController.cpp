#include "Game/Player/Controllers/LiveController.h"

#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Utils/GameTimeUtil.h"

#include <algorithm>

namespace Norvellan::Game {

void LiveController::ReloadData(PlayerData* newData)
{
    DisplayedSliceSubcontroller::ReloadData(newData);
    if (Slice() && Slice()->maxCount == 0) {
        const ControlLibrary* control = ControlLibrary::Instance();
        const ControlClient* client = control ? control->Client() : nullptr;
        if (client && client->lives)
            Slice()->maxCount = client->lives->max;
    }
    SyncDatas();
}

bool LiveController::IsFull() const { return CountToFull() == 0; }

std::int32_t LiveController::CountToFull() const
{
    return Slice() ? std::max(Slice()->maxCount - Slice()->count, 0) : 0;
}

std::int32_t LiveController::GetTimeToAutoIncrement(bool allowNegative) const
{
    if (IsFull())
        return 0;
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    const std::int32_t period = client && client->lives ? client->lives->autoIncrementTime : 0;
    const std::int32_t left = Slice()->lastAutoIncrementStamp + period - TimeUtil::GetTimestamp();
    return allowNegative ? left : std::max(left, 0);
}

bool LiveController::IsInfinite() const
{
    return Slice() && Slice()->infiniteLivesEndStamp > TimeUtil::GetTimestamp();
}

bool LiveController::CanStartLevel() const { return Slice() && (IsInfinite() || Slice()->count >= 1); }

void LiveController::ReserveLife()
{
    LivesData* lives = Slice();
    if (!lives || lives->hasReservedLife || IsInfinite())
        return;
    if (lives->count > 0)
        --lives->count;
    lives->hasReservedLife = true;
    SyncDatas();
    DispatchInternalDataChanged();
}

void LiveController::UnreserveLife(bool isWin)
{
    LivesData* lives = Slice();
    if (!lives || !lives->hasReservedLife)
        return;
    lives->hasReservedLife = false;
    if (isWin)
        ++lives->count;
    SyncDatas();
    DispatchInternalDataChanged();
}

} // namespace Norvellan::Game
