#pragma once

#include "Engines/Match3Core/Grid/GridDir.h"
#include "Game/Scenes/Match3/Gfxs/ITileProvideM3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/M3ColorItemSet.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
class Sprite;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

class WaterLineController;

// The water's art: cans (raising it) and sponges (lowering it) by colour
// with their bursts and goal trails, the bubbles along the bottom, and the
// line and body of the water itself.
class WaterMechGfx final : public OptionalMechGfx, public ITileProvideM3GfxBlock {
public:
    static constexpr float FX_DURATION = 0.9f;
    static constexpr float BUBBLE_DURATION = 1.0f;
    static constexpr int ELEMENT_POOL_MARGIN = 8;
    static constexpr int FX_POOL_SIZE = 10;
    // Sub ids above this are sponges of colour sub id minus it.
    static constexpr int SPONGE_SUB_ID_OFFSET = 6;

    explicit WaterMechGfx(M3Gfx& gfx);
    ~WaterMechGfx() override;

    // The assets of one tile kind, named after its core name ("can").
    struct TileHelper {
        Match3Core::GridDir waterDir;
        std::string coreName;
        std::unique_ptr<ByAnimatorM3GfxAnimationPool> elementPool;
        M3ColorSprites sprites;
        std::map<int, std::unique_ptr<ByActivationM3GfxAnimationPool>> blowPoolsByColorId;
        std::map<int, std::unique_ptr<ByActivationM3GfxAnimationPool>> goalEffectPoolsByColorId;
    };

    // A direction of DOWN picks the sponges, any other the cans.
    M3GfxAnimation* GetElement(Match3Core::GridDir waterDir, int colorId, Engine::Transform* parentTransform);
    M3GfxAnimation* GetExplosion(Match3Core::GridDir waterDir, int colorId, Engine::Transform* parentTransform);
    M3GfxAnimation* GetGoalEffect(Match3Core::GridDir waterDir, int colorId, Engine::Transform* parentTransform);
    std::shared_ptr<const Engine::Sprite> GetSprite(Match3Core::GridDir waterDir, int colorId) const;
    M3GfxAnimation* GetWaterBubble(Engine::Transform* parentTransform);
    // New objects, not pooled; the line carries its controller.
    Engine::GameObject* CreateWaterLine(Engine::Transform* parentTransform);
    Engine::GameObject* CreateWaterFill(Engine::Transform* parentTransform);
    Engine::GameObject* TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                  Engine::Transform* parentTransform) override;

    const TileHelper& Helper(Match3Core::GridDir waterDir) const;
    const ByActivationM3GfxAnimationPool& BubblePool() const { return *_waterBubblePool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    TileHelper& Helper(Match3Core::GridDir waterDir)
    {
        return const_cast<TileHelper&>(static_cast<const WaterMechGfx&>(*this).Helper(waterDir));
    }
    void InitHelper(TileHelper& helper);

    TileHelper _canTileHelper;
    TileHelper _spongeTileHelper;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _waterBubblePool;
};

} // namespace Norvellan::Game
