#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/ITileProvideM3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/M3ColorItemSet.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"
#include "Game/Scenes/Match3/Views/Mechs/SimpleTile/IJellyExchangeGfx.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {
class SpriteRenderer;
}

namespace Norvellan::Game {

// The jellies' art: one pooled jelly whose plate (its content node), back,
// gem and front layers are dressed for level and colour, and the bursts of
// a hit.
class JellyMechGfx final : public OptionalMechGfx, public ITileProvideM3GfxBlock, public IJellyExchangeGfx {
public:
    static constexpr int LEVELS = 2;
    static constexpr int JELLY_POOL_MARGIN = 5;
    static constexpr int BURST_POOL_SIZE = 10;
    static constexpr int SOUFFLE_POOL_SIZE = 5;
    static constexpr float FX_DURATION = 1.0f;
    static constexpr int PS_SHEET_FRAMES = 3;

    explicit JellyMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::JELLY) {}

    M3GfxAnimation* GetJelly(int level, int colorId, Engine::Transform* parentTransform);
    // Level 0 is the plain tile's look.
    void SwitchJellyContent(M3GfxAnimation& anim, int level, int colorId) override;
    M3GfxAnimation* GetPartFx(int colorId, Engine::Transform* parentTransform) override;
    M3GfxAnimation* GetWaveFx(Engine::Transform* parentTransform) override;
    M3GfxAnimation* GetSoufflePartFx(Engine::Transform* parentTransform) override;
    Engine::GameObject* TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                  Engine::Transform* parentTransform) override;

    // The content node (child 0 of child 0 of the display) and its back, gem
    // and front renderers, in that order.
    static std::vector<Engine::SpriteRenderer*> ContentRenderers(Engine::GameObject& jellyDisplay);
    const ByAnimatorM3GfxAnimationPool& JellyPool() const { return *_jellyPool; }
    const ByActivationM3GfxAnimationPool& PartFxPool() const { return *_partFxPool; }
    const ByActivationM3GfxAnimationPool& WaveFxPool() const { return *_waveFxPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    void DressLayers(const std::vector<Engine::SpriteRenderer*>& renderers, int level, int colorId) const;

    const Engine::Prefab* _jellyPrefab = nullptr;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _jellyPool;
    std::vector<M3ColorSprites> _jellyFrontSpritesByLevel;
    std::vector<M3ColorSprites> _jellyBackSpritesByLevel;
    std::vector<M3ColorSprites> _jellyGemSpritesByLevel;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _partFxPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _soufflePartFxPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _waveFxPool;
    std::map<int, std::vector<std::shared_ptr<const Engine::Sprite>>> _psSpriteSetsByColorId;
};

} // namespace Norvellan::Game
