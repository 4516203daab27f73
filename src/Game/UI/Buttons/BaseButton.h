#pragma once

#include "Core/Event.h"
#include "Scene/Component.h"

#include <functional>
#include <utility>
#include <vector>

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Norvellan::Game {

// The base of the game's buttons: wraps the toolkit button, runs its own
// click hook, then the click handlers, then the end handlers, each list from
// a snapshot taken when its turn comes. Lock stops the clicks.
class BaseButton : public Engine::Component {
public:
    using Listener = std::function<void(BaseButton*)>;
    using ListenerId = int;

    ~BaseButton() override;

    // Before the component starts: the button (else the object's own) and
    // an optional hit area.
    void SetButton(Engine::Button* button) { _button = button; }
    void SetTouchArea(Engine::Image* touchArea) { _touchArea = touchArea; }
    Engine::Button* Button() const { return _button; }

    ListenerId AddListener(Listener listener);
    void RemoveListener(ListenerId id);
    ListenerId AddListenerEnd(Listener listener);
    void RemoveListenerEnd(ListenerId id);
    void RemoveAllListeners();

    void Lock();
    void Unlock();
    void Show() { AnimateShow(); }
    void ForceShowComplete() { ForceAnimateShowComplete(); }
    void Hide() { AnimateHide(); }

protected:
    BaseButton() = default;

    virtual void AnimateShow() {}
    virtual void ForceAnimateShowComplete() {}
    virtual void AnimateHide() {}
    virtual void PerformOnClick() {}

    void Start() override;
    void OnDestroy() override;

private:
    using Listeners = std::vector<std::pair<ListenerId, Listener>>;

    void OnButtonClick();
    void CallAll(const Listeners& listeners);

    Engine::Button* _button = nullptr;
    Engine::Image* _touchArea = nullptr;
    Listeners _listener;
    Listeners _listenerEnd;
    ListenerId _lastId = 0;
    Engine::EventHandle _clickHandle = 0;
};

} // namespace Norvellan::Game
