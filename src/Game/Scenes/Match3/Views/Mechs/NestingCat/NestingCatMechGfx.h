#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/M3ColorItemSet.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>

namespace Norvellan::Game {

// The nesting cats' art: a cat doll dressed in its order's colour, smaller
// for each order nested deeper, with a seam while another cat waits inside,
// and the sparkles of a birth.
class NestingCatMechGfx final : public OptionalMechGfx {
public:
    static constexpr int POOL_MARGIN = 5;
    static constexpr int BIRTH_FX_POOL_SIZE = 4;
    static constexpr float BIRTH_FX_DURATION = 0.6f;
    // The cat of order 0 fills its cell; each order inside is this much smaller.
    static constexpr float ORDER_SCALE_STEP = 0.12f;
    static constexpr float MIN_ORDER_SCALE = 0.64f;

    explicit NestingCatMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::NESTING_CAT) {}

    // A cat of the colour; sized for its order, the seam shown while more
    // cats are inside.
    M3GfxAnimation* GetCat(int colorId, int order, bool withSeam, Engine::Transform* parentTransform);
    // Re-dresses a cat for another colour.
    void DressCat(M3GfxAnimation& cat, int colorId, int order, bool withSeam) const;
    M3GfxAnimation* GetBirthFx(Engine::Transform* parentTransform);
    std::shared_ptr<const Engine::Sprite> CatSprite(int colorId) const;
    static float OrderScale(int order);

    const ByAnimatorM3GfxAnimationPool& CatPool() const { return *_catPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _catPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _birthFxPool;
    M3ColorSprites _catSprites;
};

} // namespace Norvellan::Game
