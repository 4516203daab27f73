/*
 * Builds a slot's cool-down and lists the saved fields; the end time is taken as given, not worked
 * out from the duration.
 */
#include "Game/Player/Data/CooldownSlotsData.h"

#include "Json/OrderedRecord.h"

namespace Norvellan::Game {

CooldownSlotItem::CooldownSlotItem(std::int32_t slot, std::int32_t cooldownDuration, std::int32_t endTimeCooldown)
    : Slot(slot)
    , CooldownDuration(cooldownDuration)
    , EndTimeCooldown(endTimeCooldown)
{
}

QM_ORDERED_RECORD_FIELDS(CooldownSlotItem, Slot, CooldownDuration, EndTimeCooldown)
QM_ORDERED_RECORD_FIELDS(CooldownSlotsData, cooldownSlotItems)

} // namespace Norvellan::Game
