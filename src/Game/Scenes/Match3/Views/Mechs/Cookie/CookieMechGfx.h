/*
 * Owns the cookie sprites and the pools that the cookie views draw from. The pools and sprites are
 * filled by PerformInit rather than the constructor, so the object exists for a while with null
 * pools, when sprite lookups already work but piece lookups do not.
 */
#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/ITileProvideM3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>
#include <vector>

namespace Norvellan::Game {

// The cookies' art: one animation with a state set per level (whole, then
// broken in half), the crumbs of a hit and the tap flash.
class CookieMechGfx final : public OptionalMechGfx, public ITileProvideM3GfxBlock {
public:
    // Bounds the sprites loaded and the clamp on levels. CookieTileView builds animation state
    // names from the same range, so a further level also needs its own "hp3" states there.
    static constexpr int LEVELS = 2;
    // Added to the cookies counted for the round: 12 of them ask the pool for 17.
    static constexpr int ELEMENT_POOL_MARGIN = 5;
    static constexpr int BLOW_FX_POOL_SIZE = 8;
    static constexpr int TAP_FX_POOL_SIZE = 3;
    static constexpr float BLOW_FX_DURATION = 0.5f;
    static constexpr float TAP_FX_DURATION = 0.2f;

    explicit CookieMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::COOKIE) {}

    // Levels 1 and 2; none before the block is loaded.
    std::shared_ptr<const Engine::Sprite> GetElementSprite(int level) const;
    M3GfxAnimation* GetElement(Engine::Transform* parentTransform);
    M3GfxAnimation* GetBlowEffect(Engine::Transform* parentTransform);
    M3GfxAnimation* GetTapEffect(Engine::Transform* parentTransform);
    Engine::GameObject* TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                  Engine::Transform* parentTransform) override;
    // Dereferences the pool, so it may be called only once PerformInit has run; the same holds for
    // the two getters below.
    const ByAnimatorM3GfxAnimationPool& ElementPool() const { return *_cookieTileViewPool; }
    const ByActivationM3GfxAnimationPool& BlowEffectPool() const { return *_cookieBlowEffect; }
    const ByActivationM3GfxAnimationPool& TapEffectPool() const { return *_cookieTapEffect; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _cookieTileViewPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _cookieBlowEffect;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _cookieTapEffect;
    // Indexed by level - 1; empty means the block has not been loaded.
    std::vector<std::shared_ptr<const Engine::Sprite>> _tileSprites;
};

} // namespace Norvellan::Game
