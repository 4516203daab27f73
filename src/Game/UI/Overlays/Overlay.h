#pragma once

#include "Core/Event.h"
#include "Scene/Component.h"

namespace Norvellan::Game {

class OverlayTransition;
class WindowsHider;

// The base of every overlay: a full-screen layer over the HUD and the
// windows with a dimmer of its own, made with it as its first child. Its
// hide has finished when the dimmer has faded out. A tap on the dimmer hides
// it: with a transition that needs a click at once, without a transition once
// its own show has reported done, never with a transition that does not.
// An overlay is reused for every showing and must be disposed, never just
// destroyed.
class Overlay : public Engine::Component {
public:
    static constexpr const char* HIDER_NAME = "WindowsHider";

    ~Overlay() override;

    // Raised when the hide has fully finished.
    Engine::Event<Overlay*> OnHideDone;
    Engine::Event<Overlay*> OnHideStarted;
    // Raised after any overlay's OnHideDone.
    static Engine::Event<Overlay*>& OnHideDoneForTutor();

    virtual void PrepareForAnimation(float delay);
    virtual void Show();
    virtual void Hide();
    virtual void ClearAnimation() {}
    // Once: the dispose hook, then the dimmer is unhooked and the object destroyed.
    void Dispose();
    // The end of the hide animation, for subclasses and transitions that end it themselves.
    void OnAnimateHideDone();

    // Null: the overlay animates by itself.
    void SetTransition(OverlayTransition* transition) { _overlayTransition = transition; }
    OverlayTransition* Transition() const { return _overlayTransition; }
    // The dimmer, made with the overlay (or at the first use before it wakes).
    WindowsHider& Hider();
    // Between Show and the start of Hide.
    bool IsShowing() const { return _showing; }
    bool IsDisposed() const { return _isDisposed; }

protected:
    void Awake() override;
    void OnDestroy() override;

    // The overlay's own show and hide without a transition; the base ends each at once.
    virtual void AnimateShowChildren();
    virtual void OnAnimateShowDone();
    virtual void AnimateHideChildren();
    virtual void PerformHide() {}
    virtual void OnHiderHided();
    virtual void PerformDispose() {}
    virtual void AttachListeners() {}
    virtual void DetachListeners() {}

private:
    void ArmHideOnTap();
    void DisarmHideOnTap();
    void ListenToHiderHide();
    void BeginHide();

    WindowsHider* _hider = nullptr;
    OverlayTransition* _overlayTransition = nullptr;
    Engine::EventHandle _clickHandle = 0;
    Engine::EventHandle _hiderHideHandle = 0;
    bool _showing = false;
    bool _isDisposed = false;
};

} // namespace Norvellan::Game
