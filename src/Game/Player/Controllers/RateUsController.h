#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

namespace Norvellan::Game {

// The rate-us prompt: "rateUsData" of the save.
class RateUsController : public SliceSubcontroller<RateUsData, &PlayerData::rateUsData> {};

} // namespace Norvellan::Game
