#pragma once

#include "Core/Color.h"
#include "CommonCore/Processes/Process.h"
#include "Core/Event.h"
#include "Scene/Component.h"
#include "Ui/EventHandlers.h"

#include <functional>
#include <memory>

namespace Engine {
class CanvasGroup;
class Image;
} // namespace Engine

namespace Norvellan::Game {

enum class WindowsHiderState { Showing = 0, Show = 1, Hiding = 2, Hide = 3 };

// The dim behind windows: a full-screen image that fades in when a window
// opens and out when the last one has closed, and reports taps on it. Lives
// on an object with a rect transform; Prepare builds it once.
class WindowsHider : public Engine::Component, public Engine::IPointerClickHandler {
public:
    static constexpr float FULL_ALPHA = 0.7f;
    static constexpr float SHOW_DURATION = 0.2f;
    static constexpr float HIDE_DURATION = 0.15f;

    using Done = std::function<void()>;

    ~WindowsHider() override;

    void Prepare();
    void TryShow();
    void TryHide();
    void LockState() { _isLocked = true; }
    void UnlockState();
    void ChangeTargetColor(Engine::Color newColor) { _targetColor = newColor; }

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    // A tap without event data (scripts and tests).
    virtual void OnPointerClick();

    WindowsHiderState State() const { return _state; }
    bool IsLocked() const { return _isLocked; }
    Engine::Image* View() const { return _view; }
    Engine::CanvasGroup* Group() const { return _canvasGroup; }

    Engine::Event<> OnHiderHide;
    Engine::Event<> OnHiderClick;

protected:
    virtual void AnimateShow(Done onDone);
    virtual void AnimateHide(Done onDone);
    virtual void ClearOnDestroy();
    void OnDestroy() override { ClearOnDestroy(); }

private:
    void KillViewTweens(bool complete);
    void OnHideProcessKill();

    WindowsHiderState _state = WindowsHiderState::Hide;
    Engine::Image* _view = nullptr;
    std::unique_ptr<Core::Process> _currentProcess;
    Engine::EventHandle _killHandle = 0;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::Color _clearColor{0.0f, 0.0f, 0.0f, 0.0f};
    Engine::Color _targetColor{0.0f, 0.0f, 0.0f, FULL_ALPHA};
    bool _isLocked = false;
};

} // namespace Norvellan::Game
