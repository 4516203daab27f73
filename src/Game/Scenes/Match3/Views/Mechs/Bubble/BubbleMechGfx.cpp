/*
 * Owns the pools for bubbles and their bursts and makes still bubble pictures. PerformInit creates
 * the pools, Populate fills them ahead for the round, and the getters then draw from them, so init
 * has to come first.
 */
#include "Game/Scenes/Match3/Views/Mechs/Bubble/BubbleMechGfx.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Bubble/BubbleMech.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

BubbleMechGfx::BubbleMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::BUBBLE) {}

void BubbleMechGfx::PerformInit()
{
    _elementPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Bubble_Element"), nullptr);
    _particlesPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Bubble_Fx"),
                                                                      PARTICLES_DURATION, nullptr);
    _bubbleSprite = GetSprite("bubble");
}

void BubbleMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const auto* mech = levelRound.View().FindMech<Match3::BubbleMech>();
    // A round without the bubble mech prepares no instances.
    if (!mech)
        return;
    // The margin leaves spare elements beyond the bubbles present at the start: 12 bubbled tiles
    // prepare 17.
    _elementPool->Populate(static_cast<int>(mech->BubbledTiles().Count()) + ELEMENT_POOL_MARGIN);
    _particlesPool->Populate(PARTICLES_POOL_SIZE);
}

M3GfxAnimation* BubbleMechGfx::GetElement(Engine::Transform* parentTransform)
{
    return _elementPool->GetInstance(parentTransform);
}

M3GfxAnimation* BubbleMechGfx::GetParticles(Engine::Transform* parentTransform)
{
    return _particlesPool->GetInstance(parentTransform);
}

Engine::GameObject* BubbleMechGfx::CreateBubbleImage(Engine::Transform* parentTransform) const
{
    Engine::GameObject* image = CreateTileImage(_bubbleSprite, parentTransform);
    // Only width and height shrink; the depth scale stays 1.
    image->GetTransform().SetLocalScale({IMAGE_SCALE, IMAGE_SCALE, 1.0f});
    return image;
}

} // namespace Norvellan::Game
