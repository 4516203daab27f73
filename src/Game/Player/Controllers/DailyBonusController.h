#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

#include <cstdint>

namespace Norvellan::Game {

// The daily bonus: "dailyBonus" of the save.
class DailyBonusController : public SliceSubcontroller<DailyBonusData, &PlayerData::dailyBonus> {
public:
    // The id of the daily library item the player is on; 0 when none.
    std::int32_t CurrentLibItem() const { return Slice() ? Slice()->libItemId : 0; }
};

} // namespace Norvellan::Game
