/*
 * Gives the shared guided-tile art block the duck looks and adds nothing of its own.
 */
#pragma once

#include "Game/Scenes/Match3/Views/Mechs/GuidedTile/GuidedTileMechGfx.h"

namespace Norvellan::Game {

// The ducks' art.
class DuckMechGfx final : public GuidedTileMechGfx {
public:
    explicit DuckMechGfx(M3Gfx& gfx) : GuidedTileMechGfx(gfx, DUCK_LOOKS) {}
};

} // namespace Norvellan::Game
