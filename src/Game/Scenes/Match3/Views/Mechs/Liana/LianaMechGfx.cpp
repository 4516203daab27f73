/*
 * Keeps the pools from which liana flowers, leaves, vines and effects are drawn, with separate
 * pools for the blue and the pink set. PerformInit creates every pool and has to run before
 * Populate, which warms some of them by the number of full-level flowers in the round, and before
 * the getters, which use the pools without a null check. Flower pools are keyed by level, and
 * lookups pass through ShownLevel so that the key exists. LianaFlowerView takes its parts from
 * here and releases them itself.
 */
#include "Game/Scenes/Match3/Views/Mechs/Liana/LianaMechGfx.h"

#include "Engines/Match3/Models/Mechs/Liana/Liana.h"
#include "Engines/Match3/Models/Mechs/Liana/LianaMech.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

#include <algorithm>
#include <string>

namespace Norvellan::Game {

namespace {
// Pre-warmed flowers of each level for n flowers at level 3.
int LianaGfxFlowerWarmCount(int level, int topLevelFlowers)
{
    switch (level) {
    case 3: return std::min(topLevelFlowers, 15);
    case 2: return std::min(topLevelFlowers, 10);
    case 1: return std::min(topLevelFlowers, 5);
    default: return 0;
    }
}
} // namespace

// Keeps a level inside the keys filled by PerformInit, so the at() calls below do not throw; a
// level of 5 uses the pools of level 3.
int LianaMechGfx::ShownLevel(int level)
{
    return TileElementViews::ClampIndex(level, 0, MAX_LEVEL, "liana flower level");
}

LianaMechGfx::StatePool LianaMechGfx::MakeStatePool(const std::string& name) const
{
    return std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate(name), nullptr);
}

LianaMechGfx::ActivationPool LianaMechGfx::MakeActivationPool(const std::string& name) const
{
    // Effects have a fixed length of FX_DURATION, unlike the state pools above, whose animations
    // are driven by named clips.
    return std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate(name), FX_DURATION, nullptr);
}

void LianaMechGfx::PerformInit()
{
    _blueRootObjectPool = MakeStatePool("Liana_Blue_RootObject");
    _pinkRootObjectPool = MakeStatePool("Liana_Pink_RootObject");
    // Level 0 gets pools as well, since ShownLevel can return it.
    for (int level = 0; level <= MAX_LEVEL; ++level) {
        const std::string hp = std::to_string(level);
        // Level 1 shows the little flower of level 0.
        const std::string littleHp = level == 1 ? "0" : hp;
        // The prefab names are put together from colour, size and level, so they must match the
        // art exactly: level 2 asks for "Liana_Pink_Big_2".
        _bigPinkFlowerPoolByHp[level] = MakeStatePool("Liana_Pink_Big_" + hp);
        _bigBlueFlowerPoolByHp[level] = MakeStatePool("Liana_Blue_Big_" + hp);
        // Levels 0 and 1 share a little flower prefab but still have a pool each, so their
        // instances are counted and reused apart.
        _littlePinkFlowerPoolByHp[level] = MakeStatePool("Liana_Pink_Little_" + littleHp);
        _littleBlueFlowerPoolByHp[level] = MakeStatePool("Liana_Blue_Little_" + littleHp);
    }
    _blueLeafPool = MakeStatePool("Liana_Blue_Leaf");
    _pinkLeafPool = MakeStatePool("Liana_Pink_Leaf");
    _blueLeavesFxPool = MakeActivationPool("Liana_Blue_LeavesFx");
    _pinkLeavesFxPool = MakeActivationPool("Liana_Pink_LeavesFx");
    _blueFlowersFxPool = MakeActivationPool("Liana_Blue_FlowersFx");
    _pinkFlowersFxPool = MakeActivationPool("Liana_Pink_FlowersFx");
    _blueOffFxPool = MakeActivationPool("Liana_Blue_EndFx");
    _pinkOffFxPool = MakeActivationPool("Liana_Pink_EndFx");
    _vinePool = MakeStatePool("Liana_Vine");
    _goalSprite = TileElementViews::MainUiSprite("liana.png", GetSprite("liana-icon"));
}

void LianaMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    // Only flowers at level 3 are counted; flowers that start lower do not raise the numbers.
    const int n = TileElementViews::CountInRound<Match3::LianaMech>(levelRound, [](const Match3::LianaMech& mech) {
        int count = 0;
        for (const Match3::Liana* liana : mech.Lianas())
            for (const auto& flower : liana->Flowers())
                count += flower->Level() == MAX_LEVEL ? 1 : 0;
        return count;
    });
    // A negative count ends the warming here, while zero goes on with the steps below.
    if (n < 0)
        return;
    for (int level = 1; level <= MAX_LEVEL; ++level) {
        const int count = LianaGfxFlowerWarmCount(level, n);
        // The count does not tell the colours apart, so both sets are warmed for all n flowers.
        // With n = 12, each of the four maps receives 12 + 10 + 5 = 27 instances.
        for (auto* pools : {&_bigPinkFlowerPoolByHp, &_bigBlueFlowerPoolByHp, &_littlePinkFlowerPoolByHp,
                            &_littleBlueFlowerPoolByHp})
            (*pools)[level]->Populate(count);
    }
    // With n = 7 the blue set gets 7 leaf effects, 5 petal effects and 7 end effects.
    _blueLeavesFxPool->Populate(std::min(n, 10));
    _blueFlowersFxPool->Populate(std::min(n, 5));
    _blueOffFxPool->Populate(std::min(n, 10));
    _pinkLeavesFxPool->Populate(10);
    _pinkFlowersFxPool->Populate(5);
    _pinkOffFxPool->Populate(std::min(n, 10));
}

M3GfxAnimation* LianaMechGfx::GetFlowerRootObject(int variation, Engine::Transform* parent)
{
    // The choice yields a reference to one of the two members, so the unique_ptr is neither copied
    // nor moved.
    return (IsBlue(variation) ? _blueRootObjectPool : _pinkRootObjectPool)->GetInstance(parent);
}

M3GfxAnimation* LianaMechGfx::GetBigFlower(int hpCount, int variation, Engine::Transform* parent)
{
    // The variation picks the map and the clamped level picks the pool in it.
    return (IsBlue(variation) ? _bigBlueFlowerPoolByHp : _bigPinkFlowerPoolByHp)
        .at(ShownLevel(hpCount))
        ->GetInstance(parent);
}

M3GfxAnimation* LianaMechGfx::GetLittleFlower(int hpCount, int variation, Engine::Transform* parent)
{
    return (IsBlue(variation) ? _littleBlueFlowerPoolByHp : _littlePinkFlowerPoolByHp)
        .at(ShownLevel(hpCount))
        ->GetInstance(parent);
}

M3GfxAnimation* LianaMechGfx::GetLeaf(int variation, Engine::Transform* parent)
{
    return (IsBlue(variation) ? _blueLeafPool : _pinkLeafPool)->GetInstance(parent);
}

M3GfxAnimation* LianaMechGfx::GetLeavesFx(int variation, Engine::Transform* parent)
{
    return (IsBlue(variation) ? _blueLeavesFxPool : _pinkLeavesFxPool)->GetInstance(parent);
}

M3GfxAnimation* LianaMechGfx::GetFlowersFx(int variation, Engine::Transform* parent)
{
    return (IsBlue(variation) ? _blueFlowersFxPool : _pinkFlowersFxPool)->GetInstance(parent);
}

M3GfxAnimation* LianaMechGfx::GetEndFx(int variation, Engine::Transform* parent)
{
    return (IsBlue(variation) ? _blueOffFxPool : _pinkOffFxPool)->GetInstance(parent);
}

M3GfxAnimation* LianaMechGfx::GetVine(Engine::Transform* parent)
{
    // Vines have one pool for both colours, so no variation is asked for.
    return _vinePool->GetInstance(parent);
}

const ByAnimatorM3GfxAnimationPool& LianaMechGfx::BigFlowerPool(int hpCount, int variation) const
{
    // The lookup uses at() because a const map has no index operator. The returned reference is
    // valid only while this object keeps the pool.
    return *(IsBlue(variation) ? _bigBlueFlowerPoolByHp : _bigPinkFlowerPoolByHp).at(ShownLevel(hpCount));
}

const ByAnimatorM3GfxAnimationPool& LianaMechGfx::LittleFlowerPool(int hpCount, int variation) const
{
    return *(IsBlue(variation) ? _littleBlueFlowerPoolByHp : _littlePinkFlowerPoolByHp).at(ShownLevel(hpCount));
}

const ByActivationM3GfxAnimationPool& LianaMechGfx::LeavesFxPool(int variation) const
{
    // The effect pools do not depend on a level, so the variation alone selects one; it must have
    // been created by PerformInit, as the pointer is dereferenced directly.
    return *(IsBlue(variation) ? _blueLeavesFxPool : _pinkLeavesFxPool);
}

const ByActivationM3GfxAnimationPool& LianaMechGfx::FlowersFxPool(int variation) const
{
    return *(IsBlue(variation) ? _blueFlowersFxPool : _pinkFlowersFxPool);
}

const ByActivationM3GfxAnimationPool& LianaMechGfx::EndFxPool(int variation) const
{
    return *(IsBlue(variation) ? _blueOffFxPool : _pinkOffFxPool);
}

} // namespace Norvellan::Game
