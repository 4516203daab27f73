#include "Game/Player/Controllers/DailyBonusController.h"

#include "Game/Library/Items/DailyLibItem.h"

namespace Norvellan::Game {

void DailyBonusController::UpdateDailyBonusData(const DailyLibItem& item)
{
    if (!Slice())
        return;
    Slice()->libItemId = item.id;
    Slice()->type = item.typeId;
    DispatchInternalDataChanged();
}

void DailyBonusController::PickupBonus()
{
    DailyBonusData* data = Slice();
    if (!data)
        return;
    ++data->currentDayIndex;
    if (data->currentDayIndex > 14) {
        data->libItemId = 0;
        data->type = 0;
        data->currentDayIndex = 0;
    }
    DispatchInternalDataChanged();
}

} // namespace Norvellan::Game
