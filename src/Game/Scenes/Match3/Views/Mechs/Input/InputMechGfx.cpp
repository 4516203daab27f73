/*
 * Keeps the pool of selection markers: PerformInit builds it from the prefab, Populate asks it for
 * one, and GetCellSelection lends from it, so init has to come first because neither of the others
 * checks for a missing pool.
 */
#include "Game/Scenes/Match3/Views/Mechs/Input/InputMechGfx.h"

#include "Assets/Assets.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"

namespace Norvellan::Game {

M3GfxAnimation* InputMechGfx::GetCellSelection(Engine::Transform* parentTransform)
{
    return _cellSelectionPool->GetInstance(parentTransform);
}

void InputMechGfx::PerformInit()
{
    Engine::Assets& assets = Gfx().Assets();
    const Engine::Prefab& prefab = GetPrefab(CELL_SELECTION);
    _cellSelectionPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(
        [&assets, &prefab](Engine::Transform* parent) { return assets.Instantiate(prefab, parent); }, nullptr);
}

void InputMechGfx::Populate(const QuillmereLevelRound&)
{
    _cellSelectionPool->Populate(1);
}

} // namespace Norvellan::Game
