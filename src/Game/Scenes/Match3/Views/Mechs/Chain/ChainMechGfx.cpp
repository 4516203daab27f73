/*
 * Supplies chain objects from two pools, one for chains at rest and one for those that shake or
 * break, and creates the layer they hang in. PerformInit creates the pools that the getters and
 * Populate dereference, so it has to run before them. Only the animated pool is filled ahead here.
 */
#include "Game/Scenes/Match3/Views/Mechs/Chain/ChainMechGfx.h"

#include "Assets/Assets.h"
#include "Engines/Match3/Models/Mechs/Chain/ChainMech.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>

namespace Norvellan::Game {

namespace {
M3GfxAnimation* ChainGfxMirrored(M3GfxAnimation* anim, bool flipped)
{
    // The scale is written on every fetch, in both cases, because a pooled object may still carry
    // the mirroring of its last use.
    anim->Display()->SetLocalScale({flipped ? 1.0f : -1.0f, 1.0f, 1.0f});
    return anim;
}
} // namespace

void ChainMechGfx::PerformInit()
{
    _elementPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Chain_Element"), nullptr);
    _staticElementPool =
        std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Chain_StaticElement"), nullptr);
    _layerPrefab = &GetPrefab("Chain_Layer");
}

void ChainMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const Match3::ChainMech* mech = levelRound.FindMech<Match3::ChainMech>();
    if (!mech)
        return;
    int levels = 0;
    // The sum of levels is the number of drawn chains: three elements at level 2 and one at level
    // 1 make 7. Ten at level 2 would make 20, which the cap cuts to 16.
    for (const Match3::ChainElement* element : mech->AllElements())
        levels += element->Level();
    _elementPool->Populate(std::min(ELEMENT_POOL_CAP, levels));
}

M3GfxAnimation* ChainMechGfx::GetElement(bool flipped, Engine::Transform* parentTransform)
{
    return ChainGfxMirrored(_elementPool->GetInstance(parentTransform), flipped);
}

M3GfxAnimation* ChainMechGfx::GetStaticElement(bool flipped, Engine::Transform* parentTransform)
{
    return ChainGfxMirrored(_staticElementPool->GetInstance(parentTransform), flipped);
}

Engine::Transform* ChainMechGfx::InstantiateLayer(Engine::Transform* parentTransform) const
{
    return &Gfx().Assets().Instantiate(*_layerPrefab, parentTransform)->GetTransform();
}

} // namespace Norvellan::Game
