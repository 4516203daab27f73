/*
 * Turns a template's button into an on/off switch and keeps its icon in step with the state.
 * OfTemplate attaches the component once per game object and fills its references from the
 * button's children. SetState stores the flag and lets ShowState pick the sprite; a click takes
 * the same path with the flag inverted. Missing references are skipped, so the state changes even
 * with no icon to show it.
 */
#include "Game/UI/Buttons/IconSwitchButton.h"

#include "Game/UI/Buttons/ButtonClickSound.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Ui/Button.h"
#include "Ui/Image.h"
#include "Ui/Text.h"

#include <utility>

namespace Norvellan::Game {

IconSwitchButton* IconSwitchButton::OfTemplate(Engine::Button* button)
{
    if (!button)
        return nullptr;
    if (auto* toggle = button->GetGameObject().GetComponent<IconSwitchButton>())
        return toggle;
    auto* toggle = button->GetGameObject().AddComponent<IconSwitchButton>();
    toggle->SetButton(button);
    Template refs;
    auto image = [button](const char* name) -> Engine::Image* {
        Engine::Transform* found = button->GetTransform().Find(name);
        return found ? found->GetGameObject().GetComponent<Engine::Image>() : nullptr;
    };
    refs.icon = image("icon");
    Engine::Image* off = image("iconOff");
    // Read before any SetState, because ShowState later overwrites the sprite on this same image.
    refs.iconTrue = refs.icon ? refs.icon->GetSprite() : nullptr;
    refs.iconFalse = off ? off->GetSprite() : nullptr;
    toggle->SetTemplate(std::move(refs));
    return toggle;
}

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
