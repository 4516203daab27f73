/*
 * Passes the clicks of a toolkit button on to handlers held in two lists. Start finds the button
 * and hooks OnButtonClick to it; a click runs the subclass hook first, so the handlers see the
 * state it left. CallAll walks a copy of each list, and both lists draw their ids from one
 * counter.
 */
#include "Game/UI/Buttons/BaseButton.h"

#include "Scene/GameObject.h"
#include "Ui/Button.h"
#include "Ui/Image.h"

namespace Norvellan::Game {

BaseButton::~BaseButton() = default;

void BaseButton::Start()
{
    // A button given through SetButton is kept; the lookup is the fallback. With neither, no click
    // is hooked and Lock and Unlock do nothing.
    if (!_button)
        _button = GetComponent<Engine::Button>();
    if (_touchArea) {
        _touchArea->SetRaycastTarget(true);
        if (_button)
            _button->SetTargetGraphic(_touchArea);
    }
    if (_button)
        _clickHandle = _button->OnClick().Add([this] { OnButtonClick(); });
}

void BaseButton::OnDestroy()
{
    RemoveAllListeners();
}

BaseButton::ListenerId BaseButton::AddListener(Listener listener)
{
    // Ids start at 1 and no id occurs in both lists, so one passed to the wrong remove method
    // matches nothing.
    _listener.emplace_back(++_lastId, std::move(listener));
    return _lastId;
}

void BaseButton::RemoveListener(ListenerId id)
{
    std::erase_if(_listener, [id](const auto& entry) { return entry.first == id; });
}

BaseButton::ListenerId BaseButton::AddListenerEnd(Listener listener)
{
    _listenerEnd.emplace_back(++_lastId, std::move(listener));
    return _lastId;
}

void BaseButton::RemoveListenerEnd(ListenerId id)
{
    std::erase_if(_listenerEnd, [id](const auto& entry) { return entry.first == id; });
}

void BaseButton::RemoveAllListeners()
{
    _listener.clear();
    _listenerEnd.clear();
}

void BaseButton::Lock()
{
    if (_button)
        _button->SetInteractable(false);
}

void BaseButton::Unlock()
{
    if (_button)
        _button->SetInteractable(true);
}

void BaseButton::OnButtonClick()
{
    PerformOnClick();
    // Each list is read when its turn comes: a handler removed meanwhile
    // still runs in this click.
    CallAll(Listeners(_listener));
    CallAll(Listeners(_listenerEnd));
}

void BaseButton::CallAll(const Listeners& listeners)
{
    const auto life = LifeToken();
    for (const auto& [id, listener] : listeners) {
        if (listener)
            listener(this);
        if (const auto alive = life.lock(); !alive || alive->destroyed)
            return;
    }
}

} // namespace Norvellan::Game
