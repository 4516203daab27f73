#pragma once

#include "Game/Scenes/Match3/Gfxs/M3ColorItemSet.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>

namespace Norvellan::Game {

// The kites' art: the kite object with its body by colour, the puff where a
// kite lands, the mark of a charged generator and the whole kite pictured
// for its flight to the goal.
class KiteMechGfx final : public OptionalMechGfx {
public:
    static constexpr float LAND_FX_DURATION = 0.85f;
    static constexpr int POOL_MARGIN = 5;
    static constexpr int MAX_GENERATOR_FX = 5;

    explicit KiteMechGfx(M3Gfx& gfx);

    M3GfxAnimation* GetElement(int colorId, Engine::Transform* parentTransform);
    M3GfxAnimation* GetLandFx(Engine::Transform* parentTransform);
    M3GfxImage* GetGeneratorFx(Engine::Transform* parentTransform);

    M3ColorSprites KiteSprites;

    const ByAnimatorM3GfxAnimationPool& ElementPool() const { return *_elementPool; }
    const ByActivationM3GfxAnimationPool& LandFxPool() const { return *_landFxPool; }
    const M3GfxImagePool& GeneratorFxPool() const { return *_generatorFxPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _elementPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _landFxPool;
    std::unique_ptr<M3GfxImagePool> _generatorFxPool;
    M3ColorSprites _kiteBodySprites;
};

} // namespace Norvellan::Game
