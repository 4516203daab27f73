#pragma once

#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>

namespace Norvellan::Game {

// The sparkle of a booster placed by a start or fail boost, the brush that
// sweeps over the board before the start boosts land, and the pieces of the
// double-jet show: the flying jets and the bursts where they appear and land.
class StartAndFailBoostsMechGfx final : public MechGfx {
public:
    static constexpr const char* SPAWN_FX = "StartBonus_SpawnFx";
    static constexpr const char* BRUSH_FX = "StartBonus_BrushFx";
    static constexpr float SPAWN_FX_DURATION = 2.2f;
    static constexpr float BRUSH_FX_DURATION = 2.2f;
    static constexpr int SPAWN_FX_POPULATE_COUNT = 3;
    static constexpr const char* JET_FLIGHT_NEW = "StartBonus_DoubleJetFx_New";
    static constexpr const char* EXPLOSION_CENTER = "StartBonus_DoubleJetFx_Explosion_Center";
    static constexpr const char* EXPLOSION_FINISH = "StartBonus_DoubleJetFx_Explosion_Finish";
    static constexpr const char* EXPLOSION_STAR_FINISH = "StartBonus_DoubleJetFx_Explosion_Star_Finish";
    static constexpr float EXPLOSION_CENTER_DURATION = 0.4f;
    static constexpr float EXPLOSION_FINISH_DURATION = 0.5f;
    static constexpr float EXPLOSION_STAR_FINISH_DURATION = 0.6f;

    explicit StartAndFailBoostsMechGfx(M3Gfx& gfx) : MechGfx(gfx) {}

    // Pooled under the parent, their animation from the start.
    M3GfxAnimation* GetBoostAppearEffect(Engine::Transform* parentTransform);
    M3GfxAnimation* GetBrushAnimation(Engine::Transform* parentTransform);
    M3GfxImage* GetJetFlightsAnimationNew(Engine::Transform* parentTransform);
    M3GfxAnimation* GetExplosionCenter(Engine::Transform* parentTransform);
    M3GfxAnimation* GetExplosionFinish(Engine::Transform* parentTransform);
    M3GfxAnimation* GetExplosionStartFinish(Engine::Transform* parentTransform);

    const ByActivationM3GfxAnimationPool& AppearPool() const { return *_boostAppearEffectPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByActivationM3GfxAnimationPool> _boostAppearEffectPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _brushPool;
    std::unique_ptr<M3GfxImagePool> _jetFlightNewPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _explosionCenterPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _explosionFinishPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _explosionStarFinishPool;
};

} // namespace Norvellan::Game
