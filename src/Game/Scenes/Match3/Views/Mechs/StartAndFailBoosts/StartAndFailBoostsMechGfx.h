#pragma once

#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>

namespace Norvellan::Game {

// The sparkle of a booster placed by a start or fail boost, and the brush
// that sweeps over the board before the start boosts land.
class StartAndFailBoostsMechGfx final : public MechGfx {
public:
    static constexpr const char* SPAWN_FX = "StartBonus_SpawnFx";
    static constexpr const char* BRUSH_FX = "StartBonus_BrushFx";
    static constexpr float SPAWN_FX_DURATION = 2.2f;
    static constexpr float BRUSH_FX_DURATION = 2.2f;
    static constexpr int SPAWN_FX_POPULATE_COUNT = 3;

    explicit StartAndFailBoostsMechGfx(M3Gfx& gfx) : MechGfx(gfx) {}

    // Pooled under the parent, their animation from the start.
    M3GfxAnimation* GetBoostAppearEffect(Engine::Transform* parentTransform);
    M3GfxAnimation* GetBrushAnimation(Engine::Transform* parentTransform);

    const ByActivationM3GfxAnimationPool& AppearPool() const { return *_boostAppearEffectPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByActivationM3GfxAnimationPool> _boostAppearEffectPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _brushPool;
};

} // namespace Norvellan::Game
