/*
 * Builds the pools behind a grass sack's animations and hands out instances from them. PerformInit
 * creates the pools from named prefab templates, Populate sizes the body and effect pools by the
 * round's sack count up to a cap, and the getters take an instance under the given parent.
 * Populate and the getters dereference the pools unchecked, so PerformInit has to run first.
 */
#include "Game/Scenes/Match3/Views/Mechs/GrassSack/GrassSackMechGfx.h"

#include "Engines/Match3/Models/Mechs/GrassSack/GrassSackMech.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"

#include <algorithm>
#include <string>

namespace Norvellan::Game {

namespace {
// These cap what is made ahead in each pool: 20 sacks give 8 bodies per level and 4 of each
// effect, while 3 sacks give 3 of each.
constexpr int GrassSackBodyPoolCap = 8;
constexpr int GrassSackFxPoolCap = 4;
} // namespace

void GrassSackMechGfx::PerformInit()
{
    const auto animatorPool = [this](const std::string& name) {
        return std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate(name), nullptr);
    };
    _sackRootPool = animatorPool("GrassSack_SackRoot");
    // Levels count from 1 and slots from 0, so the level-3 body sits in slot 2.
    for (int level = 1; level <= LEVELS; ++level)
        _sackLvlPools[static_cast<std::size_t>(level - 1)] = animatorPool("GrassSack_SackLvl" + std::to_string(level));
    // Level 1 has no burst of its own, so slot 0 holds the one for level 2 and slot 1 the one for
    // level 3.
    for (int level = 2; level <= LEVELS; ++level)
        _sackLvlFxPools[static_cast<std::size_t>(level - 2)] =
            animatorPool("GrassSack_SackLvl" + std::to_string(level) + "Fx");
    _sackTapFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("GrassSack_SackTapFx"),
                                                                      TAP_FX_DURATION, nullptr);
    // One index picks both the template and its duration, so index 2 pairs "GrassSack_SackBlowFx2"
    // with 0.5.
    for (std::size_t i = 0; i < _sackBlowFxPools.size(); ++i)
        _sackBlowFxPools[i] = std::make_unique<ByActivationM3GfxAnimationPool>(
            GetPrefabTemplate("GrassSack_SackBlowFx" + std::to_string(i)), BLOW_FX_DURATIONS[i], nullptr);
    _panelSprite = GetSprite("grassSack-3");
}

void GrassSackMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const Match3::GrassSackMech* mech = levelRound.FindMech<Match3::GrassSackMech>();
    if (!mech)
        return;
    const int sacks = static_cast<int>(mech->Sacks().size());
    for (auto& pool : _sackLvlPools)
        pool->Populate(std::min(sacks, GrassSackBodyPoolCap));
    const int effects = std::min(sacks, GrassSackFxPoolCap);
    for (auto& pool : _sackLvlFxPools)
        pool->Populate(effects);
    _sackTapFxPool->Populate(effects);
    for (auto& pool : _sackBlowFxPools)
        pool->Populate(effects);
}

M3GfxAnimation* GrassSackMechGfx::GetSackRoot(Engine::Transform* parent)
{
    return _sackRootPool->GetInstance(parent);
}

M3GfxAnimation* GrassSackMechGfx::GetSackBody(int level, Engine::Transform* parent)
{
    return level >= 1 && level <= LEVELS ? _sackLvlPools[static_cast<std::size_t>(level - 1)]->GetInstance(parent)
                                         : nullptr;
}

M3GfxAnimation* GrassSackMechGfx::GetSackBodyFx(int level, Engine::Transform* parent)
{
    return level >= 2 && level <= LEVELS ? _sackLvlFxPools[static_cast<std::size_t>(level - 2)]->GetInstance(parent)
                                         : nullptr;
}

M3GfxAnimation* GrassSackMechGfx::GetSackTapFx(Engine::Transform* parent)
{
    return _sackTapFxPool->GetInstance(parent);
}

M3GfxAnimation* GrassSackMechGfx::GetSackBlowFx(int index, Engine::Transform* parent)
{
    // Unlike the level getters, which return null out of range, this throws std::out_of_range. A
    // negative index becomes a huge std::size_t and throws as well.
    return _sackBlowFxPools.at(static_cast<std::size_t>(index))->GetInstance(parent);
}

} // namespace Norvellan::Game
