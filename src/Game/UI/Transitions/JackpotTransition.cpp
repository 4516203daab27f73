/*
 * Forwards the overlay's show, hide and upgrade to the roulette's clips and reports the hide as
 * complete through the roulette's OnCompleteHiding callback, which is attached only while
 * listeners are registered. The button container just plays its two clips.
 */
#include "Game/UI/Transitions/JackpotTransition.h"

#include "Animation/Animator.h"
#include "Game/UI/Transitions/UiTransition.h"

namespace Norvellan::Game {

void JackpotTransition::SetRouletteTransition(UiTransition* roulette)
{
    // Saved first because RemoveListeners clears the flag. The old roulette must lose its callback
    // while the pointer still names it; the new one then gets it.
    const bool listening = _listening;
    if (listening)
        RemoveListeners();
    _rouletteTransition = roulette;
    if (listening)
        RegisterListeners();
}

void JackpotTransition::Show()
{
    OverlayTransition::Show();
    if (_rouletteTransition)
        _rouletteTransition->Show("on");
    OnCompleteShow();
}

void JackpotTransition::Hide()
{
    OverlayTransition::Hide();
    if (_rouletteTransition)
        _rouletteTransition->Hide("off");
}

void JackpotTransition::Upgrade()
{
    if (_rouletteTransition)
        _rouletteTransition->Show("upgrade");
}

void JackpotTransition::RegisterListeners()
{
    _listening = true;
    // Captures this, so RemoveListeners must clear it before this object goes away.
    if (_rouletteTransition)
        _rouletteTransition->OnCompleteHiding = [this] { OnCompleteHide(); };
}

void JackpotTransition::RemoveListeners()
{
    _listening = false;
    if (_rouletteTransition)
        _rouletteTransition->OnCompleteHiding = nullptr;
}

void JackpotButtonContainerTransition::Show()
{
    if (_animator)
        _animator->Play("Show");
}

void JackpotButtonContainerTransition::Hide()
{
    if (_animator)
        _animator->Play("Hide");
}

} // namespace Norvellan::Game
