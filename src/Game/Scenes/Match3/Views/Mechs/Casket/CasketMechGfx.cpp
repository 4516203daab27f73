/*
 * Builds the pools of casket art and hands out instances by level and ring. Levels 2 and 3 have
 * one pool each, and level 1 has two, chosen by the ring. PerformInit creates the pools and must
 * come before Populate, which fills them ahead from the round's caskets, and before the getters
 * that draw from them.
 */
#include "Game/Scenes/Match3/Views/Mechs/Casket/CasketMechGfx.h"

#include "Engines/Match3/Models/Mechs/Casket/CasketMech.h"
#include "Engines/Match3/Models/Mechs/Casket/CasketTile.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

#include <algorithm>
#include <functional>
#include <string>

namespace Norvellan::Game {

void CasketMechGfx::PerformInit()
{
    _casketPools.resize(LEVELS);
    for (int level = 2; level <= LEVELS; ++level)
        _casketPools[static_cast<std::size_t>(level - 1)] = std::make_unique<ByAnimatorM3GfxAnimationPool>(
            GetPrefabTemplate("Casket_Casket_Hp" + std::to_string(level)), nullptr);
    _emptyLevel1CasketPool
        = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Casket_Casket_Hp1_empty"), nullptr);
    _withRingLevel1CasketPool
        = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Casket_Casket_Hp1_ring"), nullptr);
    _tapeFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Casket_TapeFx"), TAPE_FX_DURATION,
                                                                   nullptr);
    _ringFallback = GetSprite("casket-ring");
}

void CasketMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const auto* mech = levelRound.FindMech<Match3::CasketMech>();
    // A round without caskets leaves the pools unfilled.
    if (!mech)
        return;
    const auto count = [mech](const std::function<bool(const Match3::CasketTile&)>& which) {
        return static_cast<int>(std::count_if(mech->Caskets().begin(), mech->Caskets().end(),
                                              [&which](const Match3::CasketTile* casket) { return which(*casket); }));
    };
    // Those at the level now, and at most a margin of those above that will come down to it.
    const auto prewarm = [&count](ByAnimatorM3GfxAnimationPool& pool,
                                  const std::function<bool(const Match3::CasketTile&)>& kind, int level) {
        const int at = count([&](const Match3::CasketTile& c) { return kind(c) && c.Level == level; });
        const int atOrAbove = count([&](const Match3::CasketTile& c) { return kind(c) && c.Level >= level; });
        // With 3 caskets at level 2 and 4 at level 3, the level 2 pool gets min(3 + 5, 7) = 7.
        // With 10 at level 3 it gets min(8, 13) = 8, so a crowded board does not fill every pool
        // for its full count.
        pool.Populate(std::min(at + POOL_MARGIN, atOrAbove));
    };
    const auto any = [](const Match3::CasketTile&) { return true; };
    for (int level = 2; level <= LEVELS; ++level)
        prewarm(*_casketPools[static_cast<std::size_t>(level - 1)], any, level);
    // The ring is counted at higher levels too: a level 3 casket with a ring adds to the ring
    // pool's upper bound and not to the empty one's.
    prewarm(
        *_emptyLevel1CasketPool, [](const Match3::CasketTile& c) { return !c.HasRing; }, 1);
    prewarm(
        *_withRingLevel1CasketPool, [](const Match3::CasketTile& c) { return c.HasRing; }, 1);
    // Eight caskets at the top level still give 5 tapes, and two give 2.
    _tapeFxPool->Populate(
        std::min(count([](const Match3::CasketTile& c) { return c.Level == LEVELS; }), TAPE_POOL_CAP));
}

// The ring matters only at level 1. The bounds keep level - 1 on a filled slot for levels 2 and 3.
// A const method can return a changeable pool because the pools are held by pointer, so CasketPool
// and GetCasket share this choice.
ByAnimatorM3GfxAnimationPool& CasketMechGfx::PoolOf(int level, bool withRing) const
{
    level = TileElementViews::ClampIndex(level, 1, LEVELS, "casket level");
    if (level == 1)
        return withRing ? *_withRingLevel1CasketPool : *_emptyLevel1CasketPool;
    return *_casketPools.at(static_cast<std::size_t>(level - 1));
}

const ByAnimatorM3GfxAnimationPool& CasketMechGfx::CasketPool(int level, bool withRing) const
{
    return PoolOf(level, withRing);
}

M3GfxAnimation* CasketMechGfx::GetCasket(int level, bool withRing, Engine::Transform* parentTransform)
{
    return PoolOf(level, withRing).GetInstance(parentTransform);
}

M3GfxAnimation* CasketMechGfx::GetTapeFx(Engine::Transform* parentTransform)
{
    return _tapeFxPool->GetInstance(parentTransform);
}

std::shared_ptr<const Engine::Sprite> CasketMechGfx::RingSprite() const
{
    return TileElementViews::MainUiSprite("casket.png", _ringFallback);
}

} // namespace Norvellan::Game
