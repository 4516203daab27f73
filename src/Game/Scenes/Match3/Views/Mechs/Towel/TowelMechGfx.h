#pragma once

#include "Core/ColorGradient.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Game/Scenes/Match3/Gfxs/M3ColorItemSet.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {
class Transform;
}

namespace Norvellan::Game {

// The towel art: a towel dressed in its colour from roll, shadow, tail and a
// middle strip the view stretches; the fluff the roll throws while rolling,
// coloured by direction; the goal copy and the removal wrapper.
class TowelMechGfx final : public OptionalMechGfx {
public:
    static constexpr float ROLL_FX_DURATION = 10.0f;
    static constexpr int POOL_CAP = 5;
    using ColorKeys = std::vector<Engine::ColorGradient::ColorKey>;

    explicit TowelMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::TOWEL) {}

    // LEFT and UP: the picture is mirrored, the strip growing towards -x.
    static bool IsFlipped(Match3Core::GridDir dir);
    static bool IsVertical(Match3Core::GridDir dir);
    // The rolling effect's colour keys of the colour for the direction.
    static const ColorKeys& RollFxColorKeys(int colorId, Match3Core::GridDir dir);

    M3GfxAnimation* GetTowel(int colorId, Match3Core::GridDir rollDir, Engine::Transform* parent);
    M3GfxAnimation* GetRollFx(int colorId, Match3Core::GridDir rollDir, Engine::Transform* parent);
    M3GfxImage* GetGoalElement(int colorId, Match3Core::GridDir rollDir, Engine::Transform* parent);
    M3GfxAnimation* GetWrapper(Engine::Transform* parent);

    const ByActivationM3GfxAnimationPool& RollFxPool() const { return *_rollFxPool; }
    const ByActivationM3GfxAnimationPool& FlippedRollFxPool() const { return *_flippedRollFxPool; }
    const ByAnimatorM3GfxAnimationPool& WrapperPool() const { return *_wrapperPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _towelPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _flippedTowelPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _rollFxPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _flippedRollFxPool;
    std::unique_ptr<M3GfxImagePool> _goalElementPool;
    std::unique_ptr<M3GfxImagePool> _flippedGoalElementPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _wrapperPool;
    M3ColorSprites _rollColorSprites;
    M3ColorSprites _flippedRollColorSprites;
    M3ColorSprites _midColorSprites;
    M3ColorSprites _tailColorSprites;
    M3ColorSprites _shadowColorSprites;
    // Made from the effect template's own gradient on the first GetRollFx.
    bool _hasGradient = false;
    Engine::ColorGradient _gradient;
    std::vector<Engine::ColorGradient::AlphaKey> _gradientAlphaKeys;
};

} // namespace Norvellan::Game
