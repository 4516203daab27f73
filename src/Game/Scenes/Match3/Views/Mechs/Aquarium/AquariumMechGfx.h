/*
 * Declares the art block that owns the aquarium's pools and its food sprite. The views draw
 * instances from it through the getters, and tile images for the mech's variants come from the
 * same sprite. The pools are created in PerformInit rather than in the constructor, so a block
 * that exists may still be unusable; callers check that it is initialized before they use it.
 */
#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/ITileProvideM3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>

namespace Engine {
class Sprite;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// The aquarium art: the tank with its seaweed and two fish, the fish food
// on the board and in flight, its crumbs, splash and water circles, and the
// check mark of a fed aquarium.
class AquariumMechGfx final : public OptionalMechGfx, public ITileProvideM3GfxBlock {
public:
    // The three effect durations go to the activation pools when PerformInit creates them; a later
    // change of timing belongs here, not at the places that request the effects.
    static constexpr float CRUMB_FX_DURATION = 1.5f;
    static constexpr float WATER_SPLASH_FX_DURATION = 0.9f;
    static constexpr float WATER_CIRCLES_FX_DURATION = 1.3f;
    // Spare food instances warmed beyond the number counted in the round.
    static constexpr int FOOD_POOL_MARGIN = 5;

    // Ties the block to the aquarium mech id, the same id that TryCreateTileVariantImage matches
    // variants against.
    explicit AquariumMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::AQUARIUM) {}

    M3GfxAnimation* GetFishFood(Engine::Transform* parentTransform);
    M3GfxAnimation* GetAquarium(Engine::Transform* parentTransform);
    M3GfxAnimation* GetSeaweeds(Engine::Transform* parentTransform);
    M3GfxAnimation* GetFish(Engine::Transform* parentTransform);
    M3GfxAnimation* GetFishFoodCrumbFx(Engine::Transform* parentTransform);
    M3GfxAnimation* GetWaterSplashFx(Engine::Transform* parentTransform);
    M3GfxAnimation* GetWaterCirclesFx(Engine::Transform* parentTransform);
    M3GfxAnimation* GetCheck(Engine::Transform* parentTransform);

    Engine::GameObject* TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                  Engine::Transform* parentTransform) override;

    // Empty until PerformInit has run, and returned by reference, so copy the pointer to keep the
    // sprite beyond the block's lifetime.
    const std::shared_ptr<const Engine::Sprite>& FishFoodSprite() const { return _fishFoodSprite; }
    // The pool accessors dereference their pointers, so unlike the sprite accessor they must not
    // be called before PerformInit.
    const ByAnimatorM3GfxAnimationPool& FishFoodPool() const { return *_fishFoodPool; }
    const ByActivationM3GfxAnimationPool& WaterCirclesFxPool() const { return *_waterCirclesFxPool; }
    const ByAnimatorM3GfxAnimationPool& CheckPool() const { return *_checkPool; }

protected:
    // Has to run before Populate, which uses the pools made here.
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    // The block owns its pools; instances handed out are raw pointers that callers release but
    // never delete.
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _fishFoodPool;
    std::shared_ptr<const Engine::Sprite> _fishFoodSprite;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _aquariumPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _seaweedsPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _fishPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _fishFoodCrumbFxPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _waterSplashFxPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _waterCirclesFxPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _checkPool;
};

} // namespace Norvellan::Game
