#pragma once

#include "Game/UI/Hud/HudIconsController.h"

namespace Norvellan::Game {

// The drop icons that fly to the HUD counters when a reward is given. No
// reward of this build flies them yet.
class GameHudDropController final : public HudIconsController<GameHudDropController> {
public:
    using HudIconsController::HudIconsController;
};

} // namespace Norvellan::Game
