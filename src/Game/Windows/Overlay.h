#pragma once

#include "Core/Event.h"
#include "Scene/Component.h"

namespace Norvellan::Game {

class OverlayTransition;
class WindowsHider;

// The base of every overlay: a full-screen layer over the HUD and the
// windows with a dimmer of its own. It has finished hiding when its dimmer
// has faded out; with a transition, only once the transition has hidden.
// Without a transition a tap on the dimmer hides it.
class Overlay : public Engine::Component {
public:
    ~Overlay() override;

    // Raised when the hide has fully finished.
    Engine::Event<Overlay*> OnHideDone;
    Engine::Event<Overlay*> OnHideStarted;
    // Raised after any overlay's OnHideDone.
    static Engine::Event<Overlay*>& OnHideDoneForTutor();

    virtual void PrepareForAnimation(float delay);
    virtual void Show();
    virtual void Hide();
    // Once: the dispose hook, then the dimmer is unhooked and the object destroyed.
    void Dispose();

    // Null: the overlay animates without one.
    void SetTransition(OverlayTransition* transition) { _transition = transition; }
    OverlayTransition* Transition() const { return _transition; }
    // The dimmer, made on first use as the overlay object's first child.
    WindowsHider& Hider();
    // Between Show and the start of Hide.
    bool IsShowing() const { return _showing; }
    bool IsDisposed() const { return _disposed; }

protected:
    virtual void AttachListeners() {}
    virtual void DetachListeners() {}
    virtual void PerformHide() {}
    virtual void PerformDispose() {}

private:
    void OnAnimateHideDone();
    void OnHiderHidden();
    void UnhookHider();

    WindowsHider* _hider = nullptr;
    OverlayTransition* _transition = nullptr;
    Engine::EventHandle _clickHandle = 0;
    Engine::EventHandle _hiderHideHandle = 0;
    bool _showing = false;
    bool _disposed = false;
};

} // namespace Norvellan::Game
