/*
 * Keeps three pools of timed effects, for the spawn trail, the coin element and the coin goal
 * effect, and hands out restarted instances of them. PerformInit has to run before anything else
 * here, since the other methods use the pools unchecked.
 */
#include "Game/Scenes/Match3/Views/Mechs/MagicTime/MagicTimeMechGfx.h"

#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"

namespace Norvellan::Game {

void MagicTimeMechGfx::PerformInit()
{
    // Each pool is given its effect's duration along with the prefab, so a changed effect length
    // must be matched in its constant.
    _spawnTrailPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate(SPAWN_TRAIL),
                                                                       SPAWN_TRAIL_DURATION, nullptr);
    _coinElementsPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate(COIN_ELEMENT),
                                                                         COIN_ELEMENT_DURATION, nullptr);
    _coinGoalEffectPool =
        std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate(COIN_FX), COIN_FX_DURATION, nullptr);
}

void MagicTimeMechGfx::Populate(const QuillmereLevelRound&)
{
    // Fills the pools ahead of play, so the first effects needn't be created in the middle of it.
    _spawnTrailPool->Populate(SPAWN_TRAIL_POPULATE_COUNT);
    _coinElementsPool->Populate(COIN_ELEMENT_POPULATE_COUNT);
    _coinGoalEffectPool->Populate(COIN_FX_POPULATE_COUNT);
}

M3GfxAnimation* MagicTimeMechGfx::GetSpawnTrail(Engine::Transform* parentTransform)
{
    // A pooled instance may have played before, so it is restarted before it is handed out.
    return BoosterFx::Restarted(_spawnTrailPool->GetInstance(parentTransform));
}

M3GfxAnimation* MagicTimeMechGfx::GetCoinElement(Engine::Transform* parentTransform)
{
    return BoosterFx::Restarted(_coinElementsPool->GetInstance(parentTransform));
}

M3GfxAnimation* MagicTimeMechGfx::GetCoinGoalEffect(Engine::Transform* parentTransform)
{
    return BoosterFx::Restarted(_coinGoalEffectPool->GetInstance(parentTransform));
}

} // namespace Norvellan::Game
