#pragma once

#include "Game/Windows/BaseWindow.h"

#include <string>

namespace Engine {
class Button;
}

namespace Norvellan::Game {

class UiTransition;

// The game's base window: its content shows with the transition's "Show"
// state and hides with "Hide", each ending on its clip's end event, and its
// close button asks it to close. Without a transition it shows and hides at once.
class Window : public BaseWindow {
public:
    static constexpr const char* SHOW_STATE = "Show";
    static constexpr const char* HIDE_STATE = "Hide";

    ~Window() override;

    void SetTransition(UiTransition* transition) { _transition = transition; }
    UiTransition* Transition() const { return _transition; }
    void SetCloseButton(Engine::Button* closeButton);

protected:
    void PrepareForAnimation() override;
    void BeginShow() override {}
    void AnimateShow(Done onDone) override;
    void AnimateHide(Done onDone) override;
    void OnDestroy() override;

private:
    UiTransition* _transition = nullptr;
    Engine::Button* _closeButton = nullptr;
    Engine::EventHandle _closeHandle = 0;
};

} // namespace Norvellan::Game
