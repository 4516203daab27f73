#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>

namespace Engine {
class Transform;
}

namespace Norvellan::Game {

// The dug-out cover of a hollow cell, held on "idle" while the cell is
// hollow and played "destroy" once when it is uncovered.
class HollowMechGfx final : public OptionalMechGfx {
public:
    explicit HollowMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::HOLLOW) {}

    M3GfxAnimation* GetHollowPortal(Engine::Transform* parentTransform)
    {
        return _hollowPool->GetInstance(parentTransform);
    }
    const ByAnimatorM3GfxAnimationPool& HollowPool() const { return *_hollowPool; }

protected:
    void PerformInit() override;
    // The covers are not made ahead.
    void Populate(const QuillmereLevelRound&) override {}

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _hollowPool;
};

} // namespace Norvellan::Game
