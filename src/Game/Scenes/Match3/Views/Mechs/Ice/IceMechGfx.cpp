/*
 * Keeps two pools for the ice, one for the layers and one for the shard bursts, and hands out
 * instances of them; PerformInit has to run first, since it creates the pools the other methods
 * use.
 */
#include "Game/Scenes/Match3/Views/Mechs/Ice/IceMechGfx.h"

#include "Engines/Match3/Models/Mechs/Ice/IceMech.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

#include <algorithm>

namespace Norvellan::Game {

void IceMechGfx::PerformInit()
{
    _elementPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Ice_Element"), nullptr);
    _particlesAnimPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Ice_Effect"),
                                                                          PARTICLES_DURATION, nullptr);
}

void IceMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const int n = TileElementViews::CountInRound<Match3::IceMech>(
        levelRound, [](const Match3::IceMech& mech) { return mech.AllElements().size(); });
    // A negative count skips the filling; otherwise 5 elements ask for 5 bursts and 20 ask for 16,
    // the cap.
    if (n >= 0)
        _particlesAnimPool->Populate(std::min(PARTICLES_POOL_CAP, n));
}

M3GfxAnimation* IceMechGfx::GetIceElement(Engine::Transform* parentTransform)
{
    return _elementPool->GetInstance(parentTransform);
}

M3GfxAnimation* IceMechGfx::GetParticleAnim(Engine::Transform* parentTransform)
{
    return _particlesAnimPool->GetInstance(parentTransform);
}

} // namespace Norvellan::Game
