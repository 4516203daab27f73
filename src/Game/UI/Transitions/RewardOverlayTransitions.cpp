/*
 * Reports completion synchronously: OnCompleteHiding, and for ImmediateRewardTransition
 * OnCompleteShowing too, runs before the Hide or Show call returns, by which time the curtain has
 * been told to hide.
 */
#include "Game/UI/Transitions/RewardOverlayTransitions.h"

#include "Game/Scenes/Location/CurtainController.h"

namespace Norvellan::Game {

void ImmediateRewardTransition::Show()
{
    OverlayTransition::Show();
    if (_hidesCurtain)
        if (CurtainController* curtain = CurtainController::Instance())
            curtain->HideCurtain();
    OnCompleteShow();
}

void ImmediateRewardTransition::Hide()
{
    OverlayTransition::Hide();
    OnCompleteHide();
}

void ThreePreciousBoxesTransition::Hide()
{
    OverlayTransition::Hide();
    OnCompleteHide();
}

} // namespace Norvellan::Game
