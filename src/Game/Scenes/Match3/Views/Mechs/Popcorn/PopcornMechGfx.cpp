/*
 * Builds the popcorn's pools from prefab templates once, warms them for the level at hand, and
 * then hands out instances parented to the transform the caller gives. The packs sit in an array
 * with one pool per level, reached through one index helper, while the effects and the smoke have
 * a pool each. PerformInit must run before the getters or Populate, because they dereference the
 * pools without a check.
 */
#include "Game/Scenes/Match3/Views/Mechs/Popcorn/PopcornMechGfx.h"

#include "Engines/Match3/Models/Mechs/Popcorn/PopcornMech.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

#include <algorithm>
#include <string>

namespace Norvellan::Game {

namespace {
// Turns a level into an array index: level 1 gives 0 and level 3 gives 2. A level out of range is
// clamped first, so 5 is treated as 3 and also gives 2, which keeps the array access within
// bounds.
std::size_t PopcornPackIndex(int level)
{
    return static_cast<std::size_t>(TileElementViews::ClampIndex(level, 1, PopcornMechGfx::LEVELS, "popcorn level") -
                                    1);
}

constexpr int PopcornLevel2PackCap = 5;
constexpr int PopcornLevel1PackCap = 10;
constexpr int PopcornTransformFxCap = 8;
constexpr int PopcornBlowFxCap = 5;
constexpr int PopcornSmokeCap = 5;
} // namespace

void PopcornMechGfx::PerformInit()
{
    for (int level = 1; level <= LEVELS; ++level)
        _elementPools[PopcornPackIndex(level)] = std::make_unique<ByAnimatorM3GfxAnimationPool>(
            GetPrefabTemplate("Popcorn_Pack_Hp" + std::to_string(level)), nullptr);
    _elementTransformFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(
        GetPrefabTemplate("Popcorn_TransformFx"), TRANSFORM_FX_DURATION, nullptr);
    _elementBlowFxPool =
        std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Popcorn_BlowFx"), BLOW_FX_DURATION, nullptr);
    _smokePsPool = std::make_unique<M3GfxParticleSystemPool>(GetPrefabTemplate("Popcorn_SmokeFx"),
                                                             SMOKE_FINALIZATION_DURATION, nullptr);
    _packSprite = GetSprite("popcorn-1");
}

// Each warm-up count is the smaller of what the level can use and a cap. With 12 popcorns, 7 of
// them above level 1, that asks for 5 level-2 packs, 10 level-1 packs, 7 transform effects, 5 blow
// effects and 5 smokes.
void PopcornMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const Match3::PopcornMech* mech = levelRound.FindMech<Match3::PopcornMech>();
    if (!mech)
        return;
    const auto& popcorns = mech->Popcorns();
    const int all = static_cast<int>(popcorns.size());
    // Only a popcorn above level 1 can lose a level and survive, so this count bounds the level-2
    // packs and the transform effects.
    const int layered = static_cast<int>(
        std::count_if(popcorns.begin(), popcorns.end(), [](const Match3::Popcorn* p) { return p->Level() > 1; }));
    // Level-3 packs are never taken again once the round has begun.
    _elementPools[PopcornPackIndex(2)]->Populate(std::min(layered, PopcornLevel2PackCap));
    _elementPools[PopcornPackIndex(1)]->Populate(std::min(all, PopcornLevel1PackCap));
    _elementTransformFxPool->Populate(std::min(layered, PopcornTransformFxCap));
    _elementBlowFxPool->Populate(std::min(all, PopcornBlowFxCap));
    _smokePsPool->Populate(std::min(all, PopcornSmokeCap));
}

const ByAnimatorM3GfxAnimationPool& PopcornMechGfx::PackPool(int level) const
{
    return *_elementPools[PopcornPackIndex(level)];
}

M3GfxAnimation* PopcornMechGfx::GetPackElement(int level, Engine::Transform* parentTransform)
{
    return _elementPools[PopcornPackIndex(level)]->GetInstance(parentTransform);
}

M3GfxAnimation* PopcornMechGfx::GetElementTransformFx(Engine::Transform* parentTransform)
{
    return _elementTransformFxPool->GetInstance(parentTransform);
}

M3GfxAnimation* PopcornMechGfx::GetElementBlowFx(Engine::Transform* parentTransform)
{
    return _elementBlowFxPool->GetInstance(parentTransform);
}

M3GfxParticleSystem* PopcornMechGfx::GetSmokePs(Engine::Transform* parentTransform)
{
    return _smokePsPool->GetInstance(parentTransform);
}

} // namespace Norvellan::Game
