/*
 * Builds and hands out the pooled foliage art. PerformInit creates the pools and loads the
 * pictures, and must run before anything else here, since the other methods use the pools without
 * a check. Populate then fills the pools to suit the round. The getters take an instance from a
 * pool, and for the static leaf and the carpet also put the wanted picture on it.
 */
#include "Game/Scenes/Match3/Views/Mechs/Foliage/FoliageMechGfx.h"

#include "Engines/Match3/Models/Mechs/Foliage/FoliageMech.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <stdexcept>
#include <string>

namespace Norvellan::Game {

namespace {
// Gives null if the object has no display or the display has no sprite renderer; the getters then
// hand out the piece with its picture unchanged.
Engine::SpriteRenderer* FoliageImageRenderer(const M3GfxObject& object)
{
    Engine::Transform* display = object.Display();
    return display ? display->GetGameObject().GetComponent<Engine::SpriteRenderer>() : nullptr;
}
} // namespace

void FoliageMechGfx::PerformInit()
{
    _staticElementPool = std::make_unique<M3GfxImagePool>(GetPrefabTemplate("Foliage_StaticElement"), nullptr);
    _elementBgPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Foliage_BgElement"), nullptr);
    _elementBlowFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Foliage_ElementBlowFx"),
                                                                          BLOW_FX_DURATION, nullptr);
    for (int variation = 1; variation <= VARIATION_COUNT; ++variation) {
        // Variations count from 1 in asset names and calls but from 0 in the array: variation 3
        // sits at index 2.
        ElementVariationHelper& helper = _elementVariationHelpers[static_cast<std::size_t>(variation - 1)];
        const std::string suffix = std::to_string(variation);
        helper.animPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(
            GetPrefabTemplate("Foliage_ElementAnim" + suffix), nullptr);
        helper.frontSprite = GetSprite("foliage-element-front-" + suffix);
    }
    _elementBackSprites = GetSprites("foliage-back-", 1, BACK_SPRITE_COUNT, false);
}

void FoliageMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const Match3::FoliageMech* mech = levelRound.View().FindMech<Match3::FoliageMech>();
    // A round without foliage leaves the pools unfilled.
    if (!mech)
        return;
    // Sized by the elements present at the start plus a reserve: 12 elements give 22 static leaves
    // and 22 carpet pieces.
    const int count = static_cast<int>(mech->Elements().size());
    _staticElementPool->Populate(count + POOL_RESERVE);
    _elementBgPool->Populate(count + POOL_RESERVE);
    for (ElementVariationHelper& helper : _elementVariationHelpers)
        helper.Populate();
    _elementBlowFxPool->Populate(BLOW_FX_POOL_SIZE);
}

M3GfxImage* FoliageMechGfx::GetStaticElement(int variation, Engine::Transform* parentTransform)
{
    // Looked up before an instance is taken, so a bad variation throws without leaving a piece out
    // of its pool.
    const ElementVariationHelper& helper = Variation(variation);
    M3GfxImage* image = _staticElementPool->GetInstance(parentTransform);
    if (Engine::SpriteRenderer* renderer = FoliageImageRenderer(*image))
        renderer->SetSprite(helper.frontSprite);
    return image;
}

M3GfxAnimation* FoliageMechGfx::GetElementAnim(int variation, Engine::Transform* parentTransform)
{
    return Variation(variation).animPool->GetInstance(parentTransform);
}

M3GfxAnimation* FoliageMechGfx::GetBgElement(int spriteIndex, Engine::Transform* parentTransform)
{
    // Checked before the pool is touched, so a throw leaves no piece taken.
    if (spriteIndex < 0 || spriteIndex >= BACK_SPRITE_COUNT)
        throw std::out_of_range("no foliage carpet picture " + std::to_string(spriteIndex));
    M3GfxAnimation* piece = _elementBgPool->GetInstance(parentTransform);
    if (Engine::SpriteRenderer* renderer = FoliageImageRenderer(*piece))
        renderer->SetSprite(_elementBackSprites.at(static_cast<std::size_t>(spriteIndex)));
    return piece;
}

M3GfxAnimation* FoliageMechGfx::GetElementBlowFx(Engine::Transform* parentTransform)
{
    return _elementBlowFxPool->GetInstance(parentTransform);
}

} // namespace Norvellan::Game
