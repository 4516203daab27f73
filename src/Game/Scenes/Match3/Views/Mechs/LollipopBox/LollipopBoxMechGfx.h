#pragma once

#include "Core/Color.h"
#include "Core/ColorGradient.h"
#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/M3ColorItemSet.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {
class Sprite;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// The lollipop boxes' art: the box of each level (level 1 open with room
// for its lollipops), the ribbon a level-3 box loses, a lollipop that sits in
// a box and flies out of it, the burst of a destroyed box, and the TV's tile
// wrapper and trail for the flights.
class LollipopBoxMechGfx final : public OptionalMechGfx {
public:
    static constexpr int LEVEL_COUNT = 3;
    static constexpr float FX_DURATION = 1.0f;
    static constexpr int FX_POOL_CAP = 5;
    static constexpr int WRAPPER_POOL_CAP = 10;
    static constexpr int TRAIL_POOL_CAP = 5;
    static constexpr int GRAY_COLOR_ID = -1;
    // The sorting order of every box: its parts and lollipops sort inside it.
    static constexpr int BOX_SORTING_ORDER = 5;

    explicit LollipopBoxMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::LOLLIPOP_BOX) {}

    // level 1 to 3; another is clamped to them and logged.
    M3GfxAnimation* GetBoxElement(int level, Engine::Transform* parent);
    M3GfxAnimation* GetRibbonFx(Engine::Transform* parent);
    // A colour id below 0 is the grey lollipop.
    M3GfxAnimation* GetInnerLollipop(int colorId, Engine::Transform* parent);
    M3GfxAnimation* GetBoxFx(Engine::Transform* parent);
    M3GfxAnimation* GetTileWrapper(Engine::Transform* parent);
    // Cleared of its last flight's puffs, fading in and out in the colour.
    M3GfxImage* GetTileTrail(const Engine::Color& color, Engine::Transform* parent);

    const std::shared_ptr<const Engine::Sprite>& GoalSprite() const { return _goalSprite; }
    const Engine::ColorGradient& TrailGradient() const { return _gradient; }
    const ByActivationM3GfxAnimationPool& RibbonFxPool() const { return *_ribbonFxPool; }
    const ByAnimatorM3GfxAnimationPool& InnerLollipopPool() const { return *_innerLollipopPool; }
    const ByActivationM3GfxAnimationPool& BoxFxPool() const { return *_boxFxPool; }
    const ByAnimatorM3GfxAnimationPool& TileWrapperPool() const { return *_tileWrapperPool; }
    const M3GfxImagePool& TileTrailPool() const { return *_tileTrailPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::array<std::unique_ptr<ByAnimatorM3GfxAnimationPool>, LEVEL_COUNT> _elementPools;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _ribbonFxPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _innerLollipopPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _boxFxPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _tileWrapperPool;
    std::unique_ptr<M3GfxImagePool> _tileTrailPool;
    M3ColorSprites _innerLollipopSprites;
    std::shared_ptr<const Engine::Sprite> _grayInnerLollipopSprite;
    std::shared_ptr<const Engine::Sprite> _goalSprite;
    // One gradient for every trail: its colour keys are rewritten on each take.
    Engine::ColorGradient _gradient;
    std::vector<Engine::ColorGradient::ColorKey> _gradientColorKeys;
    std::vector<Engine::ColorGradient::AlphaKey> _gradientAlphaKeys;
};

} // namespace Norvellan::Game
