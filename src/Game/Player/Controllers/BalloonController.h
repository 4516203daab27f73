#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

namespace Norvellan::Game {

// The balloon: "ballData" of the save.
class BalloonController : public SliceSubcontroller<BalloonData, &PlayerData::ballData> {};

} // namespace Norvellan::Game
