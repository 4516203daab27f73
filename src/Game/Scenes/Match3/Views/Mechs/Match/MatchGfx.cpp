/*
 * Keeps a pool of spark animations that is created in PerformInit, filled in Populate and handed
 * out by GetSpark, so PerformInit must have run before the other two.
 */
#include "Game/Scenes/Match3/Views/Mechs/Match/MatchGfx.h"

#include "Animation/Animator.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

M3GfxAnimation* MatchGfx::GetSpark(Engine::Transform* parentTransform)
{
    M3GfxAnimation* spark = _sparkPool->GetInstance(parentTransform);
    // A pooled spark kept the pose it was switched off in.
    if (auto* animator = spark->Display()->GetGameObject().GetComponent<Engine::Animator>())
        if (animator->Controller())
            animator->Play(animator->Controller()->DefaultState().name);
    return spark;
}

void MatchGfx::PerformInit()
{
    _sparkPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate(SPARK), SPARK_DURATION, nullptr);
}

void MatchGfx::Populate(const QuillmereLevelRound&)
{
    _sparkPool->Populate(SPARK_POOL_SIZE);
}

} // namespace Norvellan::Game
