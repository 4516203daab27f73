#pragma once

#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>

namespace Norvellan::Game {

// The swap view's art: the flash between two swapped cells.
class SwapMechGfx final : public MechGfx {
public:
    static constexpr const char* FX = "Swap_Fx";
    // How long a flash shows once switched on.
    static constexpr float FX_DURATION = 0.6f;

    explicit SwapMechGfx(M3Gfx& gfx) : MechGfx(gfx) {}

    // A flash at the start of its picture's animation.
    M3GfxAnimation* GetFxAnimation(Engine::Transform* parentTransform);

protected:
    void PerformInit() override;
    // Swaps seldom run three at once.
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByActivationM3GfxAnimationPool> _fxPool;
};

} // namespace Norvellan::Game
