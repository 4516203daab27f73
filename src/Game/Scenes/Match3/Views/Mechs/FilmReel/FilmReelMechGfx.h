#pragma once

#include "Core/Vector.h"
#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/ITileProvideM3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>
#include <vector>

namespace Norvellan::Game {

// The film reels' art: one template per level (full, half, empty reel) and
// their pictures.
class FilmReelMechGfx final : public OptionalMechGfx, public ITileProvideM3GfxBlock {
public:
    static constexpr int LEVELS = 3;
    static constexpr int POOL_MARGIN = 5;
    // Every reel taken from a pool stands a little smaller than its cell.
    static constexpr Engine::Vector3 REEL_SCALE{0.92f, 0.92f, 1.0f};

    explicit FilmReelMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::FILM_REEL) {}

    M3GfxAnimation* GetReel(int level, Engine::Transform* parentTransform);
    // The level-1 picture: the flying reel's.
    const std::shared_ptr<const Engine::Sprite>& GoalSprite() const { return _goalSprite; }
    Engine::GameObject* TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                  Engine::Transform* parentTransform) override;
    const ByAnimatorM3GfxAnimationPool& ReelPool(int level) const { return *_reelPools.at(level - 1); }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::vector<std::unique_ptr<ByAnimatorM3GfxAnimationPool>> _reelPools;
    std::vector<std::shared_ptr<const Engine::Sprite>> _tileSprites;
    std::shared_ptr<const Engine::Sprite> _goalSprite;
};

} // namespace Norvellan::Game
