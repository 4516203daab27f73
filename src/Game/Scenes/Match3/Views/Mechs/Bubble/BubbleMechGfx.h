#pragma once

#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>

namespace Norvellan::Game {

// The bubbles' art: the bubble a tile carries, its burst and its still picture.
class BubbleMechGfx final : public OptionalMechGfx {
public:
    static constexpr float PARTICLES_DURATION = 1.0f;
    static constexpr int ELEMENT_POOL_MARGIN = 5;
    static constexpr int PARTICLES_POOL_SIZE = 16;
    static constexpr float IMAGE_SCALE = 0.85f;

    explicit BubbleMechGfx(M3Gfx& gfx);

    M3GfxAnimation* GetElement(Engine::Transform* parentTransform);
    M3GfxAnimation* GetParticles(Engine::Transform* parentTransform);
    // A new still bubble on the shared tile image, a little smaller than a tile.
    Engine::GameObject* CreateBubbleImage(Engine::Transform* parentTransform) const;

    const std::shared_ptr<const Engine::Sprite>& BubbleSprite() const { return _bubbleSprite; }
    const ByAnimatorM3GfxAnimationPool& ElementPool() const { return *_elementPool; }
    const ByActivationM3GfxAnimationPool& ParticlesPool() const { return *_particlesPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _elementPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _particlesPool;
    std::shared_ptr<const Engine::Sprite> _bubbleSprite;
};

} // namespace Norvellan::Game
