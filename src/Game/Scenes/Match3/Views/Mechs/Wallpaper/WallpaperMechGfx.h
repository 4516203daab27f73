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

// The wallpaper art: the paper's corner pieces, which lift off at removal,
// and the medallion showing what the wallpaper waits for and how far it is.
class WallpaperMechGfx final : public OptionalMechGfx {
public:
    // The progress bar's fill at full length, in board units.
    static constexpr float BAR_FILL_WIDTH = 112.0f / 128.0f;

    explicit WallpaperMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::WALLPAPER) {}

    // Throws std::out_of_range for a code outside 1..15.
    M3GfxAnimation* GetElement(int nodeCode, Engine::Transform* parentTransform);
    // Children: the goal's picture (0) and the progress bar's fill (1).
    M3GfxAnimation* GetBadge(Engine::Transform* parentTransform);

    const std::vector<std::shared_ptr<const Engine::Sprite>>& ElementSprites() const { return _elementSprites; }
    const ByAnimatorM3GfxAnimationPool& ElementPool() const { return *_elementPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _elementPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _badgePool;
    std::vector<std::shared_ptr<const Engine::Sprite>> _elementSprites;
};

} // namespace Norvellan::Game
