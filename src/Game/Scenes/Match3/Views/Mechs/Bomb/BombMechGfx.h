/*
 * Declares the bomb's art block, which lends out pooled elements and explosions and makes a still
 * picture for tile variants. The pools start empty-handed as null pointers and are created in
 * PerformInit, so the getters and pool accessors may be used only after it.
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

// The bomb's art: the tile's picture, its blast and the tile variant picture.
class BombMechGfx final : public MechGfx, public ITileProvideM3GfxBlock {
public:
    static constexpr const char* ELEMENT = "Bomb_Element";
    static constexpr const char* EXPLOSION = "Bomb_Explosion";
    static constexpr const char* IMAGE = "bomb";
    // In seconds; given to the explosion pool as the length of its animations, so it has to cover
    // the whole effect in the prefab.
    static constexpr float EXPLOSION_DURATION = 1.55f;
    // Added to the count of bomb tiles already in the round when the element pool is filled.
    static constexpr int ELEMENT_EXTRA = 16;
    static constexpr int EXPLOSION_COUNT = 16;

    explicit BombMechGfx(M3Gfx& gfx) : MechGfx(gfx) {}

    // Borrowed from the pool: the caller has to release it.
    M3GfxAnimation* GetElement(Engine::Transform* parentTransform) { return _elementPool->GetInstance(parentTransform); }
    M3GfxAnimation* GetExplosion(Engine::Transform* parentTransform);
    Engine::GameObject* TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                  Engine::Transform* parentTransform) override;

    const ByAnimatorM3GfxAnimationPool& ElementPool() const { return *_elementPool; }
    const ByActivationM3GfxAnimationPool& ExplosionPool() const { return *_explosionPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    // Owned here, so borrowed animations must not outlive this block.
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _elementPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _explosionPool;
    std::shared_ptr<const Engine::Sprite> _imageSprite;
};

} // namespace Norvellan::Game
