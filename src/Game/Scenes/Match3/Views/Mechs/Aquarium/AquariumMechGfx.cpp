/*
 * Builds the aquarium's animation pools and hands out instances from them. PerformInit creates the
 * pools and fetches the food sprite, Populate then warms some of the pools for the round, and the
 * getters take an instance under the given parent. Populate and the getters dereference the pools
 * without a check, so PerformInit has to come first.
 */
#include "Game/Scenes/Match3/Views/Mechs/Aquarium/AquariumMechGfx.h"

#include "Engines/Match3/Models/Mechs/Aquarium/AquariumMech.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"
#include "Game/Scenes/Match3/Gfxs/SharedGfx.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

// Two kinds of pool are made here: animator pools take just a template, while activation pools,
// used for the crumb, splash and circle effects, are also given a duration.
void AquariumMechGfx::PerformInit()
{
    const auto animator = [this](const char* name) {
        return std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate(name), nullptr);
    };
    const auto activation = [this](const char* name, float duration) {
        return std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate(name), duration, nullptr);
    };
    _fishFoodPool = animator("Aquarium_FishFood");
    _fishFoodSprite = GetSprite("aquarium-fish-food");
    _aquariumPool = animator("Aquarium_Aquarium");
    _seaweedsPool = animator("Aquarium_Seaweeds");
    _fishPool = animator("Aquarium_Fish");
    _fishFoodCrumbFxPool = activation("Aquarium_FishFoodCrumbFx", CRUMB_FX_DURATION);
    _waterSplashFxPool = activation("Aquarium_WaterSplashFx", WATER_SPLASH_FX_DURATION);
    _waterCirclesFxPool = activation("Aquarium_WaterCirclesFx", WATER_CIRCLES_FX_DURATION);
    _checkPool = animator("Aquarium_Check");
}

// Sizes the food pool by the food counted over the round's aquarium mechs and gives the short
// effects and the check mark fixed numbers. The tank, seaweed and fish pools are not warmed here.
void AquariumMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const int foods = TileElementViews::CountInRound<Match3::AquariumMech>(
        levelRound, [](const Match3::AquariumMech& mech) { return mech.FishFoods().size(); });
    // A negative count skips all warming, while zero does not: a round with no food yet still gets
    // the margin of 5 food instances and the effects.
    if (foods < 0)
        return;
    // The margin comes on top of the counted food, so 12 portions warm 17 instances.
    _fishFoodPool->Populate(foods + FOOD_POOL_MARGIN);
    _fishFoodCrumbFxPool->Populate(4);
    _waterSplashFxPool->Populate(4);
    _waterCirclesFxPool->Populate(6);
    _checkPool->Populate(2);
}

// Like the getters below, needs the pools from PerformInit. The caller holds the instance and
// gives it back through its Release, as the fish view does in Dispose.
M3GfxAnimation* AquariumMechGfx::GetFishFood(Engine::Transform* parentTransform)
{
    return _fishFoodPool->GetInstance(parentTransform);
}

M3GfxAnimation* AquariumMechGfx::GetAquarium(Engine::Transform* parentTransform)
{
    return _aquariumPool->GetInstance(parentTransform);
}

M3GfxAnimation* AquariumMechGfx::GetSeaweeds(Engine::Transform* parentTransform)
{
    return _seaweedsPool->GetInstance(parentTransform);
}

M3GfxAnimation* AquariumMechGfx::GetFish(Engine::Transform* parentTransform)
{
    return _fishPool->GetInstance(parentTransform);
}

M3GfxAnimation* AquariumMechGfx::GetFishFoodCrumbFx(Engine::Transform* parentTransform)
{
    return _fishFoodCrumbFxPool->GetInstance(parentTransform);
}

M3GfxAnimation* AquariumMechGfx::GetWaterSplashFx(Engine::Transform* parentTransform)
{
    return _waterSplashFxPool->GetInstance(parentTransform);
}

M3GfxAnimation* AquariumMechGfx::GetWaterCirclesFx(Engine::Transform* parentTransform)
{
    return _waterCirclesFxPool->GetInstance(parentTransform);
}

M3GfxAnimation* AquariumMechGfx::GetCheck(Engine::Transform* parentTransform)
{
    return _checkPool->GetInstance(parentTransform);
}

Engine::GameObject* AquariumMechGfx::TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                               Engine::Transform* parentTransform)
{
    // Null means there is no image from this block: the variant belongs to another mech, or the
    // food sprite is not there, as before PerformInit.
    if (tileVariant.ParentMechId != Match3::MechId::AQUARIUM || !_fishFoodSprite)
        return nullptr;
    return CreateTileImage(_fishFoodSprite, parentTransform);
}

} // namespace Norvellan::Game
