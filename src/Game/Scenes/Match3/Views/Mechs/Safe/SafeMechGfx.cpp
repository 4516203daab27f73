/*
 * Creates the pools for the parts of a safe and pre-warms some of them from the number of safes in
 * the round. PerformInit has to run first, since Populate and the getters use the pools without
 * checking them. The getters return an instance under the given parent with no reset, so SafeView
 * sets positions and start frames itself.
 */
#include "Game/Scenes/Match3/Views/Mechs/Safe/SafeMechGfx.h"

#include "Engines/Match3/Models/Mechs/Safe/SafeMech.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

#include <algorithm>
#include <cmath>

namespace Norvellan::Game {

int SafeMechGfx::KeyCountToPopulate(int safeCount)
{
    // The share falls as safes are added: 1 safe gives 4 keys, 2 give 6.4 rounded up to 7, 3 give
    // 9.6 rounded up to 10, and 4 give 0.6 * 16 = 9.6, again 10. The small subtraction keeps a
    // product that float error lifts just above a whole number, such as 12 for five safes, from
    // being rounded up to the next. No safes give 0.
    const float share = safeCount <= 1 ? 1.0f : (safeCount <= 3 ? 0.8f : 0.6f);
    return static_cast<int>(std::ceil(share * 4.0f * static_cast<float>(safeCount) - 1e-4f));
}

void SafeMechGfx::PerformInit()
{
    _safeRootPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Safe_SafeRoot"), nullptr);
    _safeContentPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Safe_SafeContent"), nullptr);
    _safeCapPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Safe_SafeCap"), nullptr);
    _safeKeyPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Safe_SafeKey"), nullptr);
    _goldFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Safe_GoldFx"),
                                                                   GOLD_FX_DURATION, nullptr);
    _goalSprite = TileElementViews::MainUiSprite("safe.png", GetSprite("safe-body"));
}

void SafeMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const int safes = TileElementViews::CountInRound<Match3::SafeMech>(
        levelRound, [](const Match3::SafeMech& mech) { return mech.Safes().size(); });
    if (safes < 0)
        return;
    // Contents and gold stop at the cap while keys follow their own formula: five safes pre-warm
    // three contents, three gold effects and twelve keys.
    _safeContentPool->Populate(std::min(safes, CONTENT_POOL_CAP));
    _goldFxPool->Populate(std::min(safes, CONTENT_POOL_CAP));
    _safeKeyPool->Populate(KeyCountToPopulate(safes));
}

M3GfxAnimation* SafeMechGfx::GetSafeRoot(Engine::Transform* parentTransform)
{
    return _safeRootPool->GetInstance(parentTransform);
}

M3GfxAnimation* SafeMechGfx::GetSafeContent(Engine::Transform* parentTransform)
{
    return _safeContentPool->GetInstance(parentTransform);
}

M3GfxAnimation* SafeMechGfx::GetSafeCap(Engine::Transform* parentTransform)
{
    return _safeCapPool->GetInstance(parentTransform);
}

M3GfxAnimation* SafeMechGfx::GetSafeKey(Engine::Transform* parentTransform)
{
    return _safeKeyPool->GetInstance(parentTransform);
}

M3GfxAnimation* SafeMechGfx::GetGoldFx(Engine::Transform* parentTransform)
{
    return _goldFxPool->GetInstance(parentTransform);
}

} // namespace Norvellan::Game
