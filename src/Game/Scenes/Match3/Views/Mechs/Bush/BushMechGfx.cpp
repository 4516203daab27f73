/*
 * Supplies the pooled art of the bushes: still images, carpet pieces, animations, flowers and blow
 * effects. Initialisation loads the sprites and creates every pool, then filling sizes them from
 * the round's elements, and the getters take an instance and set its sprite where the pool is
 * shared by several looks. Variations and node codes count from 1 while the arrays behind them
 * count from 0, so each lookup shifts by one.
 */
#include "Game/Scenes/Match3/Views/Mechs/Bush/BushMechGfx.h"

#include "Engines/Match3/Models/Mechs/Bush/BushMech.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/SpreadableElement.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Mechs/Carpet/CornerCarpet.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <stdexcept>
#include <string>

namespace Norvellan::Game {

namespace {
// Gives null when the object has no display or its display has no renderer; callers then leave the
// sprite as it is.
Engine::SpriteRenderer* BushImageRenderer(const M3GfxObject& object)
{
    Engine::Transform* display = object.Display();
    return display ? display->GetGameObject().GetComponent<Engine::SpriteRenderer>() : nullptr;
}
} // namespace

void BushMechGfx::PerformInit()
{
    _staticElementPool = std::make_unique<M3GfxImagePool>(GetPrefabTemplate("Bush_StaticElement"), nullptr);
    _elementBgPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Bush_BgElement"), nullptr);
    // Both blow pools are given a playing time, which the animator pools here do not take.
    _bushBlowFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Bush_BlowFx"),
                                                                       BLOW_FX_DURATION, nullptr);
    _bushWithFlowerBlowFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(
        GetPrefabTemplate("Bush_WithFlowerBlowFx"), BLOW_FX_DURATION, nullptr);
    _staticFlowerPool = std::make_unique<M3GfxImagePool>(GetPrefabTemplate("Bush_StaticFlower"), nullptr);
    // Pieces 1 to 15 land at places 0 to 14, which is why GetBgElement subtracts one from the node
    // code.
    _elementBackSprites = GetSprites("bush-back-", 1, 15, false);
    for (int variation = 1; variation <= VARIATION_COUNT; ++variation) {
        // This access is not range checked, so the helper array must hold at least VARIATION_COUNT
        // entries; the flower loop below relies on the same for its own count.
        ElementHelper& helper = _elementHelpers[static_cast<std::size_t>(variation - 1)];
        const std::string suffix = std::to_string(variation);
        helper._frontSprite = GetSprite("bush-front-" + suffix);
        helper._bottomFrontSprite = GetSprite("bush-bottom-front-" + suffix);
        helper.animPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(
            GetPrefabTemplate("Bush_ElementAnim" + suffix), nullptr);
    }
    for (int variation = 1; variation <= FLOWER_VARIATION_COUNT; ++variation) {
        FlowerHelper& helper = _flowerHelpers[static_cast<std::size_t>(variation - 1)];
        const std::string suffix = std::to_string(variation);
        helper.sprite = GetSprite("bush-flower-" + suffix);
        helper.animPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(
            GetPrefabTemplate("Bush_FlowerAnim" + suffix), nullptr);
    }
}

// Uses the pools directly, so it must run after PerformInit. A round without bushes leaves them
// unfilled.
void BushMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const Match3::BushMech* mech = levelRound.View().FindMech<Match3::BushMech>();
    if (!mech)
        return;
    const int count = static_cast<int>(mech->Elements().size());
    int flowered = 0;
    // An element above level 1 counts as carrying a flower: 20 elements with 5 such ones prepare
    // 20 still images and 5 flowers, each plus the reserve.
    for (const auto& element : mech->Elements())
        flowered += element->Level() > 1 ? 1 : 0;
    _staticElementPool->Populate(count + POOL_RESERVE);
    _elementBgPool->Populate(count + POOL_RESERVE);
    _staticFlowerPool->Populate(flowered + POOL_RESERVE);
    // Animations and effects get fixed amounts that do not grow with the number of bushes, unlike
    // the still pieces above.
    for (ElementHelper& helper : _elementHelpers)
        helper.animPool->Populate(ELEMENT_ANIM_POOL_SIZE);
    _bushBlowFxPool->Populate(BLOW_FX_POOL_SIZE);
    _bushWithFlowerBlowFxPool->Populate(BLOW_FX_POOL_SIZE);
    for (FlowerHelper& helper : _flowerHelpers)
        helper.animPool->Populate(1);
}

// One pool serves all the looks, so the sprite is set on every request; a reused image could
// otherwise show its former one.
M3GfxImage* BushMechGfx::GetStaticElement(bool isEven, bool isBottom, Engine::Transform* parentTransform)
{
    M3GfxImage* image = _staticElementPool->GetInstance(parentTransform);
    UpdateStaticElement(*image, isEven, isBottom);
    return image;
}

// Kept apart from the getter so that an image already on the board can change its look without
// going through the pool.
void BushMechGfx::UpdateStaticElement(M3GfxImage& image, bool isEven, bool isBottom) const
{
    if (Engine::SpriteRenderer* renderer = BushImageRenderer(image))
        renderer->SetSprite(Element(isEven).GetFrontSprite(isBottom));
}

M3GfxAnimation* BushMechGfx::GetElementAnim(bool isEven, Engine::Transform* parentTransform)
{
    // Even elements use the first helper, filled from variation 1, and odd ones the second, filled
    // from variation 2.
    return _elementHelpers[isEven ? 0 : 1].animPool->GetInstance(parentTransform);
}

M3GfxAnimation* BushMechGfx::GetBgElement(int nodeCode, Engine::Transform* parentTransform)
{
    // Checked before a piece is taken, so a bad code costs the pool nothing. Code 0 is refused
    // too, as it has no sprite.
    if (nodeCode < 1 || nodeCode > 15)
        throw std::out_of_range("no bush carpet piece for node code " + std::to_string(nodeCode));
    M3GfxAnimation* piece = _elementBgPool->GetInstance(parentTransform);
    if (Engine::SpriteRenderer* renderer = BushImageRenderer(*piece))
        renderer->SetSprite(_elementBackSprites.at(static_cast<std::size_t>(nodeCode - 1)));
    return piece;
}

M3GfxAnimation* BushMechGfx::GetBushBlowFx(bool withFlower, Engine::Transform* parentTransform)
{
    // The two effects have separate prefabs, so the flower decides which pool is used and no
    // sprite needs setting.
    return (withFlower ? _bushWithFlowerBlowFxPool : _bushBlowFxPool)->GetInstance(parentTransform);
}

M3GfxImage* BushMechGfx::GetStaticFlower(int variation, Engine::Transform* parentTransform)
{
    // The helper is fetched before the pool is asked for an image, and its sprite is shared by the
    // images of that variation.
    const FlowerHelper& helper = Flower(variation);
    M3GfxImage* image = _staticFlowerPool->GetInstance(parentTransform);
    if (Engine::SpriteRenderer* renderer = BushImageRenderer(*image))
        renderer->SetSprite(helper.sprite);
    return image;
}

M3GfxAnimation* BushMechGfx::GetFlowerAnim(int variation, Engine::Transform* parentTransform)
{
    // Variation 1 is entry 0. A variation of 0 becomes a huge index after the cast, so it throws
    // like one that is too high.
    return _flowerHelpers.at(static_cast<std::size_t>(variation - 1)).animPool->GetInstance(parentTransform);
}

} // namespace Norvellan::Game
