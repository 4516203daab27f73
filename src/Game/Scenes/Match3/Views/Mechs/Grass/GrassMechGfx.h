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

// The grass art: one corner-piece template whose picture is set per node
// code and level, and the removal and growth effects.
class GrassMechGfx final : public OptionalMechGfx {
public:
    static constexpr int LEVEL1_SORTING_ORDER = 100;
    // Level-2 grass lies over level-1 grass.
    static constexpr int LEVEL2_SORTING_ORDER = 110;
    static constexpr int FX_POOL_SIZE = 8;
    // One per cell of a sack's 3 x 3 spawn.
    static constexpr int SPAWN_FX_POOL_SIZE = 9;

    explicit GrassMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::GRASS) {}

    // Throws std::out_of_range for a code outside 1..15.
    M3GfxAnimation* GetElement(int level, int nodeCode, Engine::Transform* parentTransform);
    M3GfxAnimation* GetFx(int level, Engine::Transform* parentTransform);
    M3GfxAnimation* GetSpawnFx(Engine::Transform* parentTransform);

    const std::vector<std::shared_ptr<const Engine::Sprite>>& LevelSprites(int level) const
    {
        return level == 1 ? _elementLevel1Sprites : _elementLevel2Sprites;
    }
    const ByAnimatorM3GfxAnimationPool& ElementPool() const { return *_elementPool; }
    const ByActivationM3GfxAnimationPool& FxPool(int level) const { return level == 1 ? *_fxLevel1Pool : *_fxLevel2Pool; }
    const ByActivationM3GfxAnimationPool& SpawnFxPool() const { return *_spawnFxPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _elementPool;
    std::vector<std::shared_ptr<const Engine::Sprite>> _elementLevel1Sprites;
    std::vector<std::shared_ptr<const Engine::Sprite>> _elementLevel2Sprites;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _fxLevel1Pool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _fxLevel2Pool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _spawnFxPool;
};

} // namespace Norvellan::Game
