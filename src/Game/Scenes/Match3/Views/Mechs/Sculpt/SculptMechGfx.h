#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <array>
#include <memory>

namespace Norvellan::Game {

// The sculptures' art: the pedestal, the body and head of each level (the
// last level's in four variations), the tap, switch and destroy effects, and
// each variation's goal picture.
class SculptMechGfx final : public OptionalMechGfx {
public:
    static constexpr int VARIATIONS = 4;
    static constexpr float TAP_FX_DURATION = 1.0f;
    static constexpr float SWITCH_FX_DURATION = 1.0f;
    static constexpr float OFF_FX_DURATION = 1.4f;

    explicit SculptMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::SCULPT) {}

    M3GfxAnimation* GetSculptRoot(Engine::Transform* parent);
    // Level 1 the variation's body, 2 or 3 that level's; none for another level.
    M3GfxAnimation* GetBodyContent(int level, int variation, Engine::Transform* parent);
    // Level 1 the variation's head, 2 the level-2 head; none at level 3.
    M3GfxAnimation* TryGetHeadContent(int level, int variation, Engine::Transform* parent);
    M3GfxAnimation* GetTapFx(Engine::Transform* parent);
    M3GfxAnimation* GetSwitchFx(Engine::Transform* parent);
    M3GfxAnimation* GetOffFx(Engine::Transform* parent);
    // Variations outside 1 to 4 are clamped and logged.
    const std::shared_ptr<const Engine::Sprite>& GetGoalSprite(int variation) const;

    const ByAnimatorM3GfxAnimationPool& BodyPool(int level, int variation) const;
    const ByAnimatorM3GfxAnimationPool& HeadPool(int level, int variation) const;
    const ByActivationM3GfxAnimationPool& TapFxPool() const { return *_tapFxPool; }
    const ByActivationM3GfxAnimationPool& SwitchFxPool() const { return *_switchFxPool; }
    const ByActivationM3GfxAnimationPool& OffFxPool() const { return *_offFxPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    using Pool = std::unique_ptr<ByAnimatorM3GfxAnimationPool>;

    Pool _rootPool;
    Pool _bodyContent3Pool;
    Pool _bodyContent2Pool;
    Pool _headContent2Pool;
    std::array<Pool, VARIATIONS> _bodyContent1Pools;
    std::array<Pool, VARIATIONS> _headContent1Pools;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _tapFxPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _switchFxPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _offFxPool;
    std::array<std::shared_ptr<const Engine::Sprite>, VARIATIONS> _goalSprites;
};

} // namespace Norvellan::Game
