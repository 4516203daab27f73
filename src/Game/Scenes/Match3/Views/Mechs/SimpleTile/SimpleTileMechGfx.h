#pragma once

#include "Game/Scenes/Match3/Gfxs/ITileProvideM3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/M3ColorItemSet.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Norvellan::Game {

// The plain tiles' art by colour: the faces (big ones when the control
// values ask for them), the flight shadows, the pooled tile elements and
// the burst a destroyed tile leaves.
class SimpleTileMechGfx final : public MechGfx, public ITileProvideM3GfxBlock {
public:
    static constexpr int ELEMENT_POOL_SIZE = 16;
    static constexpr float BLOW_FX_DURATION = 1.0f;
    // The sprites of a colour's sheet the burst's pieces show, in its frames.
    static constexpr int BLOW_FX_SHEET_FRAMES = 5;

    explicit SimpleTileMechGfx(M3Gfx& gfx) : MechGfx(gfx) {}

    // Throws std::out_of_range for a colour without tiles.
    M3GfxAnimation* GetElement(int colorId, Engine::Transform* parentTransform);
    // A burst dressed in the colour's pieces, with a new random seed.
    M3GfxAnimation* GetBlowFx(int colorId, Engine::Transform* parentTransform);
    // A plain tile of the variant's colour; none for another element's variant.
    Engine::GameObject* TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                  Engine::Transform* parentTransform) override;

    M3ColorSprites TileSprites;
    M3ColorSprites TileShadowSprites;

    // The pools, for the round's counts; std::out_of_range for a colour without one.
    const ByAnimatorM3GfxAnimationPool& ElementPool(int colorId) const { return *_elementPoolsByColorId.at(colorId); }
    const ByActivationM3GfxAnimationPool& BlowFxPool() const { return *_blowFxPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::map<int, std::unique_ptr<ByAnimatorM3GfxAnimationPool>> _elementPoolsByColorId;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _blowFxPool;
    std::map<int, std::vector<std::shared_ptr<const Engine::Sprite>>> _psSpriteSetsByColorId;
};

} // namespace Norvellan::Game
