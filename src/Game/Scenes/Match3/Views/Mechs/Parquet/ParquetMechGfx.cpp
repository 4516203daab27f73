/*
 * Loads the parquet art and hands out its pieces and appear effects. PerformInit must run before
 * the getters and Populate, as it creates the pool and the prefab they use.
 */
#include "Game/Scenes/Match3/Views/Mechs/Parquet/ParquetMechGfx.h"

#include "Engines/Match3/Models/Mechs/Parquet/ParquetMech.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"

namespace Norvellan::Game {

void ParquetMechGfx::PerformInit()
{
    _fxPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Parquet_AppearFx"), nullptr);
    _elementSprites = GetSprites("parquet_", 1, 15, false);
    _elementPrefab = GetPrefabTemplate("Parquet_Element");
}

void ParquetMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    // Only a level with the parquet mech pays for filling the pool ahead of time.
    if (levelRound.View().FindMech<Match3::ParquetMech>())
        _fxPool->Populate(APPEAR_FX_POOL_SIZE);
}

M3GfxAnimation* ParquetMechGfx::GetParquetAppearFx(Engine::Transform* parentTransform)
{
    return _fxPool->GetInstance(parentTransform);
}

Engine::GameObject* ParquetMechGfx::InstantiateParquetElement(Engine::Transform* parentTransform) const
{
    return _elementPrefab(parentTransform);
}

} // namespace Norvellan::Game
