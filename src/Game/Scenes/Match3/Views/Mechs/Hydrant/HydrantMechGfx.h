/*
 * Keeps a separate animation pool for each piece of a hydrant and hands out instances under the
 * parent the caller names. The pools exist only after PerformInit, and neither the getters nor the
 * pool accessors test for that.
 */
#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>

namespace Norvellan::Game {

// The hydrants' art: the body with its four outlets, the charge bar on it,
// the water ray of one outlet and its splash.
class HydrantMechGfx final : public OptionalMechGfx {
public:
    static constexpr float WATER_RAY_FX_DURATION = 1.7f;
    // Bounds what Populate makes ahead, however many outlets the round has.
    static constexpr int WATER_RAY_POOL_CAP = 12;

    explicit HydrantMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::HYDRANT) {}

    M3GfxAnimation* GetHydrant(Engine::Transform* parent);
    M3GfxAnimation* GetFillBar(Engine::Transform* parent);
    M3GfxAnimation* GetWaterRay(Engine::Transform* parent);
    M3GfxAnimation* GetWaterRayFx(Engine::Transform* parent);

    // A reference into the block, so it must not be kept longer than the block itself.
    const ByAnimatorM3GfxAnimationPool& WaterRayPool() const { return *_waterRayPool; }
    const ByActivationM3GfxAnimationPool& WaterRayFxPool() const { return *_waterRayFxPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    // The block owns its pools; all four pointers are null until PerformInit.
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _hydrantPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _fillBarPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _waterRayPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _waterRayFxPool;
};

} // namespace Norvellan::Game
