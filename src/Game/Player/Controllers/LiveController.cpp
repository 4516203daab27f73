#include "Game/Player/Controllers/LiveController.h"

#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Utils/GameTimeUtil.h"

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
