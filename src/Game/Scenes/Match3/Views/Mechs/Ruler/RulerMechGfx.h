#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// The ruler art: the tape over its cells with its reel at the far end, in
// one of two skins; the tape folding into its reel as it leaves; the snap.
class RulerMechGfx final : public OptionalMechGfx {
public:
    static constexpr float SNAP_FX_DURATION = 1.0f;
    static constexpr int POOL_CAP = 3;

    // The tape and reel sprites of one skin.
    class SkinHelper {
    public:
        SkinHelper(const RulerMechGfx& parent, const std::string& skinName);
        std::shared_ptr<const Engine::Sprite> partSprite;
        std::shared_ptr<const Engine::Sprite> reelSprite;
    };

    explicit RulerMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::RULER) {}

    M3GfxImage* GetRuler(int variation, Engine::Transform* parent);
    M3GfxAnimation* GetRulerTransAnim(int variation, Engine::Transform* parent);
    M3GfxAnimation* GetSnapFx(Engine::Transform* parent);
    const std::shared_ptr<const Engine::Sprite>& GoalSprite() const { return _goalSprite; }
    // A variation outside the skin table is clamped to it and logged.
    const SkinHelper& Skin(int variation) const;

    const ByAnimatorM3GfxAnimationPool& TransAnimPool() const { return *_rulerTransAnimPool; }
    const ByActivationM3GfxAnimationPool& SnapFxPool() const { return *_snapFxPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<M3GfxImagePool> _rulerPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _rulerTransAnimPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _snapFxPool;
    std::vector<SkinHelper> _skinHelpers;
    std::shared_ptr<const Engine::Sprite> _goalSprite;
};

} // namespace Norvellan::Game
