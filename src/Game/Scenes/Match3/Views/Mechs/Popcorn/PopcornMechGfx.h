#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <array>
#include <memory>

namespace Norvellan::Game {

// The popcorn's art: a pack per level, the puff of a level change, the
// burst of a destroyed pack and the smoke of a level-1 pack.
class PopcornMechGfx final : public OptionalMechGfx {
public:
    static constexpr int LEVELS = 3;
    static constexpr float TRANSFORM_FX_DURATION = 1.0f;
    static constexpr float BLOW_FX_DURATION = 1.0f;
    static constexpr float SMOKE_FINALIZATION_DURATION = 1.0f;

    explicit PopcornMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::POPCORN) {}

    // Levels 1 to 3; others are clamped and logged.
    M3GfxAnimation* GetPackElement(int level, Engine::Transform* parentTransform);
    M3GfxAnimation* GetElementTransformFx(Engine::Transform* parentTransform);
    M3GfxAnimation* GetElementBlowFx(Engine::Transform* parentTransform);
    M3GfxParticleSystem* GetSmokePs(Engine::Transform* parentTransform);

    // The level-1 pack's picture: the goal panel's while the interface has none.
    const std::shared_ptr<const Engine::Sprite>& PackSprite() const { return _packSprite; }
    const ByAnimatorM3GfxAnimationPool& PackPool(int level) const;
    const ByActivationM3GfxAnimationPool& TransformFxPool() const { return *_elementTransformFxPool; }
    const ByActivationM3GfxAnimationPool& BlowFxPool() const { return *_elementBlowFxPool; }
    const M3GfxParticleSystemPool& SmokePool() const { return *_smokePsPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::array<std::unique_ptr<ByAnimatorM3GfxAnimationPool>, LEVELS> _elementPools;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _elementTransformFxPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _elementBlowFxPool;
    std::unique_ptr<M3GfxParticleSystemPool> _smokePsPool;
    std::shared_ptr<const Engine::Sprite> _packSprite;
};

} // namespace Norvellan::Game
