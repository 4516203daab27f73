#pragma once

#include "App/IAppListener.h"
#include "App/RoutineHandle.h"
#include "App/RoutineHost.h"
#include "App/Wait.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <list>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {
class App;
}

namespace Norvellan::Core {

class IAnimateHandler;
class IFocusHandler;
class ILateUpdateHandler;
class IPauseHandler;
class IQuitHandler;
class IUpdateHandler;

// The frame driver. One Juggler lives on the App for the whole run; it takes
// the App's per-frame, late, pause, focus and quit calls and hands them to the
// registered handlers, and it hosts routines and delayed calls for plain
// objects that cannot host routines themselves.
//
// All state is static, one copy for the run, so handlers may be registered
// (and actions enqueued) before the driver exists; nothing is called until it
// does. Everything is main-thread only except EnqueueInMainThread.
//
// Per frame (App update): the update pass, then the animate pass (with the
// frame's scaled delta; an animate handler added by an update handler this
// frame is already called), then the main-thread queue drain. App late update:
// the late-update pass. A handler added during a pass of its own kind is first
// called in the next pass; a handler may remove itself or any other during a
// pass. Nothing a handler throws is caught here: it ends the rest of that call
// for the frame.
//
// Routine operations (StartCoroutine, StopCoroutine, Invoke,
// InvokeAfterWaitFrame) throw "Juggler is not started yet!" before Execute and
// do nothing once the driver was destroyed.
class Juggler final : public Engine::IAppListener {
public:
    using Action = std::function<void()>;

    // The handler list of one kind, in call order; the same handler may stand
    // in it more than once. Holds plain references and owns nothing.
    template <typename THandler>
    class HandlingBlock {
    public:
        // Appended at once when no pass runs and nothing is pending; else parked
        // until the next pass of this block.
        void AddHandler(THandler* handler)
        {
            if (_nextHandlerNodeForDispatch == _handlers.end() && _pendingHandlers.empty())
                _handlers.push_back(handler);
            else
                _pendingHandlers.push_back(handler);
        }

        // Removes one registration: the node due next in a running pass first,
        // else the first node holding it, else its first pending entry.
        void RemoveHandler(THandler* handler)
        {
            if (_nextHandlerNodeForDispatch != _handlers.end() && *_nextHandlerNodeForDispatch == handler) {
                auto node = _nextHandlerNodeForDispatch++;
                _handlers.erase(node);
                return;
            }
            for (auto it = _handlers.begin(); it != _handlers.end(); ++it) {
                if (*it == handler) {
                    _handlers.erase(it);
                    return;
                }
            }
            for (auto it = _pendingHandlers.begin(); it != _pendingHandlers.end(); ++it) {
                if (*it == handler) {
                    _pendingHandlers.erase(it);
                    return;
                }
            }
        }

        void ConcatPendingHandlers()
        {
            if (_pendingHandlers.empty())
                return;
            _handlers.insert(_handlers.end(), _pendingHandlers.begin(), _pendingHandlers.end());
            _pendingHandlers.clear();
        }

        // Merges pending handlers; if any handler is registered, calls
        // beforeFirst() once, then call(handler) for each node in turn. An
        // exception leaves the pass marker set, so additions stay pending until
        // the next pass.
        template <typename Call, typename BeforeFirst>
        void Pass(Call&& call, BeforeFirst&& beforeFirst)
        {
            ConcatPendingHandlers();
            if (_handlers.empty())
                return;
            beforeFirst();
            auto current = _handlers.begin();
            while (current != _handlers.end()) {
                _nextHandlerNodeForDispatch = std::next(current);
                call(*current);
                current = _nextHandlerNodeForDispatch;
            }
        }
        template <typename Call>
        void Pass(Call&& call)
        {
            Pass(std::forward<Call>(call), [] {});
        }

        std::size_t Count() const { return _handlers.size() + _pendingHandlers.size(); }
        void Clear()
        {
            _handlers.clear();
            _pendingHandlers.clear();
            _nextHandlerNodeForDispatch = _handlers.end();
        }

    private:
        std::list<THandler*> _handlers;
        std::vector<THandler*> _pendingHandlers;
        // end() stands for "empty": no pass, or the pass is on its last node.
        typename std::list<THandler*>::iterator _nextHandlerNodeForDispatch = _handlers.end();
    };

    // Becomes the driver and attaches to the app's callbacks. Throws
    // std::runtime_error "There must be only one Juggler!" while another
    // driver is live.
    explicit Juggler(Engine::App& app);
    // Detaches, ends the routines and delayed calls it hosts and marks the
    // driver destroyed for the rest of the run.
    ~Juggler() override;
    Juggler(const Juggler&) = delete;
    Juggler& operator=(const Juggler&) = delete;

    // The live driver, or null.
    static Juggler* Instance();
    // Host of the routines started through the static operations.
    Engine::RoutineHost& Host() { return _host; }

    // Marks the driver started; the application root calls it once.
    static void Execute();
    static bool IsStarted();
    static bool IsDestroyed();
    // Throws std::runtime_error "Juggler is not started yet!" unless started.
    static void CheckIfStarted();

    static void AddUpdateHandler(IUpdateHandler* updateHandler);
    static void AddAnimateHandler(IAnimateHandler* animateHandler);
    static void AddLateUpdateHandler(ILateUpdateHandler* lateUpdateHandler);
    static void AddPauseHandler(IPauseHandler* pauseHandler);
    static void AddFocusHandler(IFocusHandler* focusHandler);
    static void AddQuitHandler(IQuitHandler* quitHandler);
    static void RemoveUpdateHandler(IUpdateHandler* updateHandler);
    static void RemoveAnimateHandler(IAnimateHandler* animateHandler);
    static void RemoveLateUpdateHandler(ILateUpdateHandler* lateUpdateHandler);
    static void RemovePauseHandler(IPauseHandler* pauseHandler);
    static void RemoveFocusHandler(IFocusHandler* focusHandler);
    static void RemoveQuitHandler(IQuitHandler* quitHandler);

    // Starts the routine on the driver's host (its first step runs at once);
    // the empty handle once the driver was destroyed.
    static Engine::RoutineHandle StartCoroutine(Engine::RoutinePtr routine);
    static void StopCoroutine(Engine::RoutineHandle handle);
    static void StopCoroutine(const Engine::RoutinePtr& routine);

    // Runs method once after delay seconds of scaled game time. Delayed calls
    // return no handle and end only with their host.
    static void Invoke(float delay, Action method);
    // Runs method(params...) after delay; the arguments are copied now (values
    // by value, pointers as pointers) and passed in order then. One to four.
    template <typename F, typename... T>
        requires(sizeof...(T) >= 1 && sizeof...(T) <= 4 && std::invocable<std::decay_t<F>&, std::decay_t<T>&...>)
    static void Invoke(float delay, F&& method, T&&... params)
    {
        Invoke(delay, BindArguments(std::forward<F>(method), std::forward<T>(params)...));
    }
    // Waits for the end of a frame frameCount + 1 times, then runs the action:
    // 0 at the end of this frame, 1 at the end of the next, negative at once.
    static void InvokeAfterWaitFrame(Action action, int frameCount);

    // The only entry point for other threads: appends, under the queue's lock,
    // an entry that starts the routine (through StartCoroutine, with its
    // guards) at the next drain. Called on the main thread it also goes
    // through the queue.
    static void EnqueueInMainThread(Engine::RoutinePtr routine);
    // The action runs at the next drain; a routine wrapping it then waits one
    // frame and ends.
    static void EnqueueInMainThread(Action action);

    // The same delayed calls on another host, without the started/destroyed
    // guards.
    static void Invoke(Engine::RoutineHost& host, float delay, Action method);
    // Waits frames ends of frame (0 or less: at once), then runs the action.
    static void Invoke(Engine::RoutineHost& host, int frames, Action method);
    template <typename F, typename... T>
        requires(sizeof...(T) >= 1 && sizeof...(T) <= 4 && std::invocable<std::decay_t<F>&, std::decay_t<T>&...>)
    static void Invoke(Engine::RoutineHost& host, float delay, F&& method, T&&... params)
    {
        Invoke(host, delay, BindArguments(std::forward<F>(method), std::forward<T>(params)...));
    }
    static void InvokeAfterWaitFrame(Engine::RoutineHost& host, Action action, int frameCount);

    // Tests only: destroys nothing, but forgets every handler, queued entry and
    // flag, as if the class had never been used. Fails if a driver is live.
    static void ResetForTests();

    // Engine::IAppListener
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    template <typename F, typename... T>
    static Action BindArguments(F&& method, T&&... params)
    {
        return [method = std::decay_t<F>(std::forward<F>(method)),
                   args = std::tuple<std::decay_t<T>...>(std::forward<T>(params)...)]() mutable {
            std::apply(method, args);
        };
    }

    void DrainMainThreadQueue();

    Engine::App& _app;
    Engine::RoutineHost _host;
};

} // namespace Norvellan::Core
