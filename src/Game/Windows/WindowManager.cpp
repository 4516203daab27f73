/*
 * Opens, orders and closes windows on one layer. Open places a window and records it as active,
 * unqueued or waiting in the queue; PrepareWindow then subscribes to its OnLoaded, and
 * OnWindowReadyToOpen shows it once its content is there. Close subscribes to OnClosed before
 * starting the hide, and the closed handlers drop the window, prepare the next queued one and
 * check whether none is left. The two handle maps keep at most one subscription per window, so
 * repeated opens or closes do not stack handlers. Window chains run beside this in a coroutine
 * that starts the next one only while HasWindowsChain is false.
 */
#include "Game/Windows/WindowManager.h"

#include "App/Routine.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Debugging/Syslog.h"
#include "CommonCore/Juggler/Juggler.h"
#include "CommonCore/Processes/SerialProcess.h"
#include "Game/Windows/BaseWindow.h"
#include "Game/Windows/WindowsHider.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Ui/RectTransform.h"

#include <algorithm>

namespace Norvellan::Game {

namespace {

// Returned by reference, so the constructor, the destructor and Dispose can assign the shared
// pointer through it.
WindowManager*& CurrentInstance()
{
    static WindowManager* instance = nullptr;
    return instance;
}

std::string NameOf(const BaseWindow* window)
{
    return window ? window->Name() : std::string("null");
}

template <typename Windows>
bool Contains(const Windows& windows, const BaseWindow* window)
{
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

// Compares the squared distance from (1, 1, 1), so the tolerance is about 0.00001: a scale of
// 1.0001 on one axis gives about 1e-8 and does not count as unit.
bool IsUnitScale(Engine::Vector3 scale)
{
    const float dx = scale.x - 1.0f, dy = scale.y - 1.0f, dz = scale.z - 1.0f;
    return dx * dx + dy * dy + dz * dz < 1e-10f;
}

} // namespace

WindowManager* WindowManager::Instance() { return CurrentInstance(); }

// The newest manager becomes the instance, even while an older one still exists.
WindowManager::WindowManager(Engine::Transform* windowsLayer) : _windowsLayer(windowsLayer)
{
    CurrentInstance() = this;
    if (_windowsLayer)
        CreateHider();
}

WindowManager::~WindowManager()
{
    *_alive = false;
    // The routine holds a raw pointer to this manager. Clearing the alive flag first makes a late
    // resume leave its loop without touching that pointer.
    if (_chainRoutine)
        Core::Juggler::StopCoroutine(_chainRoutine);
    // A manager created later may already have taken the slot, and it must keep it.
    if (CurrentInstance() == this)
        CurrentInstance() = nullptr;
}

void WindowManager::CreateHider()
{
    Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>("WindowsHider");
    object->GetTransform().SetParent(_windowsLayer, false);
    _hider = object->AddComponent<WindowsHider>();
    _hider->Prepare();
    _hiderClickHandle = _hider->OnHiderClick.Add([this] { TryCloseActiveWindowOnHiderClick(); });
}

// The click handler captures this manager, so it is removed before the object is destroyed and no
// later tap can call back into it.
void WindowManager::DestroyHider()
{
    if (!_hider)
        return;
    _hider->OnHiderClick.Remove(_hiderClickHandle);
    Engine::Object::Destroy(&_hider->GetGameObject());
    _hider = nullptr;
}

// Counts windows still in the queue as opened: one active, two queued and one unqueued give 4.
// Pending windows are not added, because they already stand in one of these places.
int WindowManager::OpenedWindowsAmount() const
{
    return static_cast<int>(_unqueuedWindows.size() + _queuedWindows.size()) + (_activeWindow ? 1 : 0);
}

void WindowManager::Open(BaseWindow* window, bool useQueue, Engine::GameObject* fromObject, bool worldPositionStays)
{
    Core::Debug::LogFormat("[WinMgr] open: {0}, q={1}", NameOf(window), useQueue ? "True" : "False");
    Core::Syslog::LogInfo(NameOf(window) + " open");
    PlaceWindowOnWindowsLayer(window, fromObject, worldPositionStays);
    // Raised before the window enters the queue, the active slot or the unqueued list, so
    // listeners still see the counts from before this opening.
    OnOpenWindow.Raise(window);
    if (useQueue) {
        if (_activeWindow) {
            // A waiting window is already placed and pending, but it is neither activated nor
            // prepared until OpenNextQueuedWindow takes it.
            _queuedWindows.push_back(window);
            return;
        }
        _activeWindow = window;
    } else {
        _unqueuedWindows.push_back(window);
    }
    PrepareWindow(window);
}

// Marks the window as pending even when it needs no move. A window already on the layer keeps its
// position, and fromObject is then not used.
void WindowManager::PlaceWindowOnWindowsLayer(BaseWindow* window, Engine::GameObject* fromObject,
                                              bool worldPositionStays)
{
    _pendingWindows.push_back(window);
    Engine::Transform& transform = window->GetTransform();
    if (!_windowsLayer || transform.Parent() == _windowsLayer)
        return;
    const Engine::Vector3 position
        = fromObject ? fromObject->GetTransform().Position() : _windowsLayer->Position();
    transform.SetParent(_windowsLayer, worldPositionStays);
    // Set after the parenting, so the window ends at the chosen point whatever worldPositionStays
    // did to its position.
    transform.SetPosition(position);
}

void WindowManager::PrepareQueuedWindow(BaseWindow* window)
{
    _activeWindow = window;
    PrepareWindow(window);
}

void WindowManager::PrepareWindow(BaseWindow* window)
{
    OnPrepareWindowForShow(window);
    Unsubscribe(_readyHandles, window->OnLoaded, window);
    // Subscribed before Prepare, because content that is ready at once could raise OnLoaded inside
    // that call and the window would never be shown.
    _readyHandles[window] = window->OnLoaded.Add([this](BaseWindow* ready) { OnWindowReadyToOpen(ready); });
    window->GetGameObject().SetActive(true);
    window->Prepare();
    RearrangeHider();
}

void WindowManager::OnWindowReadyToOpen(BaseWindow* window)
{
    if (_hider)
        _hider->TryShow();
    Unsubscribe(_readyHandles, window->OnLoaded, window);
    window->GetTransform().SetAsLastSibling();
    // Removes one entry only, so a second opening of the same window, still waiting in the queue,
    // stays pending.
    if (const auto it = std::find(_pendingWindows.begin(), _pendingWindows.end(), window);
        it != _pendingWindows.end())
        _pendingWindows.erase(it);
    if (!IsUnitScale(window->GetTransform().LocalScale()))
        window->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    window->Show();
    OnWindowOpeningEvent.Raise(window);
    // Keyed by this manager and removed on its first call, so one opening raises
    // OnWindowOpenedEvent once.
    window->AddOnOpened(this, [this](BaseWindow* opened) {
        opened->RemoveOnOpened(this);
        OnWindowOpenedEvent.Raise(opened);
    });
}

// Keeps the dim under the topmost active child. With children [dim, A, B], B has index 2, so the
// dim moves to 1 and the order becomes [A, dim, B]. A single window needs only index 0, and with
// none open the dim stays where it is to fade out.
void WindowManager::RearrangeHider()
{
    if (!_hider || !_windowsLayer)
        return;
    const int opened = OpenedWindowsAmount();
    Engine::Transform& hider = _hider->GetTransform();
    if (opened == 1) {
        hider.SetSiblingIndex(0);
        return;
    }
    if (opened < 2)
        return;
    for (int i = _windowsLayer->ChildCount() - 1; i >= 0; --i) {
        Engine::Transform* child = _windowsLayer->GetChild(i);
        if (child->GetGameObject().ActiveSelf()) {
            hider.SetSiblingIndex(std::max(0, child->GetSiblingIndex() - 1));
            return;
        }
    }
}

void WindowManager::Close(BaseWindow* window)
{
    Core::Debug::LogFormat("[WinMgr] close: {0}", NameOf(window));
    Core::Syslog::LogInfo(NameOf(window) + " close");
    OnWindowClose(window);
    // Searched after the OnWindowClose hook, so a change the hook makes to the lists cannot leave
    // these iterators invalid.
    const auto queued = std::find(_queuedWindows.begin(), _queuedWindows.end(), window);
    const auto unqueued = std::find(_unqueuedWindows.begin(), _unqueuedWindows.end(), window);
    if (window && window == _activeWindow) {
        // Announces the closing before the hide starts, and only with an empty queue. Outside a
        // chain the window's own flag decides; inside a chain it is enough that no unqueued window
        // is left.
        if (_queuedWindows.empty()
            && ((!HasWindowsChain && window->SendOnAllWindowsClosedEvent)
                || (HasWindowsChain && _unqueuedWindows.empty())))
            OnAllWindowsClosingEvent.Raise();
        Unsubscribe(_closedHandles, window->OnClosed, window);
        // Subscribed before HideOrDrop, which can end the close within the call when the content
        // is still loading.
        _closedHandles[window] = window->OnClosed.Add([this](BaseWindow* closed) { OnActiveWindowClosed(closed); });
        HideOrDrop(window);
    } else if (queued != _queuedWindows.end()) {
        // A queued window was never prepared, so there is no hide to wait for: leaving the queue
        // and the pending list ends its opening.
        _queuedWindows.erase(queued);
        ForgetPending(window);
    } else if (unqueued != _unqueuedWindows.end()) {
        if (!_activeWindow && _unqueuedWindows.size() == 1)
            OnAllWindowsClosingEvent.Raise();
        Unsubscribe(_closedHandles, window->OnClosed, window);
        _closedHandles[window]
            = window->OnClosed.Add([this](BaseWindow* closed) { OnUnqueuedWindowClosed(closed); });
        HideOrDrop(window);
    } else {
        Core::Debug::LogError("WindowManager -> Close: window (" + NameOf(window)
                              + ") not registered in WindowManager. ActiveWindow= " + NameOf(_activeWindow)
                              + ". QueuedWindows.Count= " + std::to_string(_queuedWindows.size())
                              + ". UnqueuedWindows.Count= " + std::to_string(_unqueuedWindows.size()));
        if (window)
            window->Hide();
    }
    OnWindowCloseEvent.Raise(window);
}

void WindowManager::HideOrDrop(BaseWindow* window)
{
    // Its content still loads: it has no show to hide (its Hide would do
    // nothing and its closed event never come), so it is closed now and its
    // content, once ready, shows nothing.
    if (window->State() == WindowState::Closed && Contains(_pendingWindows, window)) {
        // Must come before the close ends: the closed handlers take a pending window for one that
        // was opened again and could keep it.
        ForgetPending(window);
        window->EndUnshownClose();
        return;
    }
    window->Hide();
}

void WindowManager::OnActiveWindowClosed(BaseWindow* window)
{
    // Read before Dispose, so the value used at the end does not depend on what disposal does to
    // the window.
    const bool send = window->SendOnAllWindowsClosedEvent;
    Unsubscribe(_closedHandles, window->OnClosed, window);
    // Opened again unqueued from its own closed event: it is showing already.
    if (!IsOpeningAgain(window) || !Contains(_unqueuedWindows, window))
        window->Dispose(false);
    // Freed before the next steps: RearrangeHider must not count the closed window, and the next
    // queued window takes this slot. With B and C queued behind A, B becomes active, C still
    // waits, and the check below finds two opened windows and raises nothing.
    _activeWindow = nullptr;
    RearrangeHider();
    OpenNextQueuedWindow();
    CheckAllWindowsClosed(send);
}

void WindowManager::OnUnqueuedWindowClosed(BaseWindow* window)
{
    const bool send = window->SendOnAllWindowsClosedEvent;
    Unsubscribe(_closedHandles, window->OnClosed, window);
    // Opened again from its own closed event, it keeps that opening's entry and is showing already.
    const bool again = IsOpeningAgain(window);
    if (!again)
        std::erase(_unqueuedWindows, window);
    else if (const auto it = std::find(_unqueuedWindows.begin(), _unqueuedWindows.end(), window);
             it != _unqueuedWindows.end())
        _unqueuedWindows.erase(it);
    // A window opened again through the queue while another one is active has not been prepared
    // yet, so it is disposed here and prepared later on its turn.
    if (!again || (window != _activeWindow && !Contains(_unqueuedWindows, window)))
        window->Dispose(false);
    RearrangeHider();
    CheckAllWindowsClosed(send);
}

bool WindowManager::IsOpeningAgain(const BaseWindow* window) const
{
    // A closed window has ended its hide: any other state, or a wait for its
    // content, is an opening made since.
    return window->State() != WindowState::Closed || Contains(_pendingWindows, window);
}

// Placing and OnOpenWindow were already done in Open, so only the preparation is left. The window
// leaves the queue first, or it would be counted both there and as active.
void WindowManager::OpenNextQueuedWindow()
{
    if (_queuedWindows.empty())
        return;
    BaseWindow* next = _queuedWindows.front();
    _queuedWindows.pop_front();
    PrepareQueuedWindow(next);
}

// The flag comes from the window that closed last, so it can silence the event but not the
// fade-out of the dim.
void WindowManager::CheckAllWindowsClosed(bool needDispatchAllWindowsClosed)
{
    if (HasOpenedWindows())
        return;
    if (_hider)
        _hider->TryHide();
    if (needDispatchAllWindowsClosed)
        OnAllWindowsClosedEvent.Raise();
}

// Unqueued windows lie over the active one, the latest on top. Null when nothing is shown or
// loading.
BaseWindow* WindowManager::TopmostWindow() const
{
    return _unqueuedWindows.empty() ? _activeWindow : _unqueuedWindows.back();
}

// A forced close goes straight through Close; otherwise the window itself decides in
// OnCloseTriggered how to answer.
void WindowManager::CloseCurrent(bool force)
{
    BaseWindow* window = TopmostWindow();
    if (!window)
        return;
    if (force)
        Close(window);
    else
        window->OnCloseTriggered();
}

void WindowManager::TryCloseActiveWindowOnHiderClick()
{
    BaseWindow* window = TopmostWindow();
    // Only a fully open window answers, so a tap on the dim during the show or hide animation does
    // nothing.
    if (window && window->State() == WindowState::Open && window->ClosedByHiderClick())
        window->OnCloseTriggered();
}

void WindowManager::CloseAllWindows(bool immediate, bool destroyObj)
{
    if (hasBlockedWindow)
        return;
    OnCloseAllWindows();
    // The chain and the queue end before any window closes, otherwise a closed active window would
    // bring up the next queued one.
    EndWindowChainProcess(destroyObj);
    ClearQueue(destroyObj);
    if (!immediate) {
        if (_activeWindow)
            Close(_activeWindow);
        // Iterates over a copy, because Close can end at once for a window still loading and then
        // removes it from the member list.
        const std::vector<BaseWindow*> unqueued = _unqueuedWindows;
        for (BaseWindow* window : unqueued)
            Close(window);
        return;
    }
    // Immediate closing disposes windows without a hide. The slot is emptied and the closed
    // handler removed first, so nothing triggered by Dispose runs the normal closing path for this
    // window.
    if (BaseWindow* active = std::exchange(_activeWindow, nullptr)) {
        ForgetPending(active);
        Unsubscribe(_closedHandles, active->OnClosed, active);
        active->Dispose(destroyObj);
    }
    const std::vector<BaseWindow*> unqueued = std::move(_unqueuedWindows);
    _unqueuedWindows.clear();
    for (BaseWindow* window : unqueued) {
        ForgetPending(window);
        Unsubscribe(_closedHandles, window->OnClosed, window);
        window->Dispose(destroyObj);
    }
    if (destroyObj && _windowsLayer) {
        // Collected first, since disposing with destruction may remove children from the layer
        // while it is being walked.
        std::vector<BaseWindow*> parked;
        for (int i = 0; i < _windowsLayer->ChildCount(); ++i)
            if (auto* window = _windowsLayer->GetChild(i)->GetGameObject().GetComponent<BaseWindow>())
                parked.push_back(window);
        for (BaseWindow* window : parked) {
            ForgetPending(window);
            window->Dispose(true);
        }
    }
    CheckAllWindowsClosed(true);
}

void WindowManager::ClearQueue(bool destroyObj)
{
    const std::deque<BaseWindow*> queued = std::move(_queuedWindows);
    // A moved-from deque is valid but its content is unspecified, so it is emptied explicitly
    // before the windows are disposed.
    _queuedWindows.clear();
    for (BaseWindow* window : queued) {
        ForgetPending(window);
        window->Dispose(destroyObj);
    }
}

// Removes all pending entries and the OnLoaded handler together, so content that arrives late no
// longer shows the window.
void WindowManager::ForgetPending(BaseWindow* window)
{
    std::erase(_pendingWindows, window);
    Unsubscribe(_readyHandles, window->OnLoaded, window);
}

// Does nothing when the window has no stored handle, so callers may use it before each new
// subscription.
void WindowManager::Unsubscribe(std::map<BaseWindow*, Engine::EventHandle>& handles,
                                Engine::Event<BaseWindow*>& event, BaseWindow* window)
{
    if (const auto it = handles.find(window); it != handles.end()) {
        event.Remove(it->second);
        handles.erase(it);
    }
}

// A window still waiting in the queue counts too, because Open marks it pending. With an empty
// list the result is true.
bool WindowManager::HasPending(const std::string& windowName) const
{
    return std::none_of(_pendingWindows.begin(), _pendingWindows.end(),
                        [&windowName](const BaseWindow* window) { return window->Name() == windowName; });
}

void WindowManager::DestroyIfNeed(BaseWindow* window)
{
    window->Dispose(false);
}

void WindowManager::Dispose()
{
    // Runs while the dim still exists, because the final check calls TryHide on it.
    CloseAllWindows(true, true);
    DestroyHider();
    if (CurrentInstance() == this)
        CurrentInstance() = nullptr;
}

void WindowManager::BeginWindowChainProcess(std::shared_ptr<Core::SerialProcess> process, Action onDone)
{
    if (!process) {
        if (onDone)
            onDone();
        return;
    }
    _windowsChainQueue.push_back({std::move(process), std::move(onDone)});
    // One routine serves the whole queue. A chain added while it runs is picked up by its loop.
    if (!_chainRoutine)
        _chainRoutine = Core::Juggler::StartCoroutine(CheckChainQueueEnumerator(this, _alive));
}

// Starts one chain at a time, polling once per frame. With P1 and P2 queued, P1 starts,
// HasWindowsChain holds P2 back, and P2 is taken on the first resume after OnChainDone clears it.
// The shared alive flag is tested after each wait, before self is used.
Engine::Routine WindowManager::CheckChainQueueEnumerator(WindowManager* self, std::shared_ptr<bool> alive)
{
    while (*alive && !self->_windowsChainQueue.empty()) {
        if (self->HasWindowsChain) {
            co_yield Engine::Wait::NextFrame();
            continue;
        }
        self->_currentWindowsChain = std::make_unique<WindowsChain>(std::move(self->_windowsChainQueue.front()));
        self->_windowsChainQueue.pop_front();
        const std::shared_ptr<Core::SerialProcess> process = self->_currentWindowsChain->Process;
        const auto state = process->CurrentState();
        if (state != Core::Process::State::Complete && state != Core::Process::State::Aborted) {
            // Set before Execute: a process that finishes within the call clears the flag through
            // OnChainDone, and setting it afterwards would block the queue for good.
            self->HasWindowsChain = true;
            process->OnKill.Add([self] { self->OnChainDone(); });
            process->Execute([self] { self->OnChainDone(); });
        }
        co_yield Engine::Wait::NextFrame();
    }
    if (*alive)
        self->_chainRoutine = {};
}

void WindowManager::OnChainDone()
{
    HasWindowsChain = false;
    if (!_currentWindowsChain || !_currentWindowsChain->OnDone)
        return;
    // The handler may begin the next chain, which can take the current slot
    // at once: the ending chain (its process and this handler) lives on here.
    const WindowsChain ending = *_currentWindowsChain;
    ending.OnDone();
}

void WindowManager::EndWindowChainProcess(bool destroyObj)
{
    // Stopped before the kill, so this routine cannot start a waiting chain once the current one
    // ends.
    if (_chainRoutine) {
        Core::Juggler::StopCoroutine(_chainRoutine);
        _chainRoutine = {};
    }
    if (_currentWindowsChain && _currentWindowsChain->Process)
        _currentWindowsChain->Process->KillIfIncomplete();
    // Emptied after the kill, so chains still waiting, including those added by the ending chain's
    // handler, are dropped as well.
    _windowsChainQueue.clear();
    ClearQueue(destroyObj);
}

} // namespace Norvellan::Game
