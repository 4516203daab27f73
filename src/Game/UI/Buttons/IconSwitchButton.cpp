#include "Game/UI/Buttons/IconSwitchButton.h"

#include "Game/UI/Buttons/ButtonClickSound.h"
#include "Ui/Image.h"
#include "Ui/Text.h"

namespace Norvellan::Game {

void IconSwitchButton::SetState(bool enabled)
{
    _enabled = enabled;
    ShowState();
}

void IconSwitchButton::SetLabel(const std::string& text)
{
    if (_refs.label)
        _refs.label->SetText(text);
}

void IconSwitchButton::SetNativeSize()
{
    if (_refs.icon)
        _refs.icon->SetNativeSize();
}

void IconSwitchButton::PerformOnClick()
{
    SetState(!_enabled);
    ButtonClickSound::Play(this);
}

void IconSwitchButton::ShowState()
{
    if (_refs.icon)
        _refs.icon->SetSprite(_enabled ? _refs.iconTrue : _refs.iconFalse);
}

} // namespace Norvellan::Game
