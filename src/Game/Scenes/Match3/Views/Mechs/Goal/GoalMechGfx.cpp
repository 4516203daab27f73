/*
 * Pools the interface images for flying goal copies and their shadows, and makes every image
 * handed out ignore presses. PerformInit creates the pools that Populate and the getters rely on.
 */
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechGfx.h"


#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Ui/Image.h"

#include <vector>

namespace Norvellan::Game {

namespace {

// Copies fly over the board: a press under one is the board's, not theirs.
M3GfxImage* PassingPresses(M3GfxImage* copy)
{
    if (!copy)
        return copy;
    // Walks the whole tree below the copy with its own stack, since an image on a child at any
    // depth could catch the press as well.
    std::vector<Engine::Transform*> open{copy->Display()};
    while (!open.empty()) {
        Engine::Transform* node = open.back();
        open.pop_back();
        if (auto* image = node->GetGameObject().GetComponent<Engine::Image>())
            image->SetRaycastTarget(false);
        for (int i = 0; i < node->ChildCount(); ++i)
            open.push_back(node->GetChild(i));
    }
    return copy;
}

} // namespace

M3GfxImage* GoalMechGfx::GetGoalElement(Engine::Transform* parentTransform)
{
    // Done each time a copy is taken, so it holds for prepared copies and for ones the pool adds
    // later.
    return PassingPresses(_goalElementsPool->GetInstance(parentTransform));
}

M3GfxImage* GoalMechGfx::GetShadow(Engine::Transform* parentTransform)
{
    return PassingPresses(_shadowsPool->GetInstance(parentTransform));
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
