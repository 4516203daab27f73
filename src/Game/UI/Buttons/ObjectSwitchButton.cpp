/*
 * Shows one of a list of objects at a time and can play the animator state that belongs to it. The
 * public switches choose an index, wrapped or range-checked, and hand it to ShowObject, which
 * moves the counter; PlayAnimation reads that counter, so it runs after the switch.
 */
#include "Game/UI/Buttons/ObjectSwitchButton.h"

#include "Animation/Animator.h"
#include "Game/UI/Buttons/ButtonClickSound.h"
#include "Scene/GameObject.h"
#include "Ui/Text.h"

#include <stdexcept>

namespace Norvellan::Game {

void ObjectSwitchButton::SetText(const std::string& text)
{
    for (Engine::Text* label : _refs.textLabels)
        if (label)
            label->SetText(text);
}

void ObjectSwitchButton::SetText(const std::vector<std::string>& texts)
{
    // Checked before the first label is written, so a short list changes nothing; surplus texts
    // are ignored.
    if (texts.size() < _refs.textLabels.size())
        throw std::invalid_argument("ObjectSwitchButton: fewer texts than labels");
    for (std::size_t i = 0; i < _refs.textLabels.size(); ++i)
        if (_refs.textLabels[i])
            _refs.textLabels[i]->SetText(texts[i]);
}

void ObjectSwitchButton::ObjectSwitch()
{
    const int count = static_cast<int>(_refs.buttonObjects.size());
    if (count == 0)
        return;
    // With three objects, counter 2 gives (2 + 1) % 3 = 0.
    ShowObject((_objectsCounter + 1) % count);
}

void ObjectSwitchButton::ObjectSwitch(int index)
{
    if (index < 0 || index >= static_cast<int>(_refs.buttonObjects.size()))
        throw std::out_of_range("ObjectSwitchButton: no object " + std::to_string(index));
    ShowObject(index);
}

void ObjectSwitchButton::ObjectSwitchWithAnim()
{
    ObjectSwitch();
    PlayAnimation();
}

void ObjectSwitchButton::ObjectSwitchWithAnim(int index)
{
    ObjectSwitch(index);
    PlayAnimation();
}

void ObjectSwitchButton::PerformOnClick()
{
    BaseButton::PerformOnClick();
    ButtonClickSound::Play(this);
}

void ObjectSwitchButton::ShowObject(int index)
{
    // SetTemplate does not reset the counter, so it may lie past the end of a shorter list. Hiding
    // comes before showing, so choosing the current index again leaves its object active.
    if (_objectsCounter >= 0 && _objectsCounter < static_cast<int>(_refs.buttonObjects.size()))
        if (Engine::GameObject* visible = _refs.buttonObjects[_objectsCounter])
            visible->SetActive(false);
    _objectsCounter = index;
    if (Engine::GameObject* shown = _refs.buttonObjects[index])
        shown->SetActive(true);
}

void ObjectSwitchButton::PlayAnimation()
{
    // Objects past the end of the names list switch without an animation.
    if (_refs.animator && _objectsCounter < static_cast<int>(_refs.animationNames.size()))
        _refs.animator->Play(_refs.animationNames[_objectsCounter]);
}

} // namespace Norvellan::Game
