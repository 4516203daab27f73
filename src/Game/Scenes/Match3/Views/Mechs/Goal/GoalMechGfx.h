#pragma once

#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>

namespace Norvellan::Game {

// The goal view's art: the interface images a flying goal copy and its
// shadow are shown on.
class GoalMechGfx final : public MechGfx {
public:
    static constexpr const char* ELEMENT = "Goal_Element";
    static constexpr const char* SHADOW = "Goal_Shadow";
    static constexpr int POOL_SIZE = 25;

    explicit GoalMechGfx(M3Gfx& gfx) : MechGfx(gfx) {}

    M3GfxImage* GetGoalElement(Engine::Transform* parentTransform);
    M3GfxImage* GetShadow(Engine::Transform* parentTransform);
    const M3GfxImagePool& GoalElementsPool() const { return *_goalElementsPool; }
    const M3GfxImagePool& ShadowsPool() const { return *_shadowsPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<M3GfxImagePool> _goalElementsPool;
    std::unique_ptr<M3GfxImagePool> _shadowsPool;
};

} // namespace Norvellan::Game
