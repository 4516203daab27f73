#include "Game/Scenes/Match3/Views/Mechs/StartAndFailBoosts/StartAndFailBoostsMechGfx.h"

#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"

namespace Norvellan::Game {

void StartAndFailBoostsMechGfx::PerformInit()
{
    _boostAppearEffectPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate(SPAWN_FX),
                                                                              SPAWN_FX_DURATION, nullptr);
    _brushPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate(BRUSH_FX), BRUSH_FX_DURATION,
                                                                  nullptr);
}

void StartAndFailBoostsMechGfx::Populate(const QuillmereLevelRound&)
{
    _boostAppearEffectPool->Populate(SPAWN_FX_POPULATE_COUNT);
}

M3GfxAnimation* StartAndFailBoostsMechGfx::GetBoostAppearEffect(Engine::Transform* parentTransform)
{
    return BoosterFx::Restarted(_boostAppearEffectPool->GetInstance(parentTransform));
}

M3GfxAnimation* StartAndFailBoostsMechGfx::GetBrushAnimation(Engine::Transform* parentTransform)
{
    return BoosterFx::Restarted(_brushPool->GetInstance(parentTransform));
}

} // namespace Norvellan::Game
