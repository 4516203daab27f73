/*
 * Creates the four hydrant pools and, for a round with hydrants, makes rays and splashes ahead by
 * the number of outlets. PerformInit must run before Populate and the getters, which use the pools
 * directly.
 */
#include "Game/Scenes/Match3/Views/Mechs/Hydrant/HydrantMechGfx.h"

#include "Engines/Match3/Models/Mechs/Hydrant/HydrantMech.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"

#include <algorithm>

namespace Norvellan::Game {

void HydrantMechGfx::PerformInit()
{
    _hydrantPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Hydrant_Hydrant"), nullptr);
    _fillBarPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Hydrant_FillBar"), nullptr);
    _waterRayPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Hydrant_WaterRay"), nullptr);
    // The splash has the one pool here that is given a duration; the other three are animator
    // pools.
    _waterRayFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Hydrant_WaterRayFx"),
                                                                       WATER_RAY_FX_DURATION, nullptr);
}

void HydrantMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const Match3::HydrantMech* mech = levelRound.FindMech<Match3::HydrantMech>();
    if (!mech)
        return;
    // Summed over all hydrants and then capped: two with four outlets each give 8, while five such
    // give 20 and are cut to 12.
    int outlets = 0;
    for (const auto& hydrant : mech->Hydrants())
        outlets += static_cast<int>(hydrant->OutletDirs.size());
    // One ray and one splash per outlet that may fire at once.
    const int count = std::min(outlets, WATER_RAY_POOL_CAP);
    // Only rays and splashes are made ahead here; bodies and fill bars are left to their getters.
    _waterRayPool->Populate(count);
    _waterRayFxPool->Populate(count);
}

M3GfxAnimation* HydrantMechGfx::GetHydrant(Engine::Transform* parent)
{
    return _hydrantPool->GetInstance(parent);
}

M3GfxAnimation* HydrantMechGfx::GetFillBar(Engine::Transform* parent)
{
    return _fillBarPool->GetInstance(parent);
}

M3GfxAnimation* HydrantMechGfx::GetWaterRay(Engine::Transform* parent)
{
    return _waterRayPool->GetInstance(parent);
}

M3GfxAnimation* HydrantMechGfx::GetWaterRayFx(Engine::Transform* parent)
{
    return _waterRayFxPool->GetInstance(parent);
}

} // namespace Norvellan::Game
