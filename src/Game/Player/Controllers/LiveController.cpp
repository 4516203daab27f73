#include "Game/Player/Controllers/LiveController.h"

#include "Game/Library/Catalogues/ControlLibrary.h"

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

} // namespace Norvellan::Game
