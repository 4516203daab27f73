#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>

namespace Norvellan::Game {

// The gifts' art: the gift with a state set per level and its flower, the
// ribbon that flies off the first lost level, and the flower that flies to
// the goal panel.
class GiftMechGfx final : public OptionalMechGfx {
public:
    static constexpr int MAX_LEVEL = 4;
    static constexpr float RIBBON_FX_DURATION = 1.0f;
    static constexpr int RIBBON_FX_POOL_CAP = 5;

    explicit GiftMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::GIFT) {}

    M3GfxAnimation* GetGiftElement(Engine::Transform* parentTransform);
    M3GfxAnimation* GetRibbonFx(Engine::Transform* parentTransform);
    const std::shared_ptr<const Engine::Sprite>& FlowerSprite() const { return _flowerSprite; }
    const ByAnimatorM3GfxAnimationPool& ElementPool() const { return *_elementPool; }
    const ByActivationM3GfxAnimationPool& RibbonFxPool() const { return *_ribbonFxPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _elementPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _ribbonFxPool;
    std::shared_ptr<const Engine::Sprite> _flowerSprite;
};

} // namespace Norvellan::Game
