/*
 * Creates the ice blocks' pools and hands out roots, looks per level, steam and blows from them.
 * PerformInit must come before the getters and Populate, as those use the pools unchecked.
 * Populate then fills two of the pools by the number and levels of the blocks in the round.
 */
#include "Game/Scenes/Match3/Views/Mechs/IceBlock/IceBlockMechGfx.h"

#include "Engines/Match3/Models/Mechs/IceBlock/IceBlockMech.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

#include <algorithm>
#include <string>

namespace Norvellan::Game {

namespace {
// Turns a level into an array index: 1 gives 0, 2 gives 1, and a level of 3 is clamped to 2 and so
// gives 1 as well.
std::size_t IceBlockContentIndex(int level)
{
    return static_cast<std::size_t>(TileElementViews::ClampIndex(level, 1, IceBlockMechGfx::LEVELS, "ice block level") - 1);
}
} // namespace

void IceBlockMechGfx::PerformInit()
{
    _elementRootPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("IceBlock_ElementRoot"), nullptr);
    // Each level has its own prefab, numbered from 1, while its pool sits at level - 1.
    for (int level = 1; level <= LEVELS; ++level)
        _elementContentPools[static_cast<std::size_t>(level - 1)] = std::make_unique<ByAnimatorM3GfxAnimationPool>(
            GetPrefabTemplate("IceBlock_ElementContent" + std::to_string(level)), nullptr);
    _steamFxPool = std::make_unique<M3GfxParticleSystemPool>(GetPrefabTemplate("IceBlock_SteamFx"),
                                                             STEAM_FINALIZATION_DURATION, nullptr);
    _blowFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("IceBlock_BlowFx"),
                                                                   BLOW_FX_DURATION, nullptr);
}

void IceBlockMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const Match3::IceBlockMech* mech = levelRound.FindMech<Match3::IceBlockMech>();
    if (!mech)
        return;
    int a = 0;
    int b = 0;
    for (const Match3::IceBlockElement* element : mech->AllElements())
        ++(element->Level() >= 2 ? b : a);
    // A level 2 block can blow twice, once for each level, hence 2 * b. Three blocks of level 1
    // and four of level 2 make 11, cut to the cap of 8.
    _blowFxPool->Populate(std::min(a + 2 * b, BLOW_FX_POOL_CAP));
    // Level 2 blocks need the level 1 look only after a hit, so at most 5 are added for them; the
    // same round gives 3 + 4 = 7.
    _elementContentPools[0]->Populate(a + std::min(LEVEL2_CONTENT_MARGIN_CAP, b));
}

const ByAnimatorM3GfxAnimationPool& IceBlockMechGfx::ContentPool(int level) const
{
    return *_elementContentPools[IceBlockContentIndex(level)];
}

M3GfxAnimation* IceBlockMechGfx::GetElementRoot(Engine::Transform* parentTransform)
{
    return _elementRootPool->GetInstance(parentTransform);
}

M3GfxAnimation* IceBlockMechGfx::GetElementContent(int level, Engine::Transform* parentTransform)
{
    return _elementContentPools[IceBlockContentIndex(level)]->GetInstance(parentTransform);
}

M3GfxParticleSystem* IceBlockMechGfx::GetSteamFx(Engine::Transform* parentTransform)
{
    return _steamFxPool->GetInstance(parentTransform);
}

M3GfxAnimation* IceBlockMechGfx::GetBlowFx(Engine::Transform* parentTransform)
{
    return _blowFxPool->GetInstance(parentTransform);
}

} // namespace Norvellan::Game
