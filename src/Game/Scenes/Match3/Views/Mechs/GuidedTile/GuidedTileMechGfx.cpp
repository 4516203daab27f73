/*
 * Builds the sprite and animation sources of one guided tile element from its looks record, sizes
 * them for a round, and hands instances to the tile and receiver views. PerformInit has to come
 * first, because Populate and the getters use the pools and the sprite list it fills. One element
 * prefab serves every look: the look is only a sprite, put on at each hand-out. Views reach the
 * right block through GuidedTileGfxOf.
 */
#include "Game/Scenes/Match3/Views/Mechs/GuidedTile/GuidedTileMechGfx.h"

#include "Engines/Match3/Models/Mechs/GuidableTile/BaseGuidableTileMech.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Mechs/Duck/DuckMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Key/KeyMechGfx.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <stdexcept>
#include <string>

namespace Norvellan::Game {

void GuidedTileMechGfx::PerformInit()
{
    _elementPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate(_looks.elementTemplate), nullptr);
    // An element without this template keeps a null _goalFxPool, which Populate and GetGoalFx test
    // for.
    if (_looks.goalFxTemplate)
        _goalFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(
            GetPrefabTemplate(_looks.goalFxTemplate), GuidedTileLooks::GOAL_FX_DURATION, nullptr);
    _receiverPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate(_looks.receiverTemplate), nullptr);
    _elementSprites = GetSprites(_looks.lookSpriteBase, 1, GuidedTileLooks::LOOK_COUNT, false);
}

void GuidedTileMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const auto* mech = levelRound.View().FindMech(_looks.mechId);
    if (!mech)
        return;
    int tiles = 0;
    // If the cast fails, tiles stays 0 and the pool is still asked for the margin alone.
    if (const auto* guided = dynamic_cast<const Match3::BaseGuidableTileMech*>(mech))
        tiles = static_cast<int>(guided->Tiles().size());
    _elementPool->Populate(tiles + GuidedTileLooks::ELEMENT_POOL_MARGIN);
    if (_goalFxPool)
        _goalFxPool->Populate(GuidedTileLooks::GOAL_FX_POOL_SIZE);
}

Engine::SpriteRenderer* GuidedTileMechGfx::ElementRenderer(const M3GfxAnimation& element) const
{
    Engine::GameObject* object = &element.Display()->GetGameObject();
    // Follows the first child spriteDepth times. Depth 0 reads the renderer on the root object
    // itself, depth 2 the one on the first child of the first child.
    for (int depth = 0; depth < _looks.spriteDepth; ++depth) {
        if (object->ChildCount() == 0)
            return nullptr;
        object = object->GetChildAt(0);
    }
    return object->GetComponent<Engine::SpriteRenderer>();
}

M3GfxAnimation* GuidedTileMechGfx::GetElement(int variation, Engine::Transform* parentTransform)
{
    // Checked before the pool is touched, so a bad look takes no instance out of it.
    if (variation < 1 || variation > GuidedTileLooks::LOOK_COUNT)
        throw std::out_of_range("no look " + std::to_string(variation) + " of " + _looks.elementTemplate);
    M3GfxAnimation* element = _elementPool->GetInstance(parentTransform);
    Engine::SpriteRenderer* renderer = ElementRenderer(*element);
    if (!renderer)
        throw std::logic_error(std::string("'") + _looks.elementTemplate + "' has no sprite renderer where its look goes");
    // A reused element may still wear the sprite of its last look, so it is set on every hand-out.
    // Looks count from 1 and the list from 0: look 4 reads index 3.
    renderer->SetSprite(_elementSprites[static_cast<std::size_t>(variation - 1)]);
    return element;
}

M3GfxAnimation* GuidedTileMechGfx::GetGoalFx(Engine::Transform* parentTransform)
{
    return _goalFxPool ? _goalFxPool->GetInstance(parentTransform) : nullptr;
}

Engine::GameObject* GuidedTileMechGfx::TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                                 Engine::Transform* parentTransform)
{
    if (tileVariant.ParentMechId != _looks.mechId)
        return nullptr;
    return CreateTileImage(_elementSprites[static_cast<std::size_t>(_looks.variantLook - 1)], parentTransform);
}

GuidedTileMechGfx* GuidedTileGfxOf(int mechId)
{
    M3Gfx* gfx = M3Gfx::Instance();
    if (!gfx)
        return nullptr;
    // Only the key and duck ids have a block here. A new guided tile needs its own branch, or its
    // views get null and show no art.
    if (mechId == KEY_LOOKS.mechId)
        return gfx->mechs().key.get();
    if (mechId == DUCK_LOOKS.mechId)
        return gfx->mechs().duck.get();
    return nullptr;
}

} // namespace Norvellan::Game
