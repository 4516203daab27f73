/*
 * Owns the pools and the one sprite behind the colour bomb's visuals and hands out animations
 * under the parent transform the caller names. The pools are null until PerformInit has made them,
 * and Populate then fills them for a level round. Whoever takes an animation has to release it or
 * play it with a releasing call, or it stays out of its pool.
 */
#pragma once

#include "Game/Scenes/Match3/Gfxs/ITileProvideM3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>

namespace Engine {
class Sprite;
}

namespace Norvellan::Game {

// The colour bomb's art: the tile's picture, the spinning blast over its cell
// and its effect, the projectiles, the charged looks of a target and the
// tile variant picture.
class ColorBombMechGfx final : public MechGfx, public ITileProvideM3GfxBlock {
public:
    static constexpr const char* TILE = "ColorBomb_Tile";
    static constexpr const char* EXPLOSION = "ColorBomb_Explosion";
    static constexpr const char* EFFECT = "ColorBomb_Effect";
    static constexpr const char* ATTACK_FLY = "ColorBomb_AttackFly";
    static constexpr const char* EFFECT_TOP = "ColorBomb_EffectTop";
    static constexpr const char* EFFECT_BOTTOM = "ColorBomb_EffectBottom";
    static constexpr const char* IMAGE = "spinner";
    // This must stay longer than the projectile's flight in ColorBombMechView, 0.5 there, because
    // the flight's tween keeps moving the display until it ends.
    static constexpr float ATTACK_FLY_DURATION = 1.0f;
    static constexpr float TILE_FX_DURATION = 1.5f;

    explicit ColorBombMechGfx(M3Gfx& gfx) : MechGfx(gfx) {}

    // This getter and the next two pass on the pool's instance as it is, so the caller starts the
    // animation; the three effects after them go through BoosterFx::Restarted.
    M3GfxAnimation* GetElement(Engine::Transform* parent) { return _colorBombTileViewPool->GetInstance(parent); }
    M3GfxAnimation* GetExplosion(Engine::Transform* parent) { return _colorBombTileExplosionPool->GetInstance(parent); }
    M3GfxAnimation* GetSpinnerExplosionEffect(Engine::Transform* parent)
    {
        return _colorBombTileExplosionEffectPool->GetInstance(parent);
    }
    M3GfxAnimation* GetAttackFly(Engine::Transform* parent);
    M3GfxAnimation* GetTileFrontFx(Engine::Transform* parent);
    M3GfxAnimation* GetTileBackFx(Engine::Transform* parent);
    Engine::GameObject* TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                  Engine::Transform* parentTransform) override;

    // Dereferences the pool, so it is valid only after PerformInit.
    const ByActivationM3GfxAnimationPool& AttackFlyPool() const { return *_colorBombAttackFlyPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _colorBombTileViewPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _colorBombTileExplosionPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _colorBombTileExplosionEffectPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _colorBombAttackFlyPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _tileFrontFxPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _tileBackFxPool;
    // One sprite loaded at init serves every variant picture, so those need no pool.
    std::shared_ptr<const Engine::Sprite> _imageSprite;
};

} // namespace Norvellan::Game
