/*
 * Creates one coconut pool, one burst pool and one picture per level, and picks among them by
 * level. Levels count from 1 and the vectors from 0, so level n sits at index n - 1 throughout.
 * PerformInit fills the vectors that the other methods index, so it has to come first.
 */
#include "Game/Scenes/Match3/Views/Mechs/Coconut/CoconutMechGfx.h"

#include "Engines/Match3/Models/Mechs/Coconut/CoconutMech.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

#include <string>

namespace Norvellan::Game {

void CoconutMechGfx::PerformInit()
{
    // The pools are appended in rising level order, which is what makes the index level - 1 valid
    // in the getters.
    for (int level = 1; level <= LEVELS; ++level)
        _coconutByHpPools.push_back(std::make_unique<ByAnimatorM3GfxAnimationPool>(
            GetPrefabTemplate("Coconut_" + std::to_string(level) + "hp"), nullptr));
    for (int level = 1; level <= LEVELS; ++level)
        _coconutFxPoolByHp.push_back(std::make_unique<ByActivationM3GfxAnimationPool>(
            GetPrefabTemplate("CoconutFx_" + std::to_string(level) + "hp"), FX_DURATION, nullptr));
    _tileSprites = GetSprites("coconut-ico-", 1, LEVELS, false);
}

void CoconutMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const int n = TileElementViews::CountInRound<Match3::CoconutMech>(
        levelRound, [](const Match3::CoconutMech& mech) { return mech.Tiles().size(); });
    // A negative count leaves the pools as they are, whereas zero still prepares the margin.
    if (n < 0)
        return;
    // Every level's pool is sized for all coconuts, since they may all be at the same level at
    // once. With 8 coconuts each pool is filled with 8 + 5 = 13.
    for (auto& pool : _coconutByHpPools)
        pool->Populate(n + POOL_MARGIN);
    for (auto& pool : _coconutFxPoolByHp)
        pool->Populate(n + POOL_MARGIN);
}

M3GfxAnimation* CoconutMechGfx::GetCoconut(int level, Engine::Transform* parentTransform)
{
    // The level is brought into 1 to LEVELS before the subtraction, as at() throws on an index
    // outside the vector.
    level = TileElementViews::ClampIndex(level, 1, LEVELS, "coconut level");
    return _coconutByHpPools.at(static_cast<std::size_t>(level - 1))->GetInstance(parentTransform);
}

M3GfxAnimation* CoconutMechGfx::GetCoconutFx(int level, Engine::Transform* parentTransform)
{
    level = TileElementViews::ClampIndex(level, 1, LEVELS, "coconut level");
    return _coconutFxPoolByHp.at(static_cast<std::size_t>(level - 1))->GetInstance(parentTransform);
}

Engine::GameObject* CoconutMechGfx::TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                               Engine::Transform* parentTransform)
{
    // Null is the answer for a variant that belongs to another mech, and also while no pictures
    // are loaded.
    if (tileVariant.ParentMechId != Match3::MechId::COCONUT || _tileSprites.empty())
        return nullptr;
    // For a coconut the variant's SubId is its level: SubId 2 takes the picture at index 1.
    const int level = TileElementViews::ClampIndex(tileVariant.SubId, 1, LEVELS, "coconut variant");
    return CreateTileImage(_tileSprites[static_cast<std::size_t>(level - 1)], parentTransform);
}

} // namespace Norvellan::Game
