/*
 * Shared fade helpers for element animations. The caller passes its own tween field by reference,
 * so each call ends the fade held there before it changes the graphic.
 */
#include "Game/UI/UIElementAnimations/BaseUIElementAnimation.h"

#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Ui/Graphic.h"

namespace Norvellan::Game {

void BaseUIElementAnimation::FadeGraphic(Engine::TweenPtr& tween, Engine::Graphic* graphic, const std::string& tag,
                                         float alpha, float duration, float delay)
{
    // Stopped before the null check, so an old fade ends even when there is no graphic to start a
    // new one on.
    StopTween(tween);
    if (!graphic)
        return;
    auto fade = Core::DebugTweenShortcutExtensions::DOFadeDbg(graphic, tag, alpha, duration);
    fade->SetId(tag);
    fade->SetDelay(delay);
    tween = fade;
}

void BaseUIElementAnimation::ClearGraphic(Engine::TweenPtr& tween, Engine::Graphic* graphic)
{
    // A fade still running would bring the element back from its start pose.
    StopTween(tween);
    if (!graphic)
        return;
    Engine::Color color = graphic->GetColor();
    color.a = 0.0f;
    graphic->SetColor(color);
}

} // namespace Norvellan::Game
