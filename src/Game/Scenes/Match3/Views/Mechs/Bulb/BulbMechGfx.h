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

// The bulb stands' art: a stand piece with its bulb per slot, its back one
// of eleven connectors by the sides it joins, the shine of a bulb lighting
// up and the light that flies to the goal panel.
class BulbMechGfx final : public OptionalMechGfx {
public:
    static constexpr int STAND_SPRITE_COUNT = 11;
    static constexpr int POOL_CAP = 10;

    explicit BulbMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::BULB) {}

    // Throws std::out_of_range for an index outside 0..10.
    M3GfxAnimation* GetStandElement(int index, Engine::Transform* parentTransform);
    M3GfxAnimation* GetShineFx(Engine::Transform* parentTransform) { return _shineFxPool->GetInstance(parentTransform); }
    M3GfxImage* GetFlyLight(Engine::Transform* parentTransform) { return _flyLightPool->GetInstance(parentTransform); }

    const std::vector<std::shared_ptr<const Engine::Sprite>>& StandBackSprites() const { return _standBackSprites; }
    const ByAnimatorM3GfxAnimationPool& ShineFxPool() const { return *_shineFxPool; }
    const M3GfxImagePool& FlyLightPool() const { return *_flyLightPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::vector<std::shared_ptr<const Engine::Sprite>> _standBackSprites;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _standElementPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _shineFxPool;
    std::unique_ptr<M3GfxImagePool> _flyLightPool;
};

} // namespace Norvellan::Game
