/*
 * Declares three blocks of match-3 art that hand out animations, images, colours and prefabs to
 * views. Each block owns its pools through unique pointers, which stay null after construction
 * until the block's set-up fills them. The inline getters go straight to a pool and pass on the
 * parent transform, so set-up must come before the first request.
 */
#pragma once

#include "Core/Color.h"
#include "Game/Scenes/Match3/Gfxs/M3ColorItemSet.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <map>
#include <memory>

namespace Norvellan::Match3 {
class Tile;
}

namespace Norvellan::Game {

// Art several views share: explosions, effect colours, tile templates.
class SharedGfx final : public M3GfxBlock {
public:
    explicit SharedGfx(M3Gfx& gfx) : M3GfxBlock(gfx) {}

    M3GfxAnimation* GetRocketExplosion(Engine::Transform* parentTransform);
    // std::out_of_range for a colour without a pool.
    M3GfxAnimation* GetColoredExplosion(int colorId, Engine::Transform* parentTransform);
    // A coloured tile's colour, else what its element's view says, else black.
    Engine::Color GetFxColorByTile(const Match3::Tile& tile) const;
    // Throws std::out_of_range "unknown colorId: {0}".
    const Engine::Color& GetFxColor(int colorId) const { return _fxColorsByColorId[colorId]; }

    // Shared ownership: a view that copies this pointer keeps the sprite alive even after the
    // block is gone.
    std::shared_ptr<const Engine::Sprite> DefaultShadowSprite;
    // The two prefab pointers are not owned here and are null until assigned, so whatever holds
    // the prefabs must outlive their use.
    const Engine::Prefab* TileImagePrefab = nullptr;
    const Engine::Prefab* TileContentPrefab = nullptr;

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByActivationM3GfxAnimationPool> _rocketFinalExplosionsPool;
    // One pool per colour id. The ids need not be contiguous, as the map holds just the colours
    // that were given a pool.
    std::map<int, std::unique_ptr<ByActivationM3GfxAnimationPool>> _coloredExplosionPoolsByColorId;
    M3Colors _fxColorsByColorId;
};

// The hint view's frame and sparks.
class HintGfx final : public M3GfxBlock {
public:
    explicit HintGfx(M3Gfx& gfx) : M3GfxBlock(gfx) {}
    // None of these three getters tests its pool: a call before the pool is created dereferences
    // null.
    M3GfxImage* GetFrame(Engine::Transform* parent) { return _framePool->GetInstance(parent); }
    M3GfxAnimation* GetHorizontalSpark(Engine::Transform* parent) { return _horizontalSparkPool->GetInstance(parent); }
    M3GfxAnimation* GetVerticalSpark(Engine::Transform* parent) { return _verticalSparkPool->GetInstance(parent); }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<M3GfxImagePool> _framePool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _horizontalSparkPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _verticalSparkPool;
};

// The recommended-boost view's target marker.
class RecommendBoostGfx final : public M3GfxBlock {
public:
    explicit RecommendBoostGfx(M3Gfx& gfx) : M3GfxBlock(gfx) {}
    // Needs _targetFramePool to exist already; there is no null check.
    M3GfxAnimation* GetTargetAnim(Engine::Transform* parent) { return _targetFramePool->GetInstance(parent); }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _targetFramePool;
};

} // namespace Norvellan::Game
