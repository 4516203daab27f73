/*
 * Carries an overlay through show, hide and disposal, keeping its dimmer and optional transition
 * in step. Show brings up the dimmer and starts the transition or the overlay's own animation;
 * Hide runs BeginHide, then the hiding animation, whose end reaches OnAnimateHideDone. That starts
 * the dimmer's fade, whose end, through OnHiderHided, raises OnHideDone. _showing guards against a
 * second hide, _isDisposed stops late calls, and the two handles, 0 when not listening, keep each
 * dimmer subscription single.
 */
#include "Game/UI/Overlays/Overlay.h"

#include "App/App.h"
#include "Game/UI/Transitions/OverlayTransition.h"
#include "Game/Windows/WindowsHider.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Ui/RectTransform.h"

#include <stdexcept>
#include <utility>

namespace Norvellan::Game {

Overlay::~Overlay() = default;

Engine::Event<Overlay*>& Overlay::OnHideDoneForTutor()
{
    static Engine::Event<Overlay*> event;
    return event;
}

void Overlay::Awake()
{
    Hider();
}

WindowsHider& Overlay::Hider()
{
    if (!_hider) {
        // A template brings its own dimmer object; else it is made here.
        Engine::Transform* found = GetTransform().Find(HIDER_NAME);
        Engine::GameObject* object = found ? &found->GetGameObject()
                                           : Engine::GameObject::CreateWith<Engine::RectTransform>(HIDER_NAME);
        if (!found)
            object->GetTransform().SetParent(&GetTransform(), false);
        // Behind the contents.
        object->GetTransform().SetSiblingIndex(0);
        _hider = object->AddComponent<WindowsHider>();
        _hider->Prepare();
        object->SetActive(false);
    }
    return *_hider;
}

void Overlay::PrepareForAnimation(float) {}

void Overlay::ArmHideOnTap()
{
    if (!_clickHandle)
        _clickHandle = Hider().OnHiderClick.Add([this] { Hide(); });
}

void Overlay::DisarmHideOnTap()
{
    // Uses the field, not Hider(), so that disarming does not create a dimmer.
    if (_hider && _clickHandle)
        _hider->OnHiderClick.Remove(std::exchange(_clickHandle, 0));
}

void Overlay::ListenToHiderHide()
{
    if (!_hiderHideHandle)
        _hiderHideHandle = Hider().OnHiderHide.Add([this] { OnHiderHided(); });
}

void Overlay::Show()
{
    if (_isDisposed)
        return;
    WindowsHider& hider = Hider();
    // A show over a hide still fading lets that hide end unheard.
    if (_hiderHideHandle)
        hider.OnHiderHide.Remove(std::exchange(_hiderHideHandle, 0));
    // Set before the animation starts: the base's AnimateShowChildren ends at once, and
    // OnAnimateShowDone arms the tap only while this is true.
    _showing = true;
    AttachListeners();
    hider.GetGameObject().SetActive(true);
    hider.TryShow();
    if (!_overlayTransition) {
        AnimateShowChildren();
        return;
    }
    if (_overlayTransition->NeedClickForHide()) {
        // Closable while its show still runs.
        ArmHideOnTap();
    } else {
        ListenToHiderHide();
        // Hooked up at show because this transition may end the hide without Hide being called;
        // OnAnimateHideDone then runs BeginHide itself.
        _overlayTransition->OnCompleteHiding = [this] { OnAnimateHideDone(); };
    }
    _overlayTransition->Show();
}

void Overlay::AnimateShowChildren()
{
    OnAnimateShowDone();
}

void Overlay::OnAnimateShowDone()
{
    // Only while shown: a show done after its hide started arms nothing.
    if (_showing && !_isDisposed)
        ArmHideOnTap();
}

void Overlay::BeginHide()
{
    // Cleared before the listeners run, so a Hide called from OnHideStarted returns at once.
    _showing = false;
    DetachListeners();
    DisarmHideOnTap();
    ListenToHiderHide();
    OnHideStarted.Raise(this);
}

void Overlay::Hide()
{
    // One hide a show: a second tap while it fades changes nothing.
    if (!_showing || _isDisposed)
        return;
    BeginHide();
    if (_overlayTransition) {
        _overlayTransition->OnCompleteHiding = [this] { OnAnimateHideDone(); };
        _overlayTransition->Hide();
    } else {
        AnimateHideChildren();
    }
}

void Overlay::AnimateHideChildren()
{
    OnAnimateHideDone();
}

void Overlay::OnAnimateHideDone()
{
    if (_isDisposed)
        return;
    // A transition that ends its hide by itself never went through Hide.
    if (_showing)
        BeginHide();
    if (_overlayTransition)
        _overlayTransition->OnCompleteHiding = nullptr;
    WindowsHider& hider = Hider();
    // A dimmer already gone reports nothing: the hide ends here.
    const bool alreadyHidden = hider.State() == WindowsHiderState::Hide;
    // The state is read before this call, which may change it. When the dimmer was already hidden,
    // PerformHide still comes before OnHideDone.
    hider.TryHide();
    PerformHide();
    if (alreadyHidden)
        OnHiderHided();
}

void Overlay::OnHiderHided()
{
    // Unsubscribed before the events are raised, so an OnHideDone listener can call Show without
    // its new subscription being removed here.
    if (_hider && _hiderHideHandle)
        _hider->OnHiderHide.Remove(std::exchange(_hiderHideHandle, 0));
    if (_hider)
        _hider->GetGameObject().SetActive(true);
    OnHideDone.Raise(this);
    OnHideDoneForTutor().Raise(this);
}

void Overlay::Dispose()
{
    if (_isDisposed)
        return;
    // Set first, so a Dispose or Hide called from the hook below returns at once, and OnDestroy
    // accepts the destruction.
    _isDisposed = true;
    _showing = false;
    PerformDispose();
    DisarmHideOnTap();
    if (_hider && _hiderHideHandle)
        _hider->OnHiderHide.Remove(std::exchange(_hiderHideHandle, 0));
    if (_overlayTransition)
        _overlayTransition->OnCompleteHiding = nullptr;
    ClearAnimation();
    Engine::Object::Destroy(&GetGameObject());
}

void Overlay::OnDestroy()
{
    const Engine::App* app = Engine::App::Instance();
    // Destruction without Dispose is a programming error and throws, except while the app quits,
    // when objects may go without it.
    if (!_isDisposed && !(app && app->IsQuitting()))
        throw std::logic_error("Overlay error: dispose method must be called before destroy, but it wasn't ("
                               + GetTypeName() + ")");
}

} // namespace Norvellan::Game
