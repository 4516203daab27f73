/*
 * Declares the store of foliage art, shared by the leaf and carpet views. Static leaves come from
 * one pool and get their picture when taken, while animated leaves have a pool per variation. The
 * pools are null until PerformInit has run, and the accessors that return them by reference need
 * them to exist.
 */
#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {
class Sprite;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// The foliage art: three leaf variations, each a static picture and an
// animated element, the leafy carpet's five pictures (turned by quarter turns
// for the other codes) and the burst of a destroyed element.
class FoliageMechGfx final : public OptionalMechGfx {
public:
    static constexpr int VARIATION_COUNT = 3;
    static constexpr int BACK_SPRITE_COUNT = 5;
    // Spare pieces on top of the element count at the start, for foliage that spreads during the
    // round.
    static constexpr int POOL_RESERVE = 10;
    // Per variation, so three variations make 24 animated leaves in all.
    static constexpr int ELEMENT_ANIM_POOL_SIZE = 8;
    static constexpr int BLOW_FX_POOL_SIZE = 20;
    // Handed to the burst pool when it is built, so a change has to match the length of the
    // effect.
    static constexpr float BLOW_FX_DURATION = 1.0f;

    // What differs between variations: the pool of animated leaves and the still picture. Populate
    // needs animPool to be set first.
    struct ElementVariationHelper {
        std::unique_ptr<ByAnimatorM3GfxAnimationPool> animPool;
        std::shared_ptr<const Engine::Sprite> frontSprite;
        void Populate() { animPool->Populate(ELEMENT_ANIM_POOL_SIZE); }
    };

    explicit FoliageMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::FOLIAGE) {}

    // variation 1..3; throws std::out_of_range otherwise.
    M3GfxImage* GetStaticElement(int variation, Engine::Transform* parentTransform);
    M3GfxAnimation* GetElementAnim(int variation, Engine::Transform* parentTransform);
    // spriteIndex 0..4; throws std::out_of_range otherwise.
    M3GfxAnimation* GetBgElement(int spriteIndex, Engine::Transform* parentTransform);
    M3GfxAnimation* GetElementBlowFx(Engine::Transform* parentTransform);

    const ElementVariationHelper& Variation(int variation) const
    {
        // Variation 0 becomes -1 and then a huge unsigned index, so at() throws for it just as it
        // does for 4.
        return _elementVariationHelpers.at(static_cast<std::size_t>(variation - 1));
    }
    const std::vector<std::shared_ptr<const Engine::Sprite>>& ElementBackSprites() const { return _elementBackSprites; }
    const M3GfxImagePool& StaticElementPool() const { return *_staticElementPool; }
    const ByAnimatorM3GfxAnimationPool& BgElementPool() const { return *_elementBgPool; }
    const ByActivationM3GfxAnimationPool& BlowFxPool() const { return *_elementBlowFxPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<M3GfxImagePool> _staticElementPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _elementBgPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _elementBlowFxPool;
    // Zero-based, as GetBgElement's spriteIndex is, though the asset numbering starts at 1.
    std::vector<std::shared_ptr<const Engine::Sprite>> _elementBackSprites;
    // Index 0 holds variation 1.
    std::array<ElementVariationHelper, VARIATION_COUNT> _elementVariationHelpers;
};

} // namespace Norvellan::Game
