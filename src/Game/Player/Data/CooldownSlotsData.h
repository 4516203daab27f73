#pragma once

#include "Json/Json.h"

#include <cstdint>
#include <vector>

namespace Norvellan::Game {

// An offer slot waiting out a cool-down until EndTimeCooldown.
struct CooldownSlotItem {
    CooldownSlotItem() = default;
    CooldownSlotItem(std::int32_t slot, std::int32_t cooldownDuration, std::int32_t endTimeCooldown);

    std::int32_t Slot = 0;
    std::int32_t CooldownDuration = 0;
    std::int32_t EndTimeCooldown = 0;
};

// The special offers' cool-down slots ("CooldownSlotsData" of the save).
class CooldownSlotsData {
public:
    std::vector<CooldownSlotItem> cooldownSlotItems;
};
QM_ORDERED_RECORD(CooldownSlotItem)
QM_ORDERED_RECORD(CooldownSlotsData)

} // namespace Norvellan::Game
