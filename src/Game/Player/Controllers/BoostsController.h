#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

namespace Norvellan::Game {

// The boosts: "boostData" of the save.
class BoostsController : public SliceSubcontroller<BoostData, &PlayerData::boostData> {};

} // namespace Norvellan::Game
