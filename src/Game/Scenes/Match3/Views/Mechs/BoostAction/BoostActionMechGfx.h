#pragma once

#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>

namespace Norvellan::Game {

// The in-level boosts' art: the hammer's and the maul's blows, the glove's
// swap with its sweep, and the markers on the cells the glove may swap into.
class BoostActionMechGfx final : public MechGfx {
public:
    static constexpr const char* HAMMER = "BoostAction_Hammer";
    static constexpr const char* MAUL = "BoostAction_Maul";
    static constexpr const char* GLOVE = "BoostAction_Glove";
    static constexpr const char* GLOVE_FX = "BoostAction_GloveFx";
    static constexpr const char* EXTRA_SELECTION = "BoostAction_ExtraSelection";
    static constexpr float HAMMER_DURATION = 2.0f;
    static constexpr float MAUL_DURATION = 2.0f;
    static constexpr float GLOVE_DURATION = 3.0f;
    static constexpr float GLOVE_FX_DURATION = 3.0f;
    static constexpr int EXTRA_SELECTION_POPULATE_COUNT = 4;

    explicit BoostActionMechGfx(M3Gfx& gfx) : MechGfx(gfx) {}

    // Pooled under the parent; the blows and the sweep from their start.
    M3GfxAnimation* GetHammerAnimation(Engine::Transform* parentTransform);
    M3GfxAnimation* GetMaulAnimation(Engine::Transform* parentTransform);
    M3GfxAnimation* GetGloveAnimation(Engine::Transform* parentTransform);
    M3GfxAnimation* GetGloveFx(Engine::Transform* parentTransform);
    M3GfxAnimation* GetExtraSelection(Engine::Transform* parentTransform);

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByActivationM3GfxAnimationPool> _hammerPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _maulPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _glovePool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _gloveFxPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _extraSelectionPool;
};

} // namespace Norvellan::Game
