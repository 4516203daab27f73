#pragma once

#include "Core/Color.h"
#include "Game/Scenes/Match3/Gfxs/ITileProvideM3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/M3AssetFactory.h"
#include "Game/Scenes/Match3/Gfxs/M3ColorItemSet.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>

namespace Engine {
class Component;
}

namespace Norvellan::Game {

// The lollipops' art: the lollipop (grey or coloured), the colouring with
// its burst, the blow, and the particle colours the scene sets for them.
class LollipopMechGfx final : public OptionalMechGfx, public ITileProvideM3GfxBlock {
public:
    static constexpr int ELEMENT_POOL_MARGIN = 5;
    static constexpr int COLORIZATION_POOL_SIZE = 12;
    static constexpr int BLOW_POOL_SIZE = 16;
    static constexpr float FX_DURATION = 1.0f;

    explicit LollipopMechGfx(M3Gfx& gfx);

    M3GfxAnimation* GetStaticLollipopElement(bool isColorized, int colorId, Engine::Transform* parentTransform);
    M3GfxAnimation* GetColorizationEffect(int targetColorId, Engine::Transform* parentTransform);
    M3GfxAnimation* GetColorizationExtraEffect(int targetColorId, Engine::Transform* parentTransform);
    M3GfxAnimation* GetBlowEffect(bool isColorized, int colorId, Engine::Transform* parentTransform);
    Engine::GameObject* TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                  Engine::Transform* parentTransform) override;

    // On the particle system of the component's object; none there: nothing.
    static void SetParticleSystemStartColorMinMax(Engine::Component& objComponent, Engine::Color colorMin,
                                                  Engine::Color colorMax);
    static void SetParticleSystemStartColor(Engine::Component& objComponent, Engine::Color color);

    // Code defaults until the scene's asset factory gives its own.
    static LollipopMechAssets DefaultAssets();

    M3ColorSprites LollipopColorSprites;
    std::shared_ptr<const Engine::Sprite> NotColorizedLollipopSprite;
    const LollipopMechAssets& Assets() const { return _assets; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _staticLollipopElementPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _colorizationEffectPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _colorizationExtraEffectPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _blowEffectPool;
    LollipopMechAssets _assets = DefaultAssets();
};

} // namespace Norvellan::Game
