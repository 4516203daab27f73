/*
 * Lends out the swap's flash from a pool that PerformInit creates, so PerformInit has to run
 * before Populate or GetFxAnimation.
 */
#include "Game/Scenes/Match3/Views/Mechs/Swap/SwapMechGfx.h"

#include "Animation/Animator.h"
#include "Assets/Assets.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

M3GfxAnimation* SwapMechGfx::GetFxAnimation(Engine::Transform* parentTransform)
{
    M3GfxAnimation* fx = _fxPool->GetInstance(parentTransform);
    // A pooled flash kept the pose it was switched off in.
    if (auto* animator = fx->Display()->GetGameObject().GetComponent<Engine::Animator>())
        if (animator->Controller())
            animator->Play(animator->Controller()->DefaultState().name);
    return fx;
}

void SwapMechGfx::PerformInit()
{
    Engine::Assets& assets = Gfx().Assets();
    const Engine::Prefab& prefab = GetPrefab(FX);
    // The factory lambda keeps references to the assets and the prefab, so both must live as long
    // as the pool can still make flashes.
    _fxPool = std::make_unique<ByActivationM3GfxAnimationPool>(
        [&assets, &prefab](Engine::Transform* parent) { return assets.Instantiate(prefab, parent); }, FX_DURATION,
        nullptr);
}

void SwapMechGfx::Populate(const QuillmereLevelRound&)
{
    // Readies three flashes ahead of the round.
    _fxPool->Populate(3);
}

} // namespace Norvellan::Game
