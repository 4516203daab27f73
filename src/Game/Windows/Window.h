#pragma once

#include "Core/EventSubscription.h"
#include "Game/Library/Catalogues/LocaleRecords.h"
#include "Game/Windows/BaseWindow.h"
#include "Scene/Object.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {
class Button;
}

namespace Norvellan::Game {

class Overlay;
class UiTransition;
class WindowDummy;

// The game's base window, always a cached instance of a template: its
// content shows with the transition's "Show" state and hides with "Hide",
// each ending on its clip's end event; the frame's close button, bound at the
// first preparation, asks it to close. A window without a transition logs it
// and shows or hides at once, so the window manager never waits on it.
class Window : public BaseWindow {
public:
    static constexpr const char* SHOW_STATE = "Show";
    static constexpr const char* HIDE_STATE = "Hide";

    ~Window() override;

    void SetTransition(UiTransition* transition) { _contentTransition = transition; }
    UiTransition* Transition() const { return _contentTransition; }
    // Without one set, the first WindowDummy on the window's object or below it.
    void SetWindowDummy(WindowDummy* dummy) { _windowDummy = dummy; }
    WindowDummy* Dummy();
    // The frame's close button (a frame is made on the window's object when
    // it has none); a bound listener moves to the new button.
    void SetCloseButton(Engine::Button* closeButton);

    // The window texts of the language read first: a later locale reload
    // leaves them as they were for this object. None while no locale is loaded.
    const Game::Locale::WindowsLocale* Locale();

    void ClearOnDestroy(bool restart) override;

    virtual void HideElementsPartially(float hidePartValue, float hidingTime);
    virtual void ShowElements(Overlay* overlay);

protected:
    void PrepareContent() override;
    void PrepareForAnimation() override;
    void BeginShow() override {}
    void AnimateShow(Done onDone) override;
    void AnimateHide(Done onDone) override;
    void OnDestroy() override;

    virtual void AttachListeners();
    virtual void OnCloseClick(Engine::Button* target);
    virtual void DetachListeners();
    virtual void OnCompleteShowing() {}
    virtual void OnCompleteHiding() {}

    // A click heard while the listeners are on: DetachListeners drops it, and
    // the same button bound again takes the new action in place of the old
    // (an empty one stops it).
    void ListenClick(Engine::Button* button, std::function<void()> action);
    bool ListensToClicks() const { return !_listenedClicks.empty(); }
    // The listened clicks dropped; the frame's close button still answers.
    void StopListenedClicks() { _listenedClicks.clear(); }
    // A button's action and then the close, once: nothing once the close has begun.
    void ActAndClose(const std::function<void()>& action);
    // The action left in slot (a member beside the subscription) runs once the
    // window has closed, taken out first so one that reopens it keeps its new one.
    Engine::EventSubscription RunOnClosed(std::function<void()>& slot);

    // For subclasses whose per-frame work runs only while their listeners are on.
    bool _needUpdate = false;

private:
    void LogNoTransition() const;
    void PlayContentTransition(bool show, Done onDone);

    UiTransition* _contentTransition = nullptr;
    WindowDummy* _windowDummy = nullptr;
    Engine::Ref<Engine::Button> _boundCloseButton;
    Engine::EventSubscription _closeSubscription;
    std::vector<std::pair<Engine::Button*, Engine::EventSubscription>> _listenedClicks;
    std::optional<Game::Locale::WindowsLocale> _windowLocale;
};

} // namespace Norvellan::Game
