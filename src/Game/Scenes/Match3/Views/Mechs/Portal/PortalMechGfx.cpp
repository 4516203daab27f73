/*
 * Creates the orange and blue gate pools from their prefabs; this must happen before either getter
 * is called.
 */
#include "Game/Scenes/Match3/Views/Mechs/Portal/PortalMechGfx.h"

namespace Norvellan::Game {

void PortalMechGfx::PerformInit()
{
    _orangePortalPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Portal_Orange"), nullptr);
    _bluePortalPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Portal_Blue"), nullptr);
}

} // namespace Norvellan::Game
