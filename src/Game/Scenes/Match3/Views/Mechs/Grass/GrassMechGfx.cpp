/*
 * Builds the grass pools and sprite lists once in PerformInit, fills the effect pools for rounds
 * that have grass, and then hands out pieces and effects from them. PerformInit has to run first,
 * since the other methods use the pools without a null check.
 */
#include "Game/Scenes/Match3/Views/Mechs/Grass/GrassMechGfx.h"

#include "Engines/Match3/Models/Mechs/Grass/GrassMech.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Mechs/Carpet/CornerCarpet.h"
#include "Render/SpriteRenderer.h"

#include <stdexcept>
#include <string>

namespace Norvellan::Game {

void GrassMechGfx::PerformInit()
{
    _elementPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Grass_Element"), nullptr);
    // GetElement finds a sprite by position, so both lists must stay in node code order, starting
    // with code 1.
    _elementLevel1Sprites = GetSprites("grass-lvl1-", 1, 15, false);
    _elementLevel2Sprites = GetSprites("grass-lvl2-", 1, 15, false);
    _fxLevel1Pool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Grass_FxLvl1"), 1.0f, nullptr);
    _fxLevel2Pool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Grass_FxLvl2"), 1.0f, nullptr);
    _spawnFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Grass_SpawnFx"), 0.8f, nullptr);
}

void GrassMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    // Rounds without grass skip the cost of filling the pools.
    if (!levelRound.View().FindMech<Match3::GrassMech>())
        return;
    _fxLevel1Pool->Populate(FX_POOL_SIZE);
    _fxLevel2Pool->Populate(FX_POOL_SIZE);
    _spawnFxPool->Populate(SPAWN_FX_POOL_SIZE);
}

M3GfxAnimation* GrassMechGfx::GetElement(int level, int nodeCode, Engine::Transform* parentTransform)
{
    // Checked before the pool is touched, so a bad code takes no piece out of it.
    if (nodeCode < 1 || nodeCode > 15)
        throw std::out_of_range("no grass piece for node code " + std::to_string(nodeCode));
    M3GfxAnimation* piece = _elementPool->GetInstance(parentTransform);
    if (Engine::SpriteRenderer* renderer = CornerCarpet::PieceRenderer(*piece)) {
        // One pool serves both levels, so picture and sorting order are set on every request. Code
        // 15 at level 2 reads index 14 of the second list.
        renderer->SetSprite(LevelSprites(level == 1 ? 1 : 2).at(static_cast<std::size_t>(nodeCode - 1)));
        renderer->SetSortingOrder(level == 1 ? LEVEL1_SORTING_ORDER : LEVEL2_SORTING_ORDER);
    }
    return piece;
}

M3GfxAnimation* GrassMechGfx::GetFx(int level, Engine::Transform* parentTransform)
{
    // Any level other than 1 gets the level-2 effect, matching GetElement.
    return (level == 1 ? _fxLevel1Pool : _fxLevel2Pool)->GetInstance(parentTransform);
}

M3GfxAnimation* GrassMechGfx::GetSpawnFx(Engine::Transform* parentTransform)
{
    return _spawnFxPool->GetInstance(parentTransform);
}

} // namespace Norvellan::Game
