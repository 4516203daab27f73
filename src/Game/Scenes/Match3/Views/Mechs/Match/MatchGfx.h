#pragma once

#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>

namespace Norvellan::Game {

// The match view's art: the spark where a match makes a booster.
class MatchGfx final : public MechGfx {
public:
    static constexpr const char* SPARK = "Match_Spark";
    // How long a spark shows once switched on.
    static constexpr float SPARK_DURATION = 1.0f;
    static constexpr int SPARK_POOL_SIZE = 5;

    explicit MatchGfx(M3Gfx& gfx) : MechGfx(gfx) {}

    M3GfxAnimation* GetSpark(Engine::Transform* parentTransform);
    const ByActivationM3GfxAnimationPool& SparkPool() const { return *_sparkPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByActivationM3GfxAnimationPool> _sparkPool;
};

} // namespace Norvellan::Game
