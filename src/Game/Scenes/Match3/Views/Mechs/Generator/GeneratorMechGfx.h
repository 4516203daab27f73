#pragma once

#include "Engines/Match3/Models/Mechs/Generator/Levels/GeneratorLevelMech.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>

namespace Norvellan::Game {

// The generators' art: the machine drawn just outside the board beyond a
// generator that shows what it may drop, with its sparks and, for one that
// feeds from below, its bubbles.
class GeneratorMechGfx final : public MechGfx {
public:
    static constexpr float SPARK_FX_DURATION = 0.8f;
    static constexpr float BUBBLE_FX_DURATION = 0.9f;
    static constexpr int FX_POOL_SIZE = 5;

    explicit GeneratorMechGfx(M3Gfx& gfx) : MechGfx(gfx) {}

    // A top generator has a front and a back part; a bottom one only a front.
    M3GfxAnimation* GetElementPart(bool isFront, bool isTop, Engine::Transform* parentTransform);
    M3GfxAnimation* GetSparkFx(Engine::Transform* parentTransform);
    M3GfxAnimation* GetBubbleFx(Engine::Transform* parentTransform);
    // A new picture of what the generator shows: a bubble or a tile variant.
    Engine::GameObject* CreateVisualItemImage(const Match3::GeneratorLevelMech::GeneratorVisualItem& visualItem,
                                              Engine::Transform* parentTransform);

    const ByActivationM3GfxAnimationPool& SparkFxPool() const { return *_sparkFxPool; }
    const ByActivationM3GfxAnimationPool& BubbleFxPool() const { return *_bubbleFxPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _elementFrontTopPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _elementBackTopPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _elementFrontBottomPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _sparkFxPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _bubbleFxPool;
};

} // namespace Norvellan::Game
