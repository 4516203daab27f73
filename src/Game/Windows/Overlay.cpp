/*
 * Runs the show and hide cycle of an overlay together with its dimmer. Show wakes the dimmer,
 * hooks either its click or the end of its fade, and starts the transition if there is one. Hide
 * lets the transition play out, then OnAnimateHideDone fades the dimmer, and the end of that fade
 * raises the two done events. The event handles double as flags, zero meaning not subscribed, so a
 * hook is not added twice. After Dispose both Show and Hide return at once.
 */
#include "Game/Windows/Overlay.h"

#include "Game/Windows/OverlayTransition.h"
#include "Game/Windows/WindowsHider.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Ui/RectTransform.h"

#include <utility>

namespace Norvellan::Game {

Overlay::~Overlay() = default;

// One event shared by every overlay and built on the first call, so a listener can subscribe
// before an overlay exists.
Engine::Event<Overlay*>& Overlay::OnHideDoneForTutor()
{
    static Engine::Event<Overlay*> event;
    return event;
}

WindowsHider& Overlay::Hider()
{
    if (!_hider) {
        Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>("WindowsHider");
        object->GetTransform().SetParent(&GetTransform(), false);
        object->GetTransform().SetSiblingIndex(0);
        _hider = object->AddComponent<WindowsHider>();
        _hider->Prepare();
    }
    return *_hider;
}

void Overlay::PrepareForAnimation(float) {}

void Overlay::Show()
{
    if (_disposed)
        return;
    WindowsHider& hider = Hider();
    // A show over a hide still fading lets that hide end unheard.
    if (_hiderHideHandle)
        hider.OnHiderHide.Remove(std::exchange(_hiderHideHandle, 0));
    _showing = true;
    AttachListeners();
    hider.GetGameObject().SetActive(true);
    hider.TryShow();
    const bool clickHides = !_transition || _transition->NeedClickForHide();
    if (clickHides) {
        if (!_clickHandle)
            _clickHandle = hider.OnHiderClick.Add([this] { Hide(); });
    } else {
        // Hooked at show already, since a transition that takes no click may end its hide without
        // Hide being called.
        _hiderHideHandle = hider.OnHiderHide.Add([this] { OnHiderHidden(); });
        _transition->OnCompleteHiding = [this] { OnAnimateHideDone(); };
    }
    if (_transition)
        _transition->Show();
}

void Overlay::Hide()
{
    // One hide a show: a second tap while it fades changes nothing.
    if (!_showing || _disposed)
        return;
    // Cleared before OnHideStarted goes out, so a listener that calls Hide again is turned away by
    // the guard.
    _showing = false;
    DetachListeners();
    WindowsHider& hider = Hider();
    if (_clickHandle)
        hider.OnHiderClick.Remove(std::exchange(_clickHandle, 0));
    if (!_hiderHideHandle)
        _hiderHideHandle = hider.OnHiderHide.Add([this] { OnHiderHidden(); });
    OnHideStarted.Raise(this);
    if (_transition) {
        _transition->OnCompleteHiding = [this] { OnAnimateHideDone(); };
        _transition->Hide();
    } else {
        OnAnimateHideDone();
    }
}

void Overlay::OnAnimateHideDone()
{
    // A transition that ends its hide by itself never went through Hide.
    if (_showing) {
        _showing = false;
        DetachListeners();
        if (_clickHandle)
            Hider().OnHiderClick.Remove(std::exchange(_clickHandle, 0));
        if (!_hiderHideHandle)
            _hiderHideHandle = Hider().OnHiderHide.Add([this] { OnHiderHidden(); });
        OnHideStarted.Raise(this);
    }
    if (_transition)
        _transition->OnCompleteHiding = nullptr;
    WindowsHider& hider = Hider();
    // A dimmer already gone reports nothing: the hide ends here.
    const bool alreadyHidden = hider.State() == WindowsHiderState::Hide;
    hider.TryHide();
    PerformHide();
    if (alreadyHidden)
        OnHiderHidden();
}

void Overlay::OnHiderHidden()
{
    // Unhooked before the events go out, so a listener that shows the overlay again starts from a
    // zero handle.
    if (_hider && _hiderHideHandle)
        _hider->OnHiderHide.Remove(std::exchange(_hiderHideHandle, 0));
    OnHideDone.Raise(this);
    OnHideDoneForTutor().Raise(this);
}

void Overlay::UnhookHider()
{
    // Tests the field instead of calling Hider(), which would build a dimmer only to unhook it.
    if (!_hider)
        return;
    if (_clickHandle)
        _hider->OnHiderClick.Remove(std::exchange(_clickHandle, 0));
    if (_hiderHideHandle)
        _hider->OnHiderHide.Remove(std::exchange(_hiderHideHandle, 0));
}

void Overlay::Dispose()
{
    if (_disposed)
        return;
    // Set before PerformDispose, so an override that calls Show, Hide or Dispose gets nothing more
    // done.
    _disposed = true;
    _showing = false;
    PerformDispose();
    UnhookHider();
    if (_transition)
        _transition->OnCompleteHiding = nullptr;
    Engine::Object::Destroy(&GetGameObject());
}

} // namespace Norvellan::Game
