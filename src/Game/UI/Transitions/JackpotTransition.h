#pragma once

#include "Core/Event.h"
#include "Game/UI/Transitions/OverlayTransition.h"
#include "Scene/Component.h"

namespace Engine {
class Animator;
}

namespace Norvellan::Game {

class UiTransition;

// The jackpot overlay's roulette: its show counts as done at once, its hide
// when the wheel's hide clip ends. Taps on the dimmer do nothing: the
// overlay ends through its own buttons.
class JackpotTransition final : public OverlayTransition {
public:
    void SetRouletteTransition(UiTransition* roulette);

    void Show() override;
    void Hide() override;
    void RegisterListeners() override;
    void RemoveListeners() override;
    bool NeedClickForHide() override { return false; }
    // The wheel upgrades.
    void Upgrade();

private:
    UiTransition* _rouletteTransition = nullptr;
    bool _listening = false;
};

// One button container of the jackpot overlay, played by the overlay; its
// clips' events reach the handlers below.
class JackpotButtonContainerTransition final : public Engine::Component {
public:
    void SetAnimator(Engine::Animator* animator) { _animator = animator; }

    void Show();
    void Hide();

    // Targets of the clips' events.
    void ShowAnimationFinished() { OnShowAnimationFinished.Raise(); }
    void HalfHideAnimationIsDone() { OnHalfHideAnimation.Raise(); }
    void HideAnimationFinished() { OnHideAnimationFinished.Raise(); }

    Engine::Event<> OnHalfHideAnimation;
    Engine::Event<> OnHideAnimationFinished;
    Engine::Event<> OnShowAnimationFinished;

private:
    Engine::Animator* _animator = nullptr;
};

} // namespace Norvellan::Game
