/*
 * Supplies the pooled parts that a cup's view stacks, plus unpooled still pictures and the goal
 * sprite. PerformInit has to run first, since it creates the pools that Populate and the getters
 * use without a check. Populate then fills them according to the cups of the round, and the
 * getters hand out instances under the parent they are given.
 */
#include "Game/Scenes/Match3/Views/Mechs/Coffee/CoffeeMechGfx.h"

#include "Engines/Match3/Models/Mechs/Coffee/CoffeeMech.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

#include <algorithm>
#include <string>

namespace Norvellan::Game {

void CoffeeMechGfx::PerformInit()
{
    const auto animatorPool = [this](const char* name) {
        return std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate(name), nullptr);
    };
    _rootElementPool = animatorPool("Coffee_ElementRoot");
    _cupPool = animatorPool("Coffee_Cup");
    _coffeePool = animatorPool("Coffee_Coffee");
    _sleevePool = animatorPool("Coffee_Sleeve");
    _coverPool = animatorPool("Coffee_Cover");
    _steamPsPool = std::make_unique<M3GfxParticleSystemPool>(GetPrefabTemplate("Coffee_SteamFx"), STEAM_FINALIZATION,
                                                             nullptr);
    // Emptied first so that a repeated init does not append a second set, which would break the
    // rule that level n sits at index n - 1.
    _staticElementPrefabs.clear();
    for (int level = 1; level <= LEVELS; ++level)
        _staticElementPrefabs.push_back(GetPrefabTemplate("Coffee_StaticElement_" + std::to_string(level)));
    _goalFallback = GetSprite("coffee-cover");
}

// Sizes each pool by the cups that show its part at their current level. Cups at levels 3, 3, 2
// and 1 give 4 + 5 = 9 roots and cups, 2 + 5 = 7 coffees and steams, and 1 + 5 = 6 sleeves. Lids
// get the margin alone, as no cup is loaded with one.
void CoffeeMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const auto* mech = levelRound.FindMech<Match3::CoffeeMech>();
    if (!mech)
        return;
    const auto below = [mech](int level) {
        return static_cast<int>(std::count_if(mech->Tiles().begin(), mech->Tiles().end(),
                                              [level](const Match3::CoffeeCupTile* cup) { return cup->level < level; }));
    };
    const int cups = static_cast<int>(mech->Tiles().size());
    _rootElementPool->Populate(cups + POOL_MARGIN);
    _cupPool->Populate(cups + POOL_MARGIN);
    _coffeePool->Populate(below(3) + POOL_MARGIN);
    _sleevePool->Populate(below(2) + POOL_MARGIN);
    _coverPool->Populate(POOL_MARGIN);
    _steamPsPool->Populate(below(3) + POOL_MARGIN);
}

M3GfxAnimation* CoffeeMechGfx::GetElementRoot(Engine::Transform* parentTransform)
{
    return _rootElementPool->GetInstance(parentTransform);
}

// The cup's view passes GetCup, GetCoffee and GetSleeve as member pointers of one type, so their
// signatures have to stay alike.
M3GfxAnimation* CoffeeMechGfx::GetCup(Engine::Transform* parentTransform)
{
    return _cupPool->GetInstance(parentTransform);
}

M3GfxAnimation* CoffeeMechGfx::GetCoffee(Engine::Transform* parentTransform)
{
    return _coffeePool->GetInstance(parentTransform);
}

M3GfxAnimation* CoffeeMechGfx::GetSleeve(Engine::Transform* parentTransform)
{
    return _sleevePool->GetInstance(parentTransform);
}

M3GfxAnimation* CoffeeMechGfx::GetCover(Engine::Transform* parentTransform)
{
    return _coverPool->GetInstance(parentTransform);
}

M3GfxParticleSystem* CoffeeMechGfx::GetSteamPs(Engine::Transform* parentTransform)
{
    return _steamPsPool->GetInstance(parentTransform);
}

// Gives null for a variant of another mech, and also before PerformInit has filled the list. Level
// 1 reads index 0 and level 3 reads index 2.
Engine::GameObject* CoffeeMechGfx::TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                             Engine::Transform* parentTransform)
{
    if (tileVariant.ParentMechId != Match3::MechId::COFFEE || _staticElementPrefabs.empty())
        return nullptr;
    const int level = TileElementViews::ClampIndex(tileVariant.SubId, 1, LEVELS, "coffee variant");
    return _staticElementPrefabs[static_cast<std::size_t>(level - 1)](parentTransform);
}

std::shared_ptr<const Engine::Sprite> CoffeeMechGfx::GoalSprite() const
{
    return TileElementViews::MainUiSprite("coffee.png", _goalFallback);
}

} // namespace Norvellan::Game
