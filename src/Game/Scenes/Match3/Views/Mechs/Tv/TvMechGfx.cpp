/*
 * Builds the pools and the goal sprite for the TV views, prefills two of the pools by the round's
 * tile count, and hands out instances under the caller's transform. PerformInit must run before
 * Populate and the getters, because the pools are null until then. The set's own pool gets no
 * prefill here.
 */
#include "Game/Scenes/Match3/Views/Mechs/Tv/TvMechGfx.h"

#include "Animation/ParticleSystem.h"
#include "Engines/Match3/Models/Mechs/Tv/Tv.h"
#include "Engines/Match3/Models/Mechs/Tv/TvMech.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>

namespace Norvellan::Game {

void TvMechGfx::PerformInit()
{
    _elementPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Tv_Element"), nullptr);
    _tileWrapperPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Tv_TileWrapper"), nullptr);
    _tileTrailPool = std::make_unique<M3GfxImagePool>(GetPrefabTemplate("Tv_TileTrail"), nullptr);
    _goalSprite = TileElementViews::MainUiSprite("tv.png", GetSprite("tv-body"));
}

void TvMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const int inner = TileElementViews::CountInRound<Match3::TvMech>(levelRound, [](const Match3::TvMech& mech) {
        int count = 0;
        for (const Match3::Tv* tv : mech.Tvs())
            count += tv->InnerTileCount;
        return count;
    });
    // A negative count skips the prefill; zero passes and asks both pools for zero objects.
    if (inner < 0)
        return;
    // Two wrappers a tile, one for the replaced tile and one for the arriving tile. With 3 inner
    // tiles this asks for 6 wrappers and 3 trails; with 8 the caps hold it to 10 and 5.
    _tileWrapperPool->Populate(std::min(WRAPPER_POOL_CAP, 2 * inner));
    _tileTrailPool->Populate(std::min(TRAIL_POOL_CAP, inner));
}

M3GfxAnimation* TvMechGfx::GetTvElement(Engine::Transform* parentTransform)
{
    return _elementPool->GetInstance(parentTransform);
}

M3GfxAnimation* TvMechGfx::GetTileWrapper(Engine::Transform* parentTransform)
{
    return _tileWrapperPool->GetInstance(parentTransform);
}

M3GfxImage* TvMechGfx::GetTileTrail(const Engine::Color& color, Engine::Transform* parentTransform)
{
    M3GfxImage* trail = _tileTrailPool->GetInstance(parentTransform);
    // A trail without a particle system is still returned, only untinted.
    if (auto* particles = trail->Display()->GetGameObject().GetComponentInChildren<Engine::ParticleSystem>(true)) {
        particles->Clear();
        // One colour along the whole trail; the puffs fade as they age.
        particles->Settings().colorMin = color;
        particles->Settings().colorMax = color;
        particles->Play();
    }
    return trail;
}

} // namespace Norvellan::Game
