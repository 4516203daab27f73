/*
 * Builds one pool for each effect prefab and hands out instances under the parent the caller
 * names. The pools exist only after PerformInit, so populating and every getter depend on it.
 * Bursts, sparkle and brush go through BoosterFx::Restarted on their way out, while the jets are
 * handed out as plain images.
 */
#include "Game/Scenes/Match3/Views/Mechs/StartAndFailBoosts/StartAndFailBoostsMechGfx.h"

#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"

namespace Norvellan::Game {

void StartAndFailBoostsMechGfx::PerformInit()
{
    _boostAppearEffectPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate(SPAWN_FX),
                                                                              SPAWN_FX_DURATION, nullptr);
    _brushPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate(BRUSH_FX), BRUSH_FX_DURATION,
                                                                  nullptr);
    // No duration here, unlike the other pools: a jet stays out until the show releases it on
    // landing or drops its pieces.
    _jetFlightNewPool = std::make_unique<M3GfxImagePool>(GetPrefabTemplate(JET_FLIGHT_NEW), nullptr);
    _explosionCenterPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate(EXPLOSION_CENTER),
                                                                            EXPLOSION_CENTER_DURATION, nullptr);
    _explosionFinishPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate(EXPLOSION_FINISH),
                                                                            EXPLOSION_FINISH_DURATION, nullptr);
    _explosionStarFinishPool = std::make_unique<ByActivationM3GfxAnimationPool>(
        GetPrefabTemplate(EXPLOSION_STAR_FINISH), EXPLOSION_STAR_FINISH_DURATION, nullptr);
}

void StartAndFailBoostsMechGfx::Populate(const QuillmereLevelRound&)
{
    // Only the sparkle is made ahead, three of them; the other pools are not filled here.
    _boostAppearEffectPool->Populate(SPAWN_FX_POPULATE_COUNT);
}

M3GfxAnimation* StartAndFailBoostsMechGfx::GetBoostAppearEffect(Engine::Transform* parentTransform)
{
    // A pooled effect may have played before, so it is rewound before the caller gets it.
    return BoosterFx::Restarted(_boostAppearEffectPool->GetInstance(parentTransform));
}

M3GfxAnimation* StartAndFailBoostsMechGfx::GetBrushAnimation(Engine::Transform* parentTransform)
{
    return BoosterFx::Restarted(_brushPool->GetInstance(parentTransform));
}

M3GfxImage* StartAndFailBoostsMechGfx::GetJetFlightsAnimationNew(Engine::Transform* parentTransform)
{
    // Nothing is rewound: the caller sets the jet's active state and angle itself.
    return _jetFlightNewPool->GetInstance(parentTransform);
}

M3GfxAnimation* StartAndFailBoostsMechGfx::GetExplosionCenter(Engine::Transform* parentTransform)
{
    return BoosterFx::Restarted(_explosionCenterPool->GetInstance(parentTransform));
}

M3GfxAnimation* StartAndFailBoostsMechGfx::GetExplosionFinish(Engine::Transform* parentTransform)
{
    return BoosterFx::Restarted(_explosionFinishPool->GetInstance(parentTransform));
}

M3GfxAnimation* StartAndFailBoostsMechGfx::GetExplosionStartFinish(Engine::Transform* parentTransform)
{
    // Takes from the star burst's pool; one show uses two of these, one for each landing.
    return BoosterFx::Restarted(_explosionStarFinishPool->GetInstance(parentTransform));
}

} // namespace Norvellan::Game
