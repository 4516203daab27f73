#pragma once

#include "Scene/Component.h"

#include <functional>

namespace Norvellan::Game {

// The base of the overlays' show and hide animations. A derived transition
// calls OnCompleteShow and OnCompleteHide when its animations end; the
// overlay sets the callbacks it waits for.
class OverlayTransition : public Engine::Component {
public:
    std::function<void()> OnCompleteShowing;
    std::function<void()> OnCompleteHiding;

    virtual void Prepare() {}
    virtual void Show() {}
    virtual void Hide() {}
    virtual void RegisterListeners() {}
    virtual void RemoveListeners() {}
    virtual bool NeedClickForHide() { return true; }

    void OnCompleteShow()
    {
        if (OnCompleteShowing)
            OnCompleteShowing();
    }
    void OnCompleteHide()
    {
        if (OnCompleteHiding)
            OnCompleteHiding();
    }

protected:
    void Awake() override
    {
        Prepare();
        RegisterListeners();
    }
    void OnDestroy() override { RemoveListeners(); }
};

} // namespace Norvellan::Game
