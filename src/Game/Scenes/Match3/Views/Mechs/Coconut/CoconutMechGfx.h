/*
 * Lends out the coconut and burst objects for a given level and also serves as a provider of tile
 * images, all from vectors that stay empty until PerformInit has run.
 */
#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/ITileProvideM3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>
#include <vector>

namespace Norvellan::Game {

// The coconuts' art: one template and one burst per level (whole, cracked,
// split open).
class CoconutMechGfx final : public OptionalMechGfx, public ITileProvideM3GfxBlock {
public:
    // The length of all three vectors below and the upper bound for a level, so a new level needs
    // both of its templates and a picture.
    static constexpr int LEVELS = 3;
    // Added to the number of coconuts in the round when each pool is filled.
    static constexpr int POOL_MARGIN = 5;
    // The burst pools are given this length when they are created; the coconut pools get none.
    static constexpr float FX_DURATION = 1.0f;

    explicit CoconutMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::COCONUT) {}

    M3GfxAnimation* GetCoconut(int level, Engine::Transform* parentTransform);
    M3GfxAnimation* GetCoconutFx(int level, Engine::Transform* parentTransform);
    // The level-1 picture.
    const std::shared_ptr<const Engine::Sprite>& GetGoalSprite() const { return _tileSprites.front(); }
    Engine::GameObject* TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                  Engine::Transform* parentTransform) override;
    // Unlike the two getters above, this does not clamp: level 0 or 4 makes at() throw.
    const ByAnimatorM3GfxAnimationPool& CoconutPool(int level) const { return *_coconutByHpPools.at(level - 1); }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::vector<std::unique_ptr<ByAnimatorM3GfxAnimationPool>> _coconutByHpPools;
    std::vector<std::unique_ptr<ByActivationM3GfxAnimationPool>> _coconutFxPoolByHp;
    std::vector<std::shared_ptr<const Engine::Sprite>> _tileSprites;
};

} // namespace Norvellan::Game
