#include "Game/Windows/Window.h"

#include "Game/UI/Transitions/UiTransition.h"
#include "Ui/Button.h"

#include <utility>

namespace Norvellan::Game {

Window::~Window() = default;

void Window::SetCloseButton(Engine::Button* closeButton)
{
    if (_closeButton)
        _closeButton->OnClick().Remove(_closeHandle);
    _closeButton = closeButton;
    if (_closeButton)
        _closeHandle = _closeButton->OnClick().Add([this] { OnCloseTriggered(); });
}

void Window::PrepareForAnimation()
{
    // A window that is already showing keeps its pose.
    if (_transition && (State() == WindowState::Closed || State() == WindowState::Closing))
        _transition->Prepare(SHOW_STATE);
}

void Window::AnimateShow(Done onDone)
{
    if (!_transition) {
        onDone();
        return;
    }
    // Once: the state's end event may come again when the state is replayed.
    _transition->OnCompleteShowing = [this, onDone = std::move(onDone)] {
        const Done done = onDone;
        _transition->OnCompleteShowing = nullptr;
        done();
    };
    _transition->Show(SHOW_STATE);
}

void Window::AnimateHide(Done onDone)
{
    if (!_transition) {
        onDone();
        return;
    }
    // Once: the state's end event may come again when the state is replayed.
    _transition->OnCompleteHiding = [this, onDone = std::move(onDone)] {
        const Done done = onDone;
        _transition->OnCompleteHiding = nullptr;
        done();
    };
    _transition->Hide(HIDE_STATE);
}

void Window::OnDestroy()
{
    SetCloseButton(nullptr);
    BaseWindow::OnDestroy();
}

} // namespace Norvellan::Game
