/*
 * Writes one text to both the normal and the disabled label, skipping a missing one, and plays the
 * click sound after the base click handling.
 */
#include "Game/UI/Buttons/SimpleTextButton.h"

#include "Game/UI/Buttons/ButtonClickSound.h"
#include "Ui/Text.h"

namespace Norvellan::Game {

void SimpleTextButton::SetText(const std::string& text)
{
    if (_refs.textLabel)
        _refs.textLabel->SetText(text);
    if (_refs.textDisableLabel)
        _refs.textDisableLabel->SetText(text);
}

void SimpleTextButton::PerformOnClick()
{
    BaseButton::PerformOnClick();
    ButtonClickSound::Play(this);
}

} // namespace Norvellan::Game
