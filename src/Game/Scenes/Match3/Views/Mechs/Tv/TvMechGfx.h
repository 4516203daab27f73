#pragma once

#include "Core/Color.h"
#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>

namespace Engine {
class Sprite;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// The TV art: the set with its screen, counter and two noise layers, the
// wrapper that shrinks a tile away or grows it in, and the trail behind a
// flying tile.
class TvMechGfx final : public OptionalMechGfx {
public:
    static constexpr int WRAPPER_POOL_CAP = 10;
    static constexpr int TRAIL_POOL_CAP = 5;

    explicit TvMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::TV) {}

    M3GfxAnimation* GetTvElement(Engine::Transform* parentTransform);
    M3GfxAnimation* GetTileWrapper(Engine::Transform* parentTransform);
    // Cleared of the points of its last flight and tinted the colour.
    M3GfxImage* GetTileTrail(const Engine::Color& color, Engine::Transform* parentTransform);

    const std::shared_ptr<const Engine::Sprite>& GoalSprite() const { return _goalSprite; }
    const ByAnimatorM3GfxAnimationPool& TileWrapperPool() const { return *_tileWrapperPool; }
    const M3GfxImagePool& TileTrailPool() const { return *_tileTrailPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _elementPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _tileWrapperPool;
    std::unique_ptr<M3GfxImagePool> _tileTrailPool;
    std::shared_ptr<const Engine::Sprite> _goalSprite;
};

} // namespace Norvellan::Game
