#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/ITileProvideM3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/M3ColorItemSet.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>
#include <vector>

namespace Engine {
class Sprite;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// The flower pots' art: the pot tile (a flower, one of six leaf sprays and
// a clay pot in the colour) with its dancing inner part, the planter pieces
// a shelf is built from, the flowers and leaves growing on it, the petals of
// a leaving flower and the shelf's icon flying to the goal panel.
class FlowerPotMechGfx final : public OptionalMechGfx, public ITileProvideM3GfxBlock {
public:
    static constexpr float SHELF_FLOWER_OFF_FX_DURATION = 1.2f;
    static constexpr float SHELF_ICON_FX_DURATION = 0.6f;
    static constexpr int POT_POOL_MARGIN = 5;
    static constexpr int SHELF_FLOWER_POOL_MARGIN = 8;
    static constexpr int MID_LEAVES_POOL_SIZE = 5;
    static constexpr int MAX_TILED_MID_POOL_SIZE = 4;
    static constexpr int FLOWER_OFF_FX_POOL_SIZE = 12;
    static constexpr int ICON_POOL_SIZE = 3;
    static constexpr int LEAVES_VARIANT_COUNT = 6;
    static constexpr const char* GOAL_SPRITE = "flowerPot.png";
    static constexpr const char* DANCE_STATE = "dance";

    explicit FlowerPotMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::FLOWER_POT) {}

    // A pot of the colour (throws std::out_of_range for an unknown one) with
    // random leaves, its inner part dancing from a random moment.
    M3GfxAnimation* GetPot(int colorId, Engine::Transform* parentTransform);
    // The inner part's own animator, on and off.
    static void PlayPotInnerAnimation(M3GfxAnimation& pot);
    static void StopPotInnerAnimation(M3GfxAnimation& pot);
    // The inner node holding face, leaves and body; null for another object.
    static Engine::Transform* PotInner(const M3GfxAnimation& pot);

    M3GfxAnimation* GetShelfFlower(int colorId, Engine::Transform* parentTransform);
    M3GfxAnimation* GetShelfMidLeaves(Engine::Transform* parentTransform);
    M3GfxAnimation* GetShelfSingleElement(Engine::Transform* parentTransform);
    M3GfxAnimation* GetShelfLeftHorElement(Engine::Transform* parentTransform);
    M3GfxAnimation* GetShelfMidHorElement(Engine::Transform* parentTransform);
    M3GfxImage* GetShelfTiledMidHorElement(Engine::Transform* parentTransform);
    M3GfxAnimation* GetShelfRightHorElement(Engine::Transform* parentTransform);
    M3GfxAnimation* GetShelfBottomVerElement(Engine::Transform* parentTransform);
    // Petals of the flower's colour.
    M3GfxAnimation* GetShelfFlowerOffFx(int flowerColorId, Engine::Transform* parentTransform);
    M3GfxAnimation* GetShelfIconFx(Engine::Transform* parentTransform);
    M3GfxImage* GetFlyingIcon(Engine::Transform* parentTransform);

    Engine::GameObject* TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                  Engine::Transform* parentTransform) override;

    // The goal panel's picture, from the main interface package; the shelf
    // flower's red head without it.
    std::shared_ptr<const Engine::Sprite> GoalSprite() const;
    const M3ColorSprites& FlowerFaceSprites() const { return _flowerFaceSprites; }
    const M3ColorSprites& FlowerFace2Sprites() const { return _flowerFace2Sprites; }
    const M3ColorSprites& PotBodySprites() const { return _potBodySprites; }
    const M3ColorSprites& PetalSprites() const { return _petalSprites; }
    const std::vector<std::shared_ptr<const Engine::Sprite>>& FlowerLeavesSprites() const
    {
        return _flowerLeavesSprites;
    }
    const ByAnimatorM3GfxAnimationPool& PotPool() const { return *_potPool; }
    const ByAnimatorM3GfxAnimationPool& ShelfFlowerPool() const { return *_shelfFlowerPool; }
    const ByAnimatorM3GfxAnimationPool& ShelfMidLeavesPool() const { return *_shelfMidLeavesPool; }
    const M3GfxImagePool& ShelfTiledMidHorElementPool() const { return *_shelfTiledMidHorElementPool; }
    const ByActivationM3GfxAnimationPool& ShelfFlowerOffFxPool() const { return *_shelfFlowerOffFxPool; }
    const ByActivationM3GfxAnimationPool& ShelfIconFxPool() const { return *_shelfIconFxPool; }
    const M3GfxImagePool& FlyingIconPool() const { return *_flyingIconPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _potPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _shelfFlowerPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _shelfMidLeavesPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _shelfSingleElementPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _shelfLeftHorElementPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _shelfMidHorElementPool;
    std::unique_ptr<M3GfxImagePool> _shelfTiledMidHorElementPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _shelfRightHorElementPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _shelfBottomVerElementPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _shelfFlowerOffFxPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _shelfIconFxPool;
    std::unique_ptr<M3GfxImagePool> _flyingIconPool;
    const Engine::Prefab* _potImagePrefab = nullptr;
    M3ColorSprites _flowerFaceSprites;
    M3ColorSprites _flowerFace2Sprites;
    M3ColorSprites _potBodySprites;
    M3ColorSprites _petalSprites;
    std::vector<std::shared_ptr<const Engine::Sprite>> _flowerLeavesSprites;
};

} // namespace Norvellan::Game
