/*
 * Binds the shared guided-tile art to the key looks and adds no behaviour of its own.
 */
#pragma once

#include "Game/Scenes/Match3/Views/Mechs/GuidedTile/GuidedTileMechGfx.h"

namespace Norvellan::Game {

// The keys' art.
class KeyMechGfx final : public GuidedTileMechGfx {
public:
    explicit KeyMechGfx(M3Gfx& gfx) : GuidedTileMechGfx(gfx, KEY_LOOKS) {}
};

} // namespace Norvellan::Game
