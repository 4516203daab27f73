#pragma once

#include "App/RoutineHandle.h"
#include "CommonCore/Processes/Process.h"
#include "Core/Event.h"
#include "Core/Vector.h"
#include "Scene/Component.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {
class CanvasGroup;
}

namespace Norvellan::Game {

enum class WindowState { Opening = 0, Open = 1, Closing = 2, Closed = 3 };

// The base of every modal window: prepares its content once and reloads it
// on later openings, shows and hides it with the subclass's animations,
// locks input through its canvas group while it animates, and says whether a
// tap on the dim or a close trigger may close it. The window manager drives
// it; a closed window is parked (deactivated) for reuse and must be disposed
// with destruction before it is destroyed.
class BaseWindow : public Engine::Component {
public:
    using Done = std::function<void()>;
    using Handler = std::function<void(BaseWindow*)>;

    ~BaseWindow() override;

    void SetCanvasGroup(Engine::CanvasGroup* canvasGroup) { _canvasGroup = canvasGroup; }
    Engine::CanvasGroup* CanvasGroup() const { return _canvasGroup; }

    void Prepare();
    void Show();
    void Hide();
    virtual void Close();
    virtual void OnCloseTriggered();
    virtual void Dispose(bool destroyObj);
    virtual void ClearOnDestroy(bool restart);

    void LockInteraction() { LockInteraction(true); }
    void LockInteraction(bool needLockHider);
    void AllowInteraction();
    void LockHiderClick();
    void AllowHiderClick();

    WindowState State() const { return _state; }
    // Its close has started (or ended): a second one would do nothing.
    bool IsClosingOrClosed() const { return _state == WindowState::Closing || _state == WindowState::Closed; }
    bool ClosedByHiderClick() const { return _closedByHiderClick; }
    void SetClosedByHiderClick(bool value) { _closedByHiderClick = value; }
    bool ClosedByTriggered() const { return _closedByTriggered; }
    void SetClosedByTriggered(bool value) { _closedByTriggered = value; }
    bool IsDisposed() const { return _isDisposed; }
    // The close of a window never shown (its content still loading): its own
    // close step and the closed event, at once.
    void EndUnshownClose() { OnHideDone(); }

    // OnOpened keeps one handler per key: adding a key again changes nothing.
    void AddOnOpened(const void* key, Handler handler);
    void RemoveOnOpened(const void* key);

    Engine::Event<BaseWindow*> OnLoaded;
    Engine::Event<BaseWindow*> OnClosing;
    Engine::Event<BaseWindow*> OnClosed;
    bool SendOnAllWindowsClosedEvent = true;
    bool IsPrepared = false;

protected:
    BaseWindow() = default;

    virtual void PrepareContent();
    virtual void ReloadContent();
    virtual void PrepareForAnimation() = 0;
    virtual void BeginShow() = 0;
    virtual void AnimateShow(Done onDone) = 0;
    virtual void AnimateHide(Done onDone) = 0;
    virtual void PerformClosed() {}

    void Awake() override;
    void OnDestroy() override;

    Engine::Vector3 _endPosition{};

private:
    void BeginShowStep();
    // Runs a show or hide step; the step stays owned here until it ends,
    // even when a later step replaces it as the current one.
    void RunStep(std::function<void(Done)> step, std::function<void()> onDone);
    void ForgetStep(Core::Process* step);
    void OnShowDone();
    void OnHideDone();

    Engine::CanvasGroup* _canvasGroup = nullptr;
    WindowState _state = WindowState::Closed;
    bool _closedByHiderClick = true;
    bool _closedByTriggered = true;
    std::vector<std::pair<const void*, Handler>> _onOpened;
    std::vector<std::unique_ptr<Core::Process>> _steps;
    Core::Process* _currentProcess = nullptr;
    Engine::RoutineHandle _showRoutine;
    bool _tempCloseByHiderClick = false;
    bool _tempCloseByTriggered = false;
    bool _triggeredIsLocked = false;
    bool _isDisposed = false;
};

} // namespace Norvellan::Game
