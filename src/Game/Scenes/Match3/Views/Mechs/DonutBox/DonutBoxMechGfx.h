#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/ITileProvideM3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>

namespace Engine {
class Sprite;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// The donut boxes' art: the box (its first child holds the lid and the tape,
// its second the nine donuts), the lid and the tape that come off, the
// donut that pops out of a donut tile, the donut tile itself, its sprinkles
// and the burst of a destroyed box.
class DonutBoxMechGfx final : public OptionalMechGfx, public ITileProvideM3GfxBlock {
public:
    static constexpr float BOX_OFF_FX_DURATION = 1.0f;
    static constexpr int TILE_POOL_MARGIN = 5;
    static constexpr int DONUT_POOL_SIZE = 8;
    static constexpr int SPRINKLES_POOL_SIZE = 3;
    static constexpr int BOX_OFF_FX_POOL_SIZE = 2;

    explicit DonutBoxMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::DONUT_BOX) {}

    M3GfxAnimation* GetBoxRoot(Engine::Transform* parentTransform) { return _boxRootPool->GetInstance(parentTransform); }
    M3GfxAnimation* GetBoxCap(Engine::Transform* parentTransform) { return _boxCapPool->GetInstance(parentTransform); }
    M3GfxAnimation* GetBoxTape(Engine::Transform* parentTransform) { return _boxTapePool->GetInstance(parentTransform); }
    M3GfxAnimation* GetBoxOffFx(Engine::Transform* parentTransform)
    {
        return _boxOffFxPool->GetInstance(parentTransform);
    }
    M3GfxAnimation* GetDonut(Engine::Transform* parentTransform) { return _donutPool->GetInstance(parentTransform); }
    M3GfxAnimation* GetSimpleDonut(Engine::Transform* parentTransform)
    {
        return _simpleDonutPool->GetInstance(parentTransform);
    }
    M3GfxAnimation* GetSprinklesFx(Engine::Transform* parentTransform)
    {
        return _sprinklesFxPool->GetInstance(parentTransform);
    }
    // What a donut tile shows on its way to the goal panel.
    const std::shared_ptr<const Engine::Sprite>& DonutSprite() const { return _donutSprite; }
    Engine::GameObject* TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                  Engine::Transform* parentTransform) override;

    const ByAnimatorM3GfxAnimationPool& SimpleDonutPool() const { return *_simpleDonutPool; }
    const ByAnimatorM3GfxAnimationPool& DonutPool() const { return *_donutPool; }
    const ByAnimatorM3GfxAnimationPool& SprinklesFxPool() const { return *_sprinklesFxPool; }
    const ByActivationM3GfxAnimationPool& BoxOffFxPool() const { return *_boxOffFxPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _boxRootPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _boxCapPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _boxTapePool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _donutPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _simpleDonutPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _sprinklesFxPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _boxOffFxPool;
    std::shared_ptr<const Engine::Sprite> _filledDonutSprite;
    std::shared_ptr<const Engine::Sprite> _donutSprite;
};

} // namespace Norvellan::Game
