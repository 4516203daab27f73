#pragma once

#include "App/RoutineHandle.h"
#include "Core/Event.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Routine;
class Transform;
} // namespace Engine

namespace Norvellan::Core {
class SerialProcess;
}

namespace Norvellan::Game {

class BaseWindow;
class WindowsHider;

// Owns the modal windows on one layer: one active window taken from a
// first-in, first-out queue, unqueued windows stacked over it, and the shared
// dim kept directly below the topmost window. Runs window chains (serial
// processes whose steps open windows) one at a time. One at a time (Instance).
class WindowManager {
public:
    using Action = std::function<void()>;

    struct WindowsChain {
        std::shared_ptr<Core::SerialProcess> Process;
        Action OnDone;
    };

    // Set by the blocking alerts of the web build; while set CloseAllWindows does nothing.
    static inline bool hasBlockedWindow = false;

    // A null layer gives a manager with no dim, for windows that are never placed.
    explicit WindowManager(Engine::Transform* windowsLayer);
    virtual ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    static WindowManager* Instance();

    void Open(BaseWindow* window, bool useQueue, Engine::GameObject* fromObject = nullptr,
              bool worldPositionStays = false);
    void Close(BaseWindow* window);
    void CloseCurrent(bool force);
    void CloseAllWindows(bool immediate, bool destroyObj);
    void ClearQueue(bool destroyObj);
    void BeginWindowChainProcess(std::shared_ptr<Core::SerialProcess> process, Action onDone);
    void EndWindowChainProcess(bool destroyObj);
    virtual void Dispose();

    int GetQueuedWindowsCount() const { return static_cast<int>(_queuedWindows.size()); }
    bool HasOpenedWindows() const { return OpenedWindowsAmount() > 0; }
    int OpenedWindowsAmount() const;
    bool HasWindowsChain = false;
    // True when no window of that name waits for its content.
    bool HasPending(const std::string& windowName) const;

    Engine::Transform* WindowsLayer() const { return _windowsLayer; }
    WindowsHider* Hider() const { return _hider; }
    BaseWindow* ActiveWindow() const { return _activeWindow; }
    const std::vector<BaseWindow*>& UnqueuedWindows() const { return _unqueuedWindows; }
    const std::deque<BaseWindow*>& QueuedWindows() const { return _queuedWindows; }

    void DispatchAllWindowsClosing() { OnAllWindowsClosingEvent.Raise(); }
    void DispatchAllWindowsClosed() { OnAllWindowsClosedEvent.Raise(); }
    void DispatchOnWindowOpening(BaseWindow* window) { OnWindowOpeningEvent.Raise(window); }

    Engine::Event<> OnAllWindowsClosingEvent;
    Engine::Event<> OnAllWindowsClosedEvent;
    Engine::Event<BaseWindow*> OnWindowOpeningEvent;
    Engine::Event<BaseWindow*> OnWindowOpenedEvent;
    Engine::Event<BaseWindow*> OnOpenWindow;
    Engine::Event<BaseWindow*> OnWindowCloseEvent;

protected:
    virtual void OnPrepareWindowForShow(BaseWindow*) {}
    virtual void OnWindowClose(BaseWindow*) {}
    virtual void OnCloseAllWindows() {}

    void PrepareQueuedWindow(BaseWindow* window);
    void DestroyIfNeed(BaseWindow* window);

private:
    static Engine::Routine CheckChainQueueEnumerator(WindowManager* self, std::shared_ptr<bool> alive);

    void CreateHider();
    void DestroyHider();
    void PlaceWindowOnWindowsLayer(BaseWindow* window, Engine::GameObject* fromObject, bool worldPositionStays);
    void PrepareWindow(BaseWindow* window);
    void OnWindowReadyToOpen(BaseWindow* window);
    void RearrangeHider();
    // Starts the hide of a window being closed, or closes at once one whose content is not ready.
    void HideOrDrop(BaseWindow* window);
    void OnActiveWindowClosed(BaseWindow* window);
    void OnUnqueuedWindowClosed(BaseWindow* window);
    void OpenNextQueuedWindow();
    // Whether a window whose hide just ended was opened again meanwhile.
    bool IsOpeningAgain(const BaseWindow* window) const;
    void CheckAllWindowsClosed(bool needDispatchAllWindowsClosed);
    BaseWindow* TopmostWindow() const;
    void TryCloseActiveWindowOnHiderClick();
    void OnChainDone();
    // A window dropped before its content was ready waits for nothing any more.
    void ForgetPending(BaseWindow* window);
    void Unsubscribe(std::map<BaseWindow*, Engine::EventHandle>& handles, Engine::Event<BaseWindow*>& event,
                     BaseWindow* window);

    BaseWindow* _activeWindow = nullptr;
    std::deque<BaseWindow*> _queuedWindows;
    std::vector<BaseWindow*> _unqueuedWindows;
    std::vector<BaseWindow*> _pendingWindows;
    Engine::Transform* _windowsLayer = nullptr;
    WindowsHider* _hider = nullptr;
    Engine::EventHandle _hiderClickHandle = 0;
    std::deque<WindowsChain> _windowsChainQueue;
    Engine::RoutineHandle _chainRoutine;
    std::unique_ptr<WindowsChain> _currentWindowsChain;
    std::map<BaseWindow*, Engine::EventHandle> _readyHandles;
    std::map<BaseWindow*, Engine::EventHandle> _closedHandles;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Norvellan::Game
