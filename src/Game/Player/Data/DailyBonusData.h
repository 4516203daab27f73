#pragma once

#include "Json/Json.h"

#include <cstdint>

namespace Norvellan::Game {

// The daily bonus track ("dailyBonus" of the save).
class DailyBonusData {
public:
    // The day whose bonus comes next.
    std::int32_t currentDayIndex = 0;
    // Unix milliseconds of the last pickup; 0 when none.
    std::int64_t lastPickupTime = 0;
    std::int32_t libItemId = 0;
    // The type id of that library item; 0 when none.
    std::int32_t type = 0;
};
QM_ORDERED_RECORD(DailyBonusData)

} // namespace Norvellan::Game
