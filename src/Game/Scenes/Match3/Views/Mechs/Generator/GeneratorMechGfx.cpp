/*
 * Holds the pools for the generators' machine parts and effects and makes pictures of the items
 * they show. PerformInit builds all five pools and must come first, because the other pool methods
 * use them without a check. Populate fills the effect pools in advance, and just those the round's
 * generators call for.
 */
#include "Game/Scenes/Match3/Views/Mechs/Generator/GeneratorMechGfx.h"

#include "Engines/Match3/Models/Mechs/Generator/GeneratorMech.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Mechs/Bubble/BubbleMechGfx.h"

namespace Norvellan::Game {

void GeneratorMechGfx::PerformInit()
{
    _elementFrontTopPool
        = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Generator_ElementFrontTop"), nullptr);
    _elementBackTopPool
        = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Generator_ElementBackTop"), nullptr);
    _elementFrontBottomPool
        = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Generator_ElementFrontBottom"), nullptr);
    _sparkFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Generator_SparkFx"),
                                                                    SPARK_FX_DURATION, nullptr);
    _bubbleFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Generator_BubbleFx"),
                                                                     BUBBLE_FX_DURATION, nullptr);
}

void GeneratorMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    // Without a generator mech nothing is filled in advance.
    const auto* mech = levelRound.FindMech<Match3::GeneratorMech>();
    if (!mech)
        return;
    // The two tests are independent: a round with both kinds of generator fills both pools, and
    // one with neither fills none.
    if (mech->TestHasAnyGeneratorWithVisualItem(true, true))
        _sparkFxPool->Populate(FX_POOL_SIZE);
    if (mech->TestHasAnyGeneratorWithVisualItem(false, true))
        _bubbleFxPool->Populate(FX_POOL_SIZE);
}

M3GfxAnimation* GeneratorMechGfx::GetElementPart(bool isFront, bool isTop, Engine::Transform* parentTransform)
{
    // Both choices are pool pointers of the same type, so the conditional refers to the member
    // itself and no ownership moves.
    if (isTop)
        return (isFront ? _elementFrontTopPool : _elementBackTopPool)->GetInstance(parentTransform);
    // A bottom generator has no back part, so isFront = false with isTop = false gives null, which
    // callers must expect.
    return isFront ? _elementFrontBottomPool->GetInstance(parentTransform) : nullptr;
}

M3GfxAnimation* GeneratorMechGfx::GetSparkFx(Engine::Transform* parentTransform)
{
    return _sparkFxPool->GetInstance(parentTransform);
}

M3GfxAnimation* GeneratorMechGfx::GetBubbleFx(Engine::Transform* parentTransform)
{
    return _bubbleFxPool->GetInstance(parentTransform);
}

Engine::GameObject*
GeneratorMechGfx::CreateVisualItemImage(const Match3::GeneratorLevelMech::GeneratorVisualItem& visualItem,
                                        Engine::Transform* parentTransform)
{
    // Bubbles are drawn by another block's art, so they are split off before the item is turned
    // into a tile variant.
    if (visualItem.IsBubble()) {
        const BubbleMechGfx* bubbles = Gfx().mechs().bubble.get();
        // Null if the bubble art is absent or not yet initialized, so a caller can't count on
        // getting a picture.
        return bubbles && bubbles->IsInitialized() ? bubbles->CreateBubbleImage(parentTransform) : nullptr;
    }
    return Gfx().CreateTileVariantImage(visualItem.ToTileVariant(), parentTransform);
}

} // namespace Norvellan::Game
