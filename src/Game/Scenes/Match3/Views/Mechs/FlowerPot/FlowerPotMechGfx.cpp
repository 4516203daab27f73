/*
 * Holds the pools and sprites for flower pots, their shelves and their effects, and dresses each
 * pooled object for its colour as it is handed out. PerformInit builds the pools and loads the
 * sprites, Populate fills part of the pools ahead from the round's contents, and the getters take
 * instances under a given parent. Pooled objects keep what their last user set, so the getters
 * that depend on colour set their sprites anew at each take. Sprites are reached by child index,
 * which ties this code to the order of nodes in the prefabs.
 */
#include "Game/Scenes/Match3/Views/Mechs/FlowerPot/FlowerPotMechGfx.h"

#include "Animation/Animator.h"
#include "Animation/ParticleSystem.h"
#include "Engines/Match3/Models/Mechs/FlowerPot/FlowerPotMech.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3RandomUtil.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Render/SortingGroup.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>

namespace Norvellan::Game {

namespace {
// A shelf piece sorts as one object; the shelf view sets its order by row.
void FlowerPotPieceCloneInit(Engine::GameObject& clone)
{
    clone.AddComponent<Engine::SortingGroup>();
}

// Null when the display is null, has too few children or the child has no renderer. The index must
// not be negative, as only the upper end is checked.
Engine::SpriteRenderer* FlowerPotChildRenderer(Engine::Transform* display, int index)
{
    return display && display->ChildCount() > index
               ? display->GetChild(index)->GetGameObject().GetComponent<Engine::SpriteRenderer>()
               : nullptr;
}

// Does nothing where the renderer is missing, so a prefab without that node keeps its look and
// raises no error.
void FlowerPotSetChildSprite(Engine::Transform* display, int index, std::shared_ptr<const Engine::Sprite> sprite)
{
    if (Engine::SpriteRenderer* renderer = FlowerPotChildRenderer(display, index))
        renderer->SetSprite(std::move(sprite));
}

Engine::Animator* FlowerPotInnerAnimator(const M3GfxAnimation& pot)
{
    Engine::Transform* inner = FlowerPotMechGfx::PotInner(pot);
    return inner ? inner->GetGameObject().GetComponent<Engine::Animator>() : nullptr;
}
} // namespace

void FlowerPotMechGfx::PerformInit()
{
    // Only shelf pieces get the clone action that adds a sorting group; pots, flowers and leaves
    // are cloned as they are.
    const auto animator = [this](const char* name, bool piece) {
        return std::make_unique<ByAnimatorM3GfxAnimationPool>(
            GetPrefabTemplate(name), piece ? M3GfxCloneInitAction(&FlowerPotPieceCloneInit) : nullptr);
    };
    // These effects have a fixed duration in place of an animator to tell when they are over.
    const auto activation = [this](const char* name, float duration) {
        return std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate(name), duration, nullptr);
    };
    _potPool = animator("FlowerPot_Pot", false);
    _shelfFlowerPool = animator("FlowerPot_ShelfFlower", false);
    _shelfMidLeavesPool = animator("FlowerPot_ShelfMidLeaves", false);
    _shelfSingleElementPool = animator("FlowerPot_ShelfSingleElement", true);
    _shelfLeftHorElementPool = animator("FlowerPot_ShelfLeftHorElement", true);
    _shelfMidHorElementPool = animator("FlowerPot_ShelfMidHorElement", true);
    // The tiled middle piece is a plain image with no animation, and it is created without the
    // sorting group that the other shelf pieces get.
    _shelfTiledMidHorElementPool
        = std::make_unique<M3GfxImagePool>(GetPrefabTemplate("FlowerPot_ShelfTiledMidHorElement"), nullptr);
    _shelfRightHorElementPool = animator("FlowerPot_ShelfRightHorElement", true);
    _shelfBottomVerElementPool = animator("FlowerPot_ShelfBottomVerElement", true);
    _shelfFlowerOffFxPool = activation("FlowerPot_ShelfFlowerOffFx", SHELF_FLOWER_OFF_FX_DURATION);
    _shelfIconFxPool = activation("FlowerPot_ShelfIconFx", SHELF_ICON_FX_DURATION);
    _flyingIconPool = std::make_unique<M3GfxImagePool>(GetPrefabTemplate("FlowerPot_FlyingIcon"), nullptr);
    _potImagePrefab = &GetPrefab("FlowerPot_PotImage");
    _flowerFaceSprites = GetColorSprites("flowerface-");
    _flowerFace2Sprites = GetColorSprites("flowerface2-");
    _potBodySprites = GetColorSprites("pot-body-");
    _petalSprites = GetColorSprites("petal-");
    // The sprite names count from 1, but the list is read from 0.
    _flowerLeavesSprites = GetSprites("flower-leaves-", 1, LEAVES_VARIANT_COUNT, false);
}

void FlowerPotMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    // A round without the flower pot mech needs none of these objects, so the pools stay unfilled.
    const auto* mech = levelRound.View().FindMech<Match3::FlowerPotMech>();
    if (!mech)
        return;
    int filledSlots = 0;
    int wideShelves = 0;
    for (const Match3::Shelf* shelf : mech->Shelves()) {
        // Counts only the slots already filled, since those show a flower from the start; the
        // margin below leaves room for flowers that land later.
        filledSlots += static_cast<int>(std::count_if(shelf->slots.begin(), shelf->slots.end(),
                                                      [](const auto& slot) { return slot->IsFilled(); }));
        // A shelf one column wide has no middle part. Shelves 1, 2 and 4 columns wide count as 2
        // here.
        if (shelf->rect.colCount > 1)
            ++wideShelves;
    }
    _potPool->Populate(static_cast<int>(mech->Pots().size()) + POT_POOL_MARGIN);
    _shelfFlowerPool->Populate(filledSlots + SHELF_FLOWER_POOL_MARGIN);
    _shelfMidLeavesPool->Populate(MID_LEAVES_POOL_SIZE);
    // One tiled piece per wide shelf up to the cap, so a round with many shelves does not fill the
    // pool without limit.
    _shelfTiledMidHorElementPool->Populate(std::min(MAX_TILED_MID_POOL_SIZE, wideShelves));
    _shelfFlowerOffFxPool->Populate(FLOWER_OFF_FX_POOL_SIZE);
    // The icon effect and the flying icon are filled ahead only when the mech has a main goal.
    if (mech->MainGoal()) {
        _shelfIconFxPool->Populate(ICON_POOL_SIZE);
        _flyingIconPool->Populate(ICON_POOL_SIZE);
    }
}

// The dancing part of the pot is the first child of the display's first child. It is null if
// either level is missing, and the helpers that use it accept that.
Engine::Transform* FlowerPotMechGfx::PotInner(const M3GfxAnimation& pot)
{
    Engine::Transform* display = pot.Display();
    Engine::Transform* holder = display && display->ChildCount() > 0 ? display->GetChild(0) : nullptr;
    return holder && holder->ChildCount() > 0 ? holder->GetChild(0) : nullptr;
}

M3GfxAnimation* FlowerPotMechGfx::GetPot(int colorId, Engine::Transform* parentTransform)
{
    // An unknown colour throws before a pot leaves the pool.
    const std::shared_ptr<const Engine::Sprite>& face = _flowerFaceSprites[colorId];
    const std::shared_ptr<const Engine::Sprite>& body = _potBodySprites[colorId];
    M3GfxAnimation* pot = _potPool->GetInstance(parentTransform);
    // Under the inner node, child 0 is the face, child 1 the leaves and child 2 the body.
    Engine::Transform* inner = PotInner(*pot);
    FlowerPotSetChildSprite(inner, 0, face);
    FlowerPotSetChildSprite(inner, 1,
                            _flowerLeavesSprites[static_cast<std::size_t>(M3RandomUtil::Range(0, LEAVES_VARIANT_COUNT))]);
    FlowerPotSetChildSprite(inner, 2, body);
    if (Engine::Animator* dance = FlowerPotInnerAnimator(*pot)) {
        // A pot may come back to the pool with its dance stopped by StopPotInnerAnimation, so it
        // is switched on before Play.
        dance->SetEnabled(true);
        // Each pot starts at a random point of the dance, so that pots side by side do not move in
        // step.
        dance->Play(DANCE_STATE, 0, M3RandomUtil::Range(0.0f, 1.0f));
    }
    return pot;
}

// Only switches the animator on; unlike GetPot it picks neither a state nor a starting point.
void FlowerPotMechGfx::PlayPotInnerAnimation(M3GfxAnimation& pot)
{
    if (Engine::Animator* dance = FlowerPotInnerAnimator(pot))
        dance->SetEnabled(true);
}

void FlowerPotMechGfx::StopPotInnerAnimation(M3GfxAnimation& pot)
{
    // Stops just the inner dance. The pot's outer animation has its own animator and is not
    // touched.
    if (Engine::Animator* dance = FlowerPotInnerAnimator(pot))
        dance->SetEnabled(false);
}

M3GfxAnimation* FlowerPotMechGfx::GetShelfFlower(int colorId, Engine::Transform* parentTransform)
{
    // Looked up before the flower is taken, for the same reason as in GetPot.
    const std::shared_ptr<const Engine::Sprite>& head = _flowerFace2Sprites[colorId];
    M3GfxAnimation* flower = _shelfFlowerPool->GetInstance(parentTransform);
    // The head is a direct child of the display here, with no inner node as in a pot.
    FlowerPotSetChildSprite(flower->Display(), 1, head);
    return flower;
}

M3GfxAnimation* FlowerPotMechGfx::GetShelfMidLeaves(Engine::Transform* parentTransform)
{
    return _shelfMidLeavesPool->GetInstance(parentTransform);
}

M3GfxAnimation* FlowerPotMechGfx::GetShelfSingleElement(Engine::Transform* parentTransform)
{
    return _shelfSingleElementPool->GetInstance(parentTransform);
}

M3GfxAnimation* FlowerPotMechGfx::GetShelfLeftHorElement(Engine::Transform* parentTransform)
{
    return _shelfLeftHorElementPool->GetInstance(parentTransform);
}

M3GfxAnimation* FlowerPotMechGfx::GetShelfMidHorElement(Engine::Transform* parentTransform)
{
    return _shelfMidHorElementPool->GetInstance(parentTransform);
}

M3GfxImage* FlowerPotMechGfx::GetShelfTiledMidHorElement(Engine::Transform* parentTransform)
{
    return _shelfTiledMidHorElementPool->GetInstance(parentTransform);
}

M3GfxAnimation* FlowerPotMechGfx::GetShelfRightHorElement(Engine::Transform* parentTransform)
{
    return _shelfRightHorElementPool->GetInstance(parentTransform);
}

M3GfxAnimation* FlowerPotMechGfx::GetShelfBottomVerElement(Engine::Transform* parentTransform)
{
    return _shelfBottomVerElementPool->GetInstance(parentTransform);
}

M3GfxAnimation* FlowerPotMechGfx::GetShelfFlowerOffFx(int flowerColorId, Engine::Transform* parentTransform)
{
    const std::shared_ptr<const Engine::Sprite>& petal = _petalSprites[flowerColorId];
    M3GfxAnimation* fx = _shelfFlowerOffFxPool->GetInstance(parentTransform);
    Engine::Transform* display = fx->Display();
    // The particle system is expected on the first child; without it the effect is still returned,
    // only without the petal of its colour.
    auto* particles = display->ChildCount() > 0
                          ? display->GetChild(0)->GetGameObject().GetComponent<Engine::ParticleSystem>()
                          : nullptr;
    if (particles) {
        // A reused effect still holds the petal of its last colour in slot 0, so that one is
        // replaced. Adding one at each take would let a red flower's petals mix with those of a
        // blue one before it.
        if (particles->TextureSheetAnimation().SpriteCount() > 0)
            particles->TextureSheetAnimation().SetSprite(0, petal);
        else
            particles->TextureSheetAnimation().AddSprite(petal);
    }
    return fx;
}

M3GfxAnimation* FlowerPotMechGfx::GetShelfIconFx(Engine::Transform* parentTransform)
{
    return _shelfIconFxPool->GetInstance(parentTransform);
}

M3GfxImage* FlowerPotMechGfx::GetFlyingIcon(Engine::Transform* parentTransform)
{
    return _flyingIconPool->GetInstance(parentTransform);
}

Engine::GameObject* FlowerPotMechGfx::TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                                Engine::Transform* parentTransform)
{
    // Null for another mech's tile, and before PerformInit has found the prefab.
    if (tileVariant.ParentMechId != Match3::MechId::FLOWER_POT || !_potImagePrefab)
        return nullptr;
    // SubId serves as the colour id. Both sprites are looked up before the image is created, so a
    // colour that throws leaves no half-dressed object under the parent.
    const std::shared_ptr<const Engine::Sprite>& body = _potBodySprites[tileVariant.SubId];
    const std::shared_ptr<const Engine::Sprite>& face = _flowerFaceSprites[tileVariant.SubId];
    Engine::GameObject* image = PrefabTemplate(*_potImagePrefab)(parentTransform);
    // The image's nodes run the other way from the pot's: here child 0 is the body and child 2 the
    // face. Child 1 keeps the prefab's own sprite.
    FlowerPotSetChildSprite(&image->GetTransform(), 0, body);
    FlowerPotSetChildSprite(&image->GetTransform(), 2, face);
    return image;
}

std::shared_ptr<const Engine::Sprite> FlowerPotMechGfx::GoalSprite() const
{
    // The index 1 is a colour id, not a place in a list: the flower head of colour 1 goes along
    // with the sprite's name.
    return TileElementViews::MainUiSprite(GOAL_SPRITE, _flowerFace2Sprites[1]);
}

} // namespace Norvellan::Game
