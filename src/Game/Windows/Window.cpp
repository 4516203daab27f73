/*
 * Gives game windows their shared behaviour on top of BaseWindow: show and hide transitions, a
 * close button, click subscriptions and cached locale texts. PrepareContent attaches the close
 * button, and OnDestroy detaches all listeners. AnimateShow and AnimateHide both go through
 * PlayContentTransition, which reports completion even without a transition. Derived windows use
 * ListenClick, RunOnClosed and ActAndClose for their own buttons and callbacks.
 */
#include "Game/Windows/Window.h"

#include "CommonCore/Debugging/Debug.h"
#include "Game/Library/Catalogues/LocaleLibrary.h"
#include "Game/UI/Transitions/UiTransition.h"
#include "Game/Windows/WindowDummy.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"
#include "Ui/Button.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace Norvellan::Game {

Window::~Window() = default;

WindowDummy* Window::Dummy()
{
    // Only a found dummy is cached; while there is none, each call searches the children again.
    if (!_windowDummy)
        _windowDummy = GetGameObject().GetComponentInChildren<WindowDummy>(true);
    return _windowDummy;
}

void Window::SetCloseButton(Engine::Button* closeButton)
{
    WindowDummy* dummy = Dummy();
    if (!dummy)
        dummy = _windowDummy = GetGameObject().AddComponent<WindowDummy>();
    dummy->closeButton = closeButton;
    // If no button has been bound yet, nothing is attached here; PrepareContent does that later.
    if (_boundCloseButton.Raw()) {
        DetachListeners();
        AttachListeners();
    }
}

const Game::Locale::WindowsLocale* Window::Locale()
{
    // A missing library or locale is not remembered, so a later call tries again. Once copied, the
    // texts stay the same for this window's lifetime.
    if (!_windowLocale) {
        const LocaleLibrary* library = LocaleLibrary::Instance();
        if (!library || !library->Locale())
            return nullptr;
        // A copy: the library's record goes with the next reload.
        _windowLocale = library->Locale()->windows;
    }
    return &*_windowLocale;
}

void Window::PrepareContent()
{
    AttachListeners();
    BaseWindow::PrepareContent();
}

void Window::PrepareForAnimation()
{
    // The first frame of the show at once, so a closed window never flashes
    // its full pose before its show starts; one already showing keeps its pose.
    if (_contentTransition && IsClosingOrClosed())
        _contentTransition->Prepare(SHOW_STATE);
}

void Window::LogNoTransition() const
{
    Core::Debug::LogError("Window '" + Name() + "' has no content transition attached");
}

void Window::AnimateShow(Done onDone)
{
    if (_contentTransition) {
        GetTransform().SetLocalPosition(_endPosition);
        GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    PlayContentTransition(true, std::move(onDone));
}

void Window::AnimateHide(Done onDone)
{
    PlayContentTransition(false, std::move(onDone));
}

void Window::PlayContentTransition(bool show, Done onDone)
{
    // The member pointer lets one body serve both directions. In either case onDone runs first and
    // the hook second.
    void (Window::*const hook)() = show ? &Window::OnCompleteShowing : &Window::OnCompleteHiding;
    if (!_contentTransition) {
        LogNoTransition();
        // Done at once: the window manager would otherwise wait for ever.
        if (onDone)
            onDone();
        (this->*hook)();
        return;
    }
    std::function<void()>& completion = show ? _contentTransition->OnCompleteShowing : _contentTransition->OnCompleteHiding;
    completion = [this, show, hook, onDone = std::move(onDone)] {
        const Done done = onDone;
        // Once, and whatever else was waiting on it goes too.
        (show ? _contentTransition->OnCompleteShowing : _contentTransition->OnCompleteHiding) = nullptr;
        if (done)
            done();
        (this->*hook)();
    };
    // The completion is stored before the transition starts, so one that finishes at once still
    // finds it.
    if (show)
        _contentTransition->Show(SHOW_STATE);
    else
        _contentTransition->Hide(HIDE_STATE);
}

void Window::ClearOnDestroy(bool restart)
{
    // Tweens on this transform are stopped before the base clears up, so they do not go on moving
    // a window being torn down.
    Engine::Tweens::Kill(&GetTransform());
    BaseWindow::ClearOnDestroy(restart);
}

void Window::AttachListeners()
{
    WindowDummy* dummy = Dummy();
    Engine::Button* button = dummy ? dummy->closeButton : nullptr;
    // PrepareContent may run many times; a button that is already bound is not subscribed again,
    // so one click gives one close.
    if (!button || _boundCloseButton.Get() == button)
        return;
    _boundCloseButton = button;
    _closeSubscription = button->OnClick().Subscribe([this, button] { OnCloseClick(button); });
}

void Window::OnCloseClick(Engine::Button*)
{
    OnCloseTriggered();
}

// Drops the ListenClick subscriptions as well as the close one. Forgetting the bound button is
// what lets AttachListeners subscribe to the same button again.
void Window::DetachListeners()
{
    _listenedClicks.clear();
    _closeSubscription = {};
    _boundCloseButton = {};
}

// Keeps at most one action per button. An empty action removes the current one, a new action
// replaces it, and a null button is ignored.
void Window::ListenClick(Engine::Button* button, std::function<void()> action)
{
    if (!button)
        return;
    auto listened = std::find_if(_listenedClicks.begin(), _listenedClicks.end(),
                                 [button](const auto& click) { return click.first == button; });
    if (!action) {
        if (listened != _listenedClicks.end())
            _listenedClicks.erase(listened);
        return;
    }
    if (listened == _listenedClicks.end()) {
        _listenedClicks.emplace_back(button, button->OnClick().Subscribe(std::move(action)));
        return;
    }
    // The old action goes first, so the new one is heard last like any fresh binding.
    listened->second = {};
    listened->second = button->OnClick().Subscribe(std::move(action));
}

// The slot is captured by reference, so it must outlive the subscription, and it may be filled or
// replaced until the window closes. It is emptied before the action runs, so each stored action
// runs once.
Engine::EventSubscription Window::RunOnClosed(std::function<void()>& slot)
{
    return OnClosed.Subscribe([&slot](BaseWindow*) {
        if (std::function<void()> action = std::exchange(slot, nullptr))
            action();
    });
}

// The action runs while the window is still open, and Close follows it. Once closing has begun,
// further calls do nothing, so a double click acts once.
void Window::ActAndClose(const std::function<void()>& action)
{
    if (IsClosingOrClosed())
        return;
    if (action)
        action();
    Close();
}

void Window::HideElementsPartially(float, float) {}

void Window::ShowElements(Overlay*) {}

void Window::OnDestroy()
{
    DetachListeners();
    BaseWindow::OnDestroy();
}

} // namespace Norvellan::Game
