/*
 * Supplies the pictures and pooled animations that bush views draw with. Pictures are picked by
 * cell parity, by whether the bush closes the lower edge, or by flower number. The Get methods
 * hand out an object placed under the given transform, and BushElementView gives it back through
 * Release or lets it release itself after playing. The pool pointers start out null, so the block
 * has to be initialised before anything is requested from it.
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

// The bush art: two bush variations (even and odd cells), each with a front
// picture and a bottom variant closing the clump's lower edge, four flowers,
// the dark carpet under the bushes and their bursts.
class BushMechGfx final : public OptionalMechGfx {
public:
    static constexpr int VARIATION_COUNT = 2;
    static constexpr int FLOWER_VARIATION_COUNT = 4;
    static constexpr int POOL_RESERVE = 10;
    static constexpr int ELEMENT_ANIM_POOL_SIZE = 8;
    static constexpr int BLOW_FX_POOL_SIZE = 16;
    static constexpr float BLOW_FX_DURATION = 1.0f;

    struct ElementHelper {
        std::shared_ptr<const Engine::Sprite> _frontSprite;
        std::shared_ptr<const Engine::Sprite> _bottomFrontSprite;
        std::unique_ptr<ByAnimatorM3GfxAnimationPool> animPool;
        // Returns a reference into this helper, so a caller that outlives it must copy the shared
        // pointer.
        const std::shared_ptr<const Engine::Sprite>& GetFrontSprite(bool isBottom) const
        {
            return isBottom ? _bottomFrontSprite : _frontSprite;
        }
    };
    struct FlowerHelper {
        std::shared_ptr<const Engine::Sprite> sprite;
        std::unique_ptr<ByAnimatorM3GfxAnimationPool> animPool;
    };

    explicit BushMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::BUSH) {}

    M3GfxImage* GetStaticElement(bool isEven, bool isBottom, Engine::Transform* parentTransform);
    // Changes an image the caller already holds, so a bush can gain or lose its lower edge without
    // fetching a new one.
    void UpdateStaticElement(M3GfxImage& image, bool isEven, bool isBottom) const;
    M3GfxAnimation* GetElementAnim(bool isEven, Engine::Transform* parentTransform);
    // Throws std::out_of_range for a code outside 1..15.
    M3GfxAnimation* GetBgElement(int nodeCode, Engine::Transform* parentTransform);
    M3GfxAnimation* GetBushBlowFx(bool withFlower, Engine::Transform* parentTransform);
    // variation 1..4; throws std::out_of_range otherwise.
    M3GfxImage* GetStaticFlower(int variation, Engine::Transform* parentTransform);
    M3GfxAnimation* GetFlowerAnim(int variation, Engine::Transform* parentTransform);

    // Even cells use index 0 and odd cells index 1, the reverse of what casting the bool to an
    // index would give.
    const ElementHelper& Element(bool isEven) const { return _elementHelpers[isEven ? 0 : 1]; }
    // Variations count from 1, so 4 reads index 3. Variation 0 becomes -1, which wraps to a huge
    // unsigned index, and at() throws.
    const FlowerHelper& Flower(int variation) const { return _flowerHelpers.at(static_cast<std::size_t>(variation - 1)); }
    const std::vector<std::shared_ptr<const Engine::Sprite>>& ElementBackSprites() const { return _elementBackSprites; }
    const M3GfxImagePool& StaticElementPool() const { return *_staticElementPool; }
    const ByAnimatorM3GfxAnimationPool& BgElementPool() const { return *_elementBgPool; }
    const M3GfxImagePool& StaticFlowerPool() const { return *_staticFlowerPool; }
    // Dereferences the chosen pool, so it must not be called before that pool has been created.
    const ByActivationM3GfxAnimationPool& BlowFxPool(bool withFlower) const
    {
        return withFlower ? *_bushWithFlowerBlowFxPool : *_bushBlowFxPool;
    }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<M3GfxImagePool> _staticElementPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _elementBgPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _bushBlowFxPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _bushWithFlowerBlowFxPool;
    std::unique_ptr<M3GfxImagePool> _staticFlowerPool;
    std::vector<std::shared_ptr<const Engine::Sprite>> _elementBackSprites;
    std::array<FlowerHelper, FLOWER_VARIATION_COUNT> _flowerHelpers;
    std::array<ElementHelper, VARIATION_COUNT> _elementHelpers;
};

} // namespace Norvellan::Game
