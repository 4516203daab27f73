/*
 * Creates the pools of the in-level boost animations and hands out instances under a given parent.
 * PerformInit must run before Populate and the getters, which use the pools unchecked. Blows and
 * the glove sweep pass through BoosterFx::Restarted; selection markers come as the pool gives
 * them, for the caller to start.
 */
#include "Game/Scenes/Match3/Views/Mechs/BoostAction/BoostActionMechGfx.h"

#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"

namespace Norvellan::Game {

void BoostActionMechGfx::PerformInit()
{
    // The blow and sweep pools work by activation and need a play time for each effect; the marker
    // pool below is driven by its animator and takes none.
    _hammerPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate(HAMMER), HAMMER_DURATION, nullptr);
    _maulPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate(MAUL), MAUL_DURATION, nullptr);
    _glovePool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate(GLOVE), GLOVE_DURATION, nullptr);
    _gloveFxPool =
        std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate(GLOVE_FX), GLOVE_FX_DURATION, nullptr);
    _extraSelectionPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate(EXTRA_SELECTION), nullptr);
}

void BoostActionMechGfx::Populate(const QuillmereLevelRound&)
{
    // One of each is prepared, as a boost shows a single blow at a time in the usual case.
    _hammerPool->Populate(1);
    _maulPool->Populate(1);
    _glovePool->Populate(1);
    _gloveFxPool->Populate(1);
    _extraSelectionPool->Populate(EXTRA_SELECTION_POPULATE_COUNT);
}

M3GfxAnimation* BoostActionMechGfx::GetHammerAnimation(Engine::Transform* parentTransform)
{
    return BoosterFx::Restarted(_hammerPool->GetInstance(parentTransform));
}

M3GfxAnimation* BoostActionMechGfx::GetMaulAnimation(Engine::Transform* parentTransform)
{
    return BoosterFx::Restarted(_maulPool->GetInstance(parentTransform));
}

M3GfxAnimation* BoostActionMechGfx::GetGloveAnimation(Engine::Transform* parentTransform)
{
    return BoosterFx::Restarted(_glovePool->GetInstance(parentTransform));
}

M3GfxAnimation* BoostActionMechGfx::GetGloveFx(Engine::Transform* parentTransform)
{
    return BoosterFx::Restarted(_gloveFxPool->GetInstance(parentTransform));
}

M3GfxAnimation* BoostActionMechGfx::GetExtraSelection(Engine::Transform* parentTransform)
{
    // Not restarted here: AddExtraSelection places the marker and then starts its loop.
    return _extraSelectionPool->GetInstance(parentTransform);
}

} // namespace Norvellan::Game
