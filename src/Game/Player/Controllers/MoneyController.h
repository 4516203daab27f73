#pragma once

#include "Game/Player/Controllers/DisplayedSliceSubcontroller.h"

namespace Norvellan::Game {

// The currencies: "moneyData" of the save, with its displayed copy.
class MoneyController : public DisplayedSliceSubcontroller<MoneyData, &PlayerData::moneyData> {};

} // namespace Norvellan::Game
