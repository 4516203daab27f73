/*
 * Fades a full-screen image in and out behind the windows and passes taps on it to OnHiderClick.
 * TryShow and TryHide move the state through Showing, Show, Hiding and Hide, each wrapping its
 * tween in a process whose end sets the resting state. A reversal kills the running process and
 * tween without completing them, so the new fade starts from the current colour. Prepare must run
 * first, since it sets up the image and the group.
 */
#include "Game/Windows/WindowsHider.h"

#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "CommonCore/Processes/Process.h"
#include "CommonCore/Processes/ProcessFactory.h"
#include "Scene/GameObject.h"
#include "Tween/Tweener.h"
#include "Tween/Tweens.h"
#include "Ui/CanvasGroup.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"

#include <utility>

namespace Norvellan::Game {

WindowsHider::~WindowsHider() = default;

void WindowsHider::Prepare()
{
    Engine::GameObject& object = GetGameObject();
    // A template's dimmer keeps its own image (its sprite) and group.
    _canvasGroup = object.GetComponent<Engine::CanvasGroup>();
    if (!_canvasGroup)
        _canvasGroup = object.AddComponent<Engine::CanvasGroup>();
    _view = object.GetComponent<Engine::Image>();
    if (!_view)
        _view = object.AddComponent<Engine::Image>();
    // Anchors at opposite corners with no size delta make the image fill its parent and follow its
    // size.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&GetTransform())) {
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
    GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    _view->SetColor(_clearColor);
    _view->SetEnabled(false);
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetBlocksRaycasts(false);
}

void WindowsHider::TryShow()
{
    if (_isLocked || _state == WindowsHiderState::Showing || _state == WindowsHiderState::Show)
        return;
    if (_state == WindowsHiderState::Hiding && _currentProcess)
        _currentProcess->KillIfIncomplete();
    // Touches are caught from the first moment of the fade-in, while the group becomes
    // interactable only when it ends.
    if (_canvasGroup)
        _canvasGroup->SetBlocksRaycasts(true);
    // Set before Execute, because without an image AnimateShow finishes within that call and the
    // state must end as Show.
    _state = WindowsHiderState::Showing;
    _currentProcess = Core::ProcessFactory::FromAsyncAction([this](Core::Process::DoneCallback done) {
        AnimateShow(std::move(done));
    });
    _currentProcess->Execute([this] {
        _state = WindowsHiderState::Show;
        if (_canvasGroup)
            _canvasGroup->SetInteractable(true);
        _currentProcess.reset();
    });
}

void WindowsHider::TryHide()
{
    if (_isLocked || _state == WindowsHiderState::Hiding || _state == WindowsHiderState::Hide)
        return;
    // A fade-in still running is stopped where it is: left beside the
    // fade-out, its end would read Show over a hidden image.
    if (_state == WindowsHiderState::Showing && _currentProcess) {
        _currentProcess->KillIfIncomplete();
        KillViewTweens(false);
    }
    _state = WindowsHiderState::Hiding;
    if (_canvasGroup)
        _canvasGroup->SetInteractable(false);
    _currentProcess = Core::ProcessFactory::FromAsyncAction([this](Core::Process::DoneCallback done) {
        AnimateHide(std::move(done));
    });
    // Only the fade-out has a kill handler: when TryShow interrupts it, the handler stops the
    // tween so that its end cannot switch the image off.
    _killHandle = _currentProcess->OnKill.Add([this] { OnHideProcessKill(); });
    _currentProcess->Execute([this] {
        _state = WindowsHiderState::Hide;
        // Released only at the end, so the dim goes on catching touches while it fades out.
        if (_canvasGroup)
            _canvasGroup->SetBlocksRaycasts(false);
        _currentProcess.reset();
        OnHiderHide.Raise();
    });
}

// A TryHide made during the lock was ignored, so unlocking always asks for one.
void WindowsHider::UnlockState()
{
    _isLocked = false;
    TryHide();
}

void WindowsHider::OnPointerClick(Engine::PointerEventData&)
{
    OnPointerClick();
}

void WindowsHider::OnPointerClick()
{
    OnHiderClick.Raise();
}

void WindowsHider::AnimateShow(Done onDone)
{
    if (!_view) {
        onDone();
        return;
    }
    _view->SetEnabled(true);
    // A fade-in from half-way takes half the time.
    const float duration = SHOW_DURATION * (1.0f - _view->GetColor().a / FULL_ALPHA);
    Core::DebugTweenShortcutExtensions::DOColorDbg(_view, "WindowsHider::AnimateShow", _targetColor, duration)
        ->OnComplete([onDone = std::move(onDone)] { onDone(); });
}

void WindowsHider::AnimateHide(Done onDone)
{
    if (!_view) {
        onDone();
        return;
    }
    // Scaled by the alpha left: from 0.35 of 0.7 the fade takes 0.075 instead of 0.15 seconds.
    const float duration = HIDE_DURATION * _view->GetColor().a / FULL_ALPHA;
    Engine::Image* view = _view;
    Core::DebugTweenShortcutExtensions::DOColorDbg(_view, "WindowsHider::AnimateHide", _clearColor, duration)
        ->OnComplete([view, onDone = std::move(onDone)] {
            // Switched off before onDone, so listeners of OnHiderHide find the image already
            // disabled.
            view->SetEnabled(false);
            onDone();
        });
}

void WindowsHider::OnHideProcessKill()
{
    if (_currentProcess)
        _currentProcess->OnKill.Remove(_killHandle);
    KillViewTweens(false);
}

void WindowsHider::KillViewTweens(bool complete)
{
    if (_view)
        Engine::Tweens::Kill(_view, complete);
}

// The kill handler goes first, so a process ending during destruction cannot call back into this
// component. If the image is still alive, its tween is completed instead of cut off.
void WindowsHider::ClearOnDestroy()
{
    if (_currentProcess)
        _currentProcess->OnKill.Remove(_killHandle);
    // Destroyed with its object, the image can no longer take the tween's end.
    KillViewTweens(_view && !_view->IsDestroyed());
}

} // namespace Norvellan::Game
