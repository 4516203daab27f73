/*
 * Runs the base's click handling first and then plays the click sound.
 */
#include "Game/UI/Buttons/DummyButton.h"

#include "Game/UI/Buttons/ButtonClickSound.h"

namespace Norvellan::Game {

void DummyButton::PerformOnClick()
{
    BaseButton::PerformOnClick();
    ButtonClickSound::Play(this);
}

} // namespace Norvellan::Game
