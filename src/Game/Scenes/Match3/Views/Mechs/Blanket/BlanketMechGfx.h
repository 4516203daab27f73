#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>
#include <vector>

namespace Engine {
class Sprite;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// The blanket art: the cloth's corner pieces and the pieces cut along the
// roll while it passes, the buttons with their threads, the ripple of a tap,
// the button effects and the roll of the lifting cloth.
class BlanketMechGfx final : public OptionalMechGfx {
public:
    static constexpr int TAP_ANIM_POOL_SIZE = 4;
    static constexpr int MAX_BUTTON_FX_POOL_SIZE = 8;
    static constexpr int MAX_ROLL_POOL_SIZE = 3;
    static constexpr int MAX_ROLL_MID_PART_POOL_SIZE = 24;
    static constexpr float THREAD_DAMAGE_FX_DURATION = 0.7f;
    static constexpr float BUTTON_BLOW_FX_DURATION = 1.0f;

    explicit BlanketMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::BLANKET) {}

    M3GfxImage* GetElement(Engine::Transform* parentTransform);
    M3GfxAnimation* GetTapAnim(Engine::Transform* parentTransform);
    M3GfxAnimation* GetButton(Engine::Transform* parentTransform);
    M3GfxAnimation* GetThread(Engine::Transform* parentTransform);
    M3GfxAnimation* GetThreadDamageFx(Engine::Transform* parentTransform);
    M3GfxAnimation* GetButtonBlowFx(Engine::Transform* parentTransform);
    M3GfxImage* GetBlanketRoll(Engine::Transform* parentTransform);
    M3GfxImage* GetBlanketRollMidPart(Engine::Transform* parentTransform);

    const std::shared_ptr<const Engine::Sprite>& GoalSprite() const { return _goalSprite; }
    // By node code 0..15; an entry may be empty.
    const std::vector<std::shared_ptr<const Engine::Sprite>>& ElementSprites() const { return _elementSprites; }
    // By node code: what a piece shows while the roll passes over its row;
    // empty for codes whose piece just vanishes.
    const std::vector<std::shared_ptr<const Engine::Sprite>>& CroppedElementSprites() const
    {
        return _croppedElementSprites;
    }
    const ByAnimatorM3GfxAnimationPool& TapAnimPool() const { return *_blanketTapAnimPool; }
    const ByActivationM3GfxAnimationPool& ThreadDamageFxPool() const { return *_threadDamageFxPool; }
    const ByActivationM3GfxAnimationPool& ButtonBlowFxPool() const { return *_buttonBlowFxPool; }
    const M3GfxImagePool& RollPool() const { return *_blanketRollPool; }
    const M3GfxImagePool& RollMidPartPool() const { return *_blanketRollMidPartPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<M3GfxImagePool> _blanketElementPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _blanketTapAnimPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _buttonPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _threadPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _threadDamageFxPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _buttonBlowFxPool;
    std::unique_ptr<M3GfxImagePool> _blanketRollPool;
    std::unique_ptr<M3GfxImagePool> _blanketRollMidPartPool;
    std::shared_ptr<const Engine::Sprite> _goalSprite;
    std::vector<std::shared_ptr<const Engine::Sprite>> _elementSprites;
    std::vector<std::shared_ptr<const Engine::Sprite>> _croppedElementSprites;
};

} // namespace Norvellan::Game
