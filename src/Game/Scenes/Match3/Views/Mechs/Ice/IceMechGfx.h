#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>

namespace Norvellan::Game {

// The ice's art: the layer over a tile, full (shimmering) or cracked, and
// the shards of a broken level.
class IceMechGfx final : public OptionalMechGfx {
public:
    static constexpr float PARTICLES_DURATION = 1.0f;
    static constexpr int PARTICLES_POOL_CAP = 16;

    explicit IceMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::ICE) {}

    M3GfxAnimation* GetIceElement(Engine::Transform* parentTransform);
    M3GfxAnimation* GetParticleAnim(Engine::Transform* parentTransform);
    const ByAnimatorM3GfxAnimationPool& ElementPool() const { return *_elementPool; }
    const ByActivationM3GfxAnimationPool& ParticlesAnimPool() const { return *_particlesAnimPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _elementPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _particlesAnimPool;
};

} // namespace Norvellan::Game
