#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

namespace Norvellan::Game {

// The stained-glass event: "stainedGlassEventItem" of the save.
class StainedGlassEventController : public SliceSubcontroller<StainedGlassEventItem, &PlayerData::stainedGlassEventItem> {};

} // namespace Norvellan::Game
