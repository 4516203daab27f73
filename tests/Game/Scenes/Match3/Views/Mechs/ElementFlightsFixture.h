#pragma once

#include "Animation/Animator.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/BoardFeatures/GoalPanelViewsFixture.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <string>

namespace TestSupport {

// A shipped level of an element on the game's clock, under a board camera
// with the goal panel shown, so that its flights to the panel can land;
// hits come from the debug action.
class ElementFlightsFixture : public GoalPanelViewsFixture {
protected:
    ElementFlightsFixture() : GoalPanelViewsFixture("", 5.04f, -5.04f) {}
    // One strong hit, taken by the engine on the next frame.
    void Hit(int row, int col) { HitAt(row, col); }
    using GoalPanelViewsFixture::StateOf;
    // The state of the animator on the animation's own object.
    static std::string StateOf(const Norvellan::Game::M3GfxAnimation& anim)
    {
        return anim.Display()->GetGameObject().GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo().name;
    }
};

} // namespace TestSupport
