#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechGfx.h"

namespace Norvellan::Game {

M3GfxImage* GoalMechGfx::GetGoalElement(Engine::Transform* parentTransform)
{
    return _goalElementsPool->GetInstance(parentTransform);
}

M3GfxImage* GoalMechGfx::GetShadow(Engine::Transform* parentTransform)
{
    return _shadowsPool->GetInstance(parentTransform);
}

void GoalMechGfx::PerformInit()
{
    _goalElementsPool = std::make_unique<M3GfxImagePool>(GetPrefabTemplate(ELEMENT), nullptr);
    _shadowsPool = std::make_unique<M3GfxImagePool>(GetPrefabTemplate(SHADOW), nullptr);
}

void GoalMechGfx::Populate(const QuillmereLevelRound&)
{
    _goalElementsPool->Populate(POOL_SIZE);
    _shadowsPool->Populate(POOL_SIZE);
}

} // namespace Norvellan::Game
