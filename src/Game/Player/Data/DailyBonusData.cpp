/*
 * Lists the daily bonus fields for the ordered JSON mapper.
 */
#include "Game/Player/Data/DailyBonusData.h"

#include "Json/OrderedRecord.h"

namespace Norvellan::Game {

QM_ORDERED_RECORD_FIELDS(DailyBonusData, currentDayIndex, lastPickupTime, libItemId, type)

} // namespace Norvellan::Game
