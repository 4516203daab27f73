/*
 * Builds and hands out the art common to both box kinds: one pool of box elements, one burst pool
 * per level and the sprites of the parts. InitBoxArt has to run before any getter, since the pools
 * do not exist until then. Levels count from 1 while the burst pools are indexed from 0, so
 * lookups clamp the level first and then subtract 1.
 */
#include "Game/Scenes/Match3/Views/Mechs/Box/BaseBoxMechGfx.h"

#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>
#include <string>

namespace Norvellan::Game {

int BaseBoxMechGfx::ClampLevel(int level)
{
    return TileElementViews::ClampIndex(level, 1, MAX_LEVEL, "box level");
}

void BaseBoxMechGfx::InitBoxArt()
{
    _elementPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Box_Element"), nullptr);
    // Emptied first, so that a repeated init does not append five more pools behind the old ones,
    // which the index would go on finding.
    _particlesAnimPools.clear();
    // Level 3, for example, takes "Box_PartAnimHp3" with a lifetime of 1.25 and lands at index 2.
    for (int level = 1; level <= MAX_LEVEL; ++level)
        _particlesAnimPools.push_back(std::make_unique<ByActivationM3GfxAnimationPool>(
            GetPrefabTemplate("Box_PartAnimHp" + std::to_string(level)),
            PARTICLES_ANIM_DURATIONS[static_cast<std::size_t>(level - 1)], nullptr));
    // Each key is the lowest level that shows the part; level 1 has no entry because it shows
    // none.
    _boxPartSpritesByLevel[2] = GetSprite("tape_h");
    _boxPartSpritesByLevel[3] = GetSprite("tape_v");
    _boxPartSpritesByLevel[4] = GetSprite("rope");
    _boxPartSpritesByLevel[5] = GetSprite("seal");
}

void BaseBoxMechGfx::PopulateBursts(int boxCount)
{
    if (boxCount < 0)
        return;
    // The cap applies to each pool: 40 boxes prepare 16 bursts per level, 3 boxes prepare 3.
    for (const auto& pool : _particlesAnimPools)
        pool->Populate(std::min(boxCount, BURST_POOL_CAP));
}

M3GfxAnimation* BaseBoxMechGfx::GetBoxElement(Engine::Transform* parentTransform)
{
    return _elementPool->GetInstance(parentTransform);
}

M3GfxAnimation* BaseBoxMechGfx::GetParticleAnim(int boxLevel, Engine::Transform* parentTransform)
{
    return _particlesAnimPools[static_cast<std::size_t>(ClampLevel(boxLevel) - 1)]->GetInstance(parentTransform);
}

const ByActivationM3GfxAnimationPool& BaseBoxMechGfx::ParticlesAnimPool(int boxLevel) const
{
    return *_particlesAnimPools[static_cast<std::size_t>(ClampLevel(boxLevel) - 1)];
}

Engine::SpriteRenderer* BaseBoxMechGfx::ContentRenderer(const M3GfxAnimation& anim, int child)
{
    Engine::GameObject& display = anim.Display()->GetGameObject();
    if (display.ChildCount() == 0)
        return nullptr;
    Engine::GameObject* content = display.GetChildAt(0);
    if (static_cast<int>(content->ChildCount()) <= child)
        return nullptr;
    return content->GetChildAt(static_cast<std::size_t>(child))->GetComponent<Engine::SpriteRenderer>();
}

void BaseBoxMechGfx::SwitchSprites(M3GfxAnimation& anim, int targetLevel,
                                   const std::shared_ptr<const Engine::Sprite>& body) const
{
    targetLevel = ClampLevel(targetLevel);
    if (Engine::SpriteRenderer* renderer = ContentRenderer(anim, 0))
        renderer->SetSprite(body);
    // Child k belongs to level k + 1: at level 3 children 1 and 2 get their sprites, 3 and 4 are
    // emptied. The emptying matters because levels fall and elements are reused from the pool.
    for (int child = 1; child <= PART_COUNT; ++child)
        if (Engine::SpriteRenderer* renderer = ContentRenderer(anim, child)) {
            const int partLevel = child + 1;
            renderer->SetSprite(targetLevel >= partLevel ? _boxPartSpritesByLevel.at(partLevel) : nullptr);
        }
}

} // namespace Norvellan::Game
