#pragma once

#include "Game/Scenes/Match3/Gfxs/ITileProvideM3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>

namespace Engine {
class Sprite;
}

namespace Norvellan::Game {

// The bee's art: its picture (on tiles and in flight), the cross-shaped
// launch blast and the tile variant picture.
class JetMechGfx final : public MechGfx, public ITileProvideM3GfxBlock {
public:
    static constexpr const char* ELEMENT_NEW = "Jet_ElementNew";
    static constexpr const char* EXPLOSION = "Jet_Explosion";
    static constexpr const char* IMAGE = "bee";
    static constexpr float EXPLOSION_DURATION = 0.9f;
    static constexpr int ELEMENT_EXTRA = 16;
    static constexpr int EXPLOSION_COUNT = 5;

    explicit JetMechGfx(M3Gfx& gfx) : MechGfx(gfx) {}

    // A bee with its in-flight part switched off.
    M3GfxAnimation* GetElementNew(Engine::Transform* parentTransform);
    M3GfxAnimation* GetCrossExplosion(Engine::Transform* parentTransform);
    Engine::GameObject* TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                  Engine::Transform* parentTransform) override;
    // The part shown only in flight: child 0 of child 0.
    static Engine::GameObject* FlightPart(M3GfxAnimation& bee);

    const ByAnimatorM3GfxAnimationPool& ElementNewPool() const { return *_elementNewPool; }
    const ByActivationM3GfxAnimationPool& CrossExplosionPool() const { return *_crossExplosionPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _elementNewPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _crossExplosionPool;
    std::shared_ptr<const Engine::Sprite> _imageSprite;
};

} // namespace Norvellan::Game
