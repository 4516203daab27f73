#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/ITileProvideM3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxParticleSystem.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <map>
#include <memory>
#include <vector>

namespace Norvellan::Game {

// The snow globes' art: the globe of each look, the snow falling inside it
// per level, the effects of a lost and of a regained level.
class SnowGlobeMechGfx final : public OptionalMechGfx, public ITileProvideM3GfxBlock {
public:
    static constexpr int LEVELS = 3;
    static constexpr int VARIATIONS = 3;
    static constexpr int GLOBE_POOL_MARGIN = 5;
    static constexpr int FX_POOL_CAP = 5;
    static constexpr float IDLE_PS_FINALIZATION = 1.0f;
    static constexpr float LEVEL_DOWN_FX_DURATION = 2.0f;
    static constexpr float LEVEL_UP_FX_DURATION = 3.0f;
    static constexpr float SHAKE_FX_DURATION = 1.0f;

    explicit SnowGlobeMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::SNOW_GLOBE) {}

    // A globe whose body shows the variation (1 to 3).
    M3GfxAnimation* GetGlobe(int variation, Engine::Transform* parentTransform);
    M3GfxParticleSystem* GetIdlePs(int level, Engine::Transform* parentTransform);
    // Levels 1 and 2: the snow blown up by a hit.
    M3GfxAnimation* GetLevelDownFx(int level, Engine::Transform* parentTransform);
    // Levels 2 and 3: the snow settling back.
    M3GfxAnimation* GetLevelUpFx(int level, Engine::Transform* parentTransform);
    M3GfxAnimation* GetChangeLevelFx(Engine::Transform* parentTransform);
    M3GfxAnimation* GetShakePs(Engine::Transform* parentTransform);
    std::shared_ptr<const Engine::Sprite> GetIco(int variation) const;
    // "snowGlobe.png" of the main interface package.
    std::shared_ptr<const Engine::Sprite> GoalSprite() const;
    Engine::GameObject* TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                  Engine::Transform* parentTransform) override;

    // The node of a globe that carries its body, snow and effects.
    static Engine::Transform* GlobeNode(const M3GfxAnimation& globe);

    const ByAnimatorM3GfxAnimationPool& GlobePool() const { return *_globePool; }
    const M3GfxParticleSystemPool& IdlePsPool(int level) const { return *_idlePsPools.at(level - 1); }
    const ByActivationM3GfxAnimationPool& LevelDownFxPool(int level) const
    {
        return *_levelDownFxPoolsByLevel.at(level);
    }
    const ByActivationM3GfxAnimationPool& LevelUpFxPool(int level) const { return *_levelUpFxPoolsByLevel.at(level); }
    const ByAnimatorM3GfxAnimationPool& ChangeLevelFxPool() const { return *_changeLevelFxPool; }
    const ByActivationM3GfxAnimationPool& ShakeFxPool() const { return *_shakeFxPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _globePool;
    std::vector<std::unique_ptr<M3GfxParticleSystemPool>> _idlePsPools;
    std::map<int, std::unique_ptr<ByActivationM3GfxAnimationPool>> _levelDownFxPoolsByLevel;
    std::map<int, std::unique_ptr<ByActivationM3GfxAnimationPool>> _levelUpFxPoolsByLevel;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _changeLevelFxPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _shakeFxPool;
    std::vector<std::shared_ptr<const Engine::Sprite>> _variationSprites;
    std::vector<std::shared_ptr<const Engine::Sprite>> _iconSprites;
};

} // namespace Norvellan::Game
