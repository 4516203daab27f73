#pragma once

#include "Game/UI/Hud/HudIconsController.h"

namespace Norvellan::Game {

// The price icons that fly from the HUD counters when the player pays. No
// purchase of this build flies them yet.
class GameHudPriceController final : public HudIconsController<GameHudPriceController> {
public:
    using HudIconsController::HudIconsController;
};

} // namespace Norvellan::Game
