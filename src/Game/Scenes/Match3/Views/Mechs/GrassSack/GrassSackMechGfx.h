#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <array>
#include <memory>

namespace Norvellan::Game {

// The grass sacks' art: a root carrying the sack of each level, the burst
// of a lost outer layer, the grass puff and the three bursts of a sack
// torn open.
class GrassSackMechGfx final : public OptionalMechGfx {
public:
    static constexpr int LEVELS = 3;
    static constexpr float TAP_FX_DURATION = 0.7f;
    static constexpr std::array<float, 3> BLOW_FX_DURATIONS{1.1f, 1.0f, 0.5f};

    explicit GrassSackMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::GRASS_SACK) {}

    M3GfxAnimation* GetSackRoot(Engine::Transform* parent);
    // Levels 1 to 3; none for another level.
    M3GfxAnimation* GetSackBody(int level, Engine::Transform* parent);
    // The outer layer of level 2 or 3 bursting; none for another level.
    M3GfxAnimation* GetSackBodyFx(int level, Engine::Transform* parent);
    M3GfxAnimation* GetSackTapFx(Engine::Transform* parent);
    // index 0, 1 or 2.
    M3GfxAnimation* GetSackBlowFx(int index, Engine::Transform* parent);

    // The full sack: the goal panel's picture while the interface has none.
    const std::shared_ptr<const Engine::Sprite>& PanelSprite() const { return _panelSprite; }
    const ByAnimatorM3GfxAnimationPool& BodyPool(int level) const { return *_sackLvlPools.at(level - 1); }
    const ByAnimatorM3GfxAnimationPool& BodyFxPool(int level) const { return *_sackLvlFxPools.at(level - 2); }
    const ByActivationM3GfxAnimationPool& TapFxPool() const { return *_sackTapFxPool; }
    const ByActivationM3GfxAnimationPool& BlowFxPool(int index) const { return *_sackBlowFxPools.at(index); }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _sackRootPool;
    // Levels 1 to 3.
    std::array<std::unique_ptr<ByAnimatorM3GfxAnimationPool>, LEVELS> _sackLvlPools;
    // Levels 2 and 3.
    std::array<std::unique_ptr<ByAnimatorM3GfxAnimationPool>, 2> _sackLvlFxPools;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _sackTapFxPool;
    std::array<std::unique_ptr<ByActivationM3GfxAnimationPool>, 3> _sackBlowFxPools;
    std::shared_ptr<const Engine::Sprite> _panelSprite;
};

} // namespace Norvellan::Game
