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

} // namespace Norvellan::Game
