#pragma once

#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>

namespace Norvellan::Game {

// The magic time's art on the interface: the trail of a turn turning into a
// booster, the coin flying to the goal panel and its arrival there.
class MagicTimeMechGfx final : public MechGfx {
public:
    static constexpr const char* SPAWN_TRAIL = "MagicTime_SpawnTrail";
    static constexpr const char* COIN_ELEMENT = "MagicTime_CoinElement";
    static constexpr const char* COIN_FX = "MagicTime_CoinFx";
    static constexpr float SPAWN_TRAIL_DURATION = 5.0f;
    static constexpr float COIN_ELEMENT_DURATION = 5.0f;
    static constexpr float COIN_FX_DURATION = 2.0f;
    static constexpr int SPAWN_TRAIL_POPULATE_COUNT = 5;
    static constexpr int COIN_ELEMENT_POPULATE_COUNT = 10;
    static constexpr int COIN_FX_POPULATE_COUNT = 5;

    explicit MagicTimeMechGfx(M3Gfx& gfx) : MechGfx(gfx) {}

    // Pooled under the parent. The trail is drawn without a trail renderer
    // (the engine has none), so a reused one has no old streak to clear.
    M3GfxAnimation* GetSpawnTrail(Engine::Transform* parentTransform);
    M3GfxAnimation* GetCoinElement(Engine::Transform* parentTransform);
    M3GfxAnimation* GetCoinGoalEffect(Engine::Transform* parentTransform);

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByActivationM3GfxAnimationPool> _spawnTrailPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _coinElementsPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _coinGoalEffectPool;
};

} // namespace Norvellan::Game
