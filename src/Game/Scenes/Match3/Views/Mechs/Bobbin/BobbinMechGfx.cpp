/*
 * Supplies bobbin art in two ways: pooled roots, bodies and effects, and freshly instantiated
 * images for tile variants. PerformInit has to come first, since it makes the pools and loads the
 * sprites and prefabs the rest draws on. DressBody colours the bodies of both ways, so a variant's
 * image matches the pooled body of the same level and colour.
 */
#include "Game/Scenes/Match3/Views/Mechs/Bobbin/BobbinMechGfx.h"

#include "Animation/ParticleSystem.h"
#include "Assets/Assets.h"
#include "Engines/Match3/Models/Mechs/Bobbin/BobbinMech.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <stdexcept>
#include <string>

namespace Norvellan::Game {

namespace {
// Bodies exist for levels 2 to 4 only, so in each per-level list level 2 is entry 0 and level 4 is
// entry 2.
constexpr int BOBBIN_FIRST_BODY_LEVEL = 2;
constexpr int BOBBIN_LAST_LEVEL = 4;

Engine::SpriteRenderer* BobbinChildRenderer(Engine::GameObject& object, int index)
{
    // A missing child throws with the object's name, which points to a prefab whose layout does
    // not fit.
    if (object.ChildCount() <= static_cast<std::size_t>(index))
        throw std::logic_error("'" + object.Name() + "' needs a sprite renderer on its child " + std::to_string(index));
    return object.GetChildAt(index)->GetComponent<Engine::SpriteRenderer>();
}

void BobbinSheetSprite(Engine::GameObject* object, const std::shared_ptr<const Engine::Sprite>& sprite)
{
    // A null object or one without a particle system is passed over silently, so an effect may
    // lack its second system.
    if (auto* ps = object ? object->GetComponent<Engine::ParticleSystem>() : nullptr)
        ps->TextureSheetAnimation().SetSprite(0, sprite);
}
} // namespace

void BobbinMechGfx::PerformInit()
{
    // The pools get no init action: the colours of bodies and twist effects are set each time one
    // is taken, not when a clone is made.
    _bobbinRootPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Bobbin_Root"), nullptr);
    for (int level = BOBBIN_FIRST_BODY_LEVEL; level <= BOBBIN_LAST_LEVEL; ++level)
        _bobbinBodyPools.push_back(std::make_unique<ByAnimatorM3GfxAnimationPool>(
            GetPrefabTemplate("Bobbin_" + std::to_string(level) + "hp"), nullptr));
    for (int level = BOBBIN_FIRST_BODY_LEVEL; level <= BOBBIN_LAST_LEVEL; ++level)
        _bobbinBodySpritesByLevel.push_back(GetColorSprites("bobbin-body-" + std::to_string(level) + "hp-"));
    _bobbinTailSprites = GetColorSprites("bobbin-tail-");
    _bobbin4HpTailSprites = GetColorSprites("bobbin-tail-4hp-");
    _paperFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Bobbin_PaperFx"), FX_DURATION,
                                                                    nullptr);
    _twistFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Bobbin_TwistFx"), FX_DURATION,
                                                                    nullptr);
    _psTwistSprites = GetColorSprites("bobbin-twistFx-");
    _psTwist2Sprites = GetColorSprites("bobbin-twistFx2-");
    _icoSprite = GetSprite("bobbin-goal-ico");
    // Only the addresses of the prefabs are kept, so they have to stay loaded for as long as
    // variant images are created.
    _bobbinRootPrefab = &GetPrefab("Bobbin_Root_Prefab");
    for (int level = BOBBIN_FIRST_BODY_LEVEL; level <= BOBBIN_LAST_LEVEL; ++level)
        _bobbinBodyPrefabs.push_back(&GetPrefab("Bobbin_" + std::to_string(level) + "hp_Prefab"));
}

void BobbinMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const int n = TileElementViews::CountInRound<Match3::BobbinMech>(
        levelRound, [](const Match3::BobbinMech& mech) { return mech.Tiles().size(); });
    // A negative count leaves the pools unfilled, whereas a count of 0 still fills them with their
    // margins.
    if (n < 0)
        return;
    _bobbinRootPool->Populate(n + ROOT_POOL_MARGIN);
    for (auto& pool : _bobbinBodyPools)
        pool->Populate(n + BODY_POOL_MARGIN);
    _paperFxPool->Populate(n + BODY_POOL_MARGIN);
    _twistFxPool->Populate(n + BODY_POOL_MARGIN);
}

M3GfxAnimation* BobbinMechGfx::GetRoot(Engine::Transform* parentTransform)
{
    return _bobbinRootPool->GetInstance(parentTransform);
}

Engine::Transform* BobbinMechGfx::MountPoint(const M3GfxAnimation& root)
{
    Engine::GameObject& display = root.Display()->GetGameObject();
    // The mount point is found by child order alone, so reordering the root prefab's children
    // breaks this lookup. A missing child on the way becomes null, and the one check below covers
    // both steps.
    Engine::GameObject* spool = display.ChildCount() > 0 ? display.GetChildAt(0) : nullptr;
    Engine::GameObject* holder = spool && spool->ChildCount() > 1 ? spool->GetChildAt(1) : nullptr;
    if (!holder || holder->ChildCount() == 0)
        throw std::logic_error("'" + display.Name() + "' has no mount point (child 0 of child 1 of child 0)");
    return &holder->GetChildAt(0)->GetTransform();
}

void BobbinMechGfx::DressBody(Engine::GameObject& body, int levelIndex, int colorId) const
{
    // levelIndex counts from 0, so it is the level minus 2. Child 0 carries the body sprite and
    // child 1 the tail.
    const std::size_t index = static_cast<std::size_t>(levelIndex);
    BobbinChildRenderer(body, 0)->SetSprite(_bobbinBodySpritesByLevel.at(index)[colorId]);
    // Index 2, level 4, has tails of its own; levels 2 and 3 share the other set.
    const M3ColorSprites& tails = levelIndex == BOBBIN_LAST_LEVEL - BOBBIN_FIRST_BODY_LEVEL ? _bobbin4HpTailSprites
                                                                                           : _bobbinTailSprites;
    BobbinChildRenderer(body, 1)->SetSprite(tails[colorId]);
}

M3GfxAnimation* BobbinMechGfx::TryGetBody(int level, int colorId, Engine::Transform* parentTransform)
{
    // Tested before the clamp, so that a level of 1 or less means no body instead of being treated
    // as an out-of-range level.
    if (level < BOBBIN_FIRST_BODY_LEVEL)
        return nullptr;
    level = TileElementViews::ClampIndex(level, BOBBIN_FIRST_BODY_LEVEL, BOBBIN_LAST_LEVEL, "bobbin level");
    colorId = TileElementViews::ClampIndex(colorId, 1, 6, "bobbin colour");
    const int levelIndex = level - BOBBIN_FIRST_BODY_LEVEL;
    M3GfxAnimation* body = _bobbinBodyPools.at(static_cast<std::size_t>(levelIndex))->GetInstance(parentTransform);
    // The pools are split by level and not by colour, so a reused body may still wear the colour
    // of its last use and is dressed on each take.
    DressBody(body->Display()->GetGameObject(), levelIndex, colorId);
    return body;
}

M3GfxAnimation* BobbinMechGfx::GetTwistFx(int colorId, Engine::Transform* parentTransform)
{
    colorId = TileElementViews::ClampIndex(colorId, 1, 6, "bobbin colour");
    M3GfxAnimation* fx = _twistFxPool->GetInstance(parentTransform);
    Engine::GameObject& object = fx->Display()->GetGameObject();
    // Both sprites are set on each take for the same reason: a reused effect keeps its earlier
    // colour. The object itself and its first child use different sprite sets.
    BobbinSheetSprite(&object, _psTwistSprites[colorId]);
    BobbinSheetSprite(object.ChildCount() > 0 ? object.GetChildAt(0) : nullptr, _psTwist2Sprites[colorId]);
    return fx;
}

M3GfxAnimation* BobbinMechGfx::GetPaperFx(Engine::Transform* parentTransform)
{
    return _paperFxPool->GetInstance(parentTransform);
}

Engine::GameObject* BobbinMechGfx::TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                              Engine::Transform* parentTransform)
{
    // Null tells the caller that the variant belongs to another mech, or that PerformInit has not
    // yet set the root prefab.
    if (tileVariant.ParentMechId != Match3::MechId::BOBBIN || !_bobbinRootPrefab)
        return nullptr;
    Engine::Assets& assets = Gfx().Assets();
    Engine::GameObject* root = assets.Instantiate(*_bobbinRootPrefab, parentTransform);
    // These variants are a bare root. Returning here also keeps the offset below from going
    // negative.
    if (tileVariant.SubId <= 1)
        return root;
    const int n = Match3Core::BaseM3::Get().ColorCount();
    // From 2 upward a SubId packs level and colour, with colour running fastest. With 6 colours,
    // SubId 7 gives 5, so level index 0 and colour 6; SubId 8 gives 6, so level index 1, which is
    // level 3, and colour 1.
    const int a = tileVariant.SubId - 2;
    const int levelIndex = TileElementViews::ClampIndex(a / n, 0, BOBBIN_LAST_LEVEL - BOBBIN_FIRST_BODY_LEVEL,
                                                        "bobbin variant level");
    const int colorId = a % n + 1;
    // The body hangs directly under the root here, not under the deeper child that MountPoint
    // finds.
    Engine::GameObject* body =
        assets.Instantiate(*_bobbinBodyPrefabs.at(static_cast<std::size_t>(levelIndex)), &root->GetTransform());
    DressBody(*body, levelIndex, colorId);
    return root;
}

} // namespace Norvellan::Game
