/*
 * Builds the film reels' art once, sizes its pools for a round and hands out reels and tile
 * pictures by level. PerformInit fills one animation pool and one sprite per level, which the
 * other methods then read. Levels count from 1 and the lists from 0, so each lookup takes the
 * level minus one.
 */
#include "Game/Scenes/Match3/Views/Mechs/FilmReel/FilmReelMechGfx.h"

#include "Engines/Match3/Models/Mechs/FilmReel/FilmReelMech.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Scene/Transform.h"

#include <string>

namespace Norvellan::Game {

void FilmReelMechGfx::PerformInit()
{
    for (int level = 1; level <= LEVELS; ++level)
        _reelPools.push_back(std::make_unique<ByAnimatorM3GfxAnimationPool>(
            GetPrefabTemplate("FilmReel_Reel_Hp" + std::to_string(level)), nullptr));
    _tileSprites = GetSprites("filmReel-", 1, LEVELS, false);
    _goalSprite = _tileSprites.front();
}

void FilmReelMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const int n = TileElementViews::CountInRound<Match3::FilmReelMech>(
        levelRound, [](const Match3::FilmReelMech& mech) { return mech.Tiles().size(); });
    // Leaves before the margin is added: a count of -1 plus 5 would otherwise fill each pool with
    // 4 reels.
    if (n < 0)
        return;
    // Each level's pool gets the full count, since a reel hit from level 3 down to 1 draws from
    // all three in turn.
    for (auto& pool : _reelPools)
        pool->Populate(n + POOL_MARGIN);
}

M3GfxAnimation* FilmReelMechGfx::GetReel(int level, Engine::Transform* parentTransform)
{
    level = TileElementViews::ClampIndex(level, 1, LEVELS, "film reel level");
    M3GfxAnimation* reel = _reelPools.at(static_cast<std::size_t>(level - 1))->GetInstance(parentTransform);
    // Set at each take, so a scale left from an earlier use does not carry over.
    reel->Display()->SetLocalScale(REEL_SCALE);
    return reel;
}

Engine::GameObject* FilmReelMechGfx::TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                                Engine::Transform* parentTransform)
{
    // Null for another mech's tile, and for a reel while no sprites are loaded.
    if (tileVariant.ParentMechId != Match3::MechId::FILM_REEL || _tileSprites.empty())
        return nullptr;
    const int level = TileElementViews::ClampIndex(tileVariant.SubId, 1, LEVELS, "film reel variant");
    return CreateTileImage(_tileSprites[static_cast<std::size_t>(level - 1)], parentTransform);
}

} // namespace Norvellan::Game
