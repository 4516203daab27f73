/*
 * Creates the cover pool that GetHollowPortal takes from, so PerformInit must run first.
 */
#include "Game/Scenes/Match3/Views/Mechs/Hollow/HollowMechGfx.h"

namespace Norvellan::Game {

void HollowMechGfx::PerformInit()
{
    _hollowPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Hollow_Element"), nullptr);
}

} // namespace Norvellan::Game
