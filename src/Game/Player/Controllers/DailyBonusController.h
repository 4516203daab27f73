#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

namespace Norvellan::Game {

// The daily bonus: "dailyBonus" of the save.
class DailyBonusController : public SliceSubcontroller<DailyBonusData, &PlayerData::dailyBonus> {};

} // namespace Norvellan::Game
