#include "CommonCore/Juggler/Juggler.h"

#include "App/App.h"
#include "App/IRoutine.h"
#include "CommonCore/Juggler/IAnimateHandler.h"
#include "CommonCore/Juggler/IFocusHandler.h"
#include "CommonCore/Juggler/ILateUpdateHandler.h"
#include "CommonCore/Juggler/IPauseHandler.h"
#include "CommonCore/Juggler/IQuitHandler.h"
#include "CommonCore/Juggler/IUpdateHandler.h"

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

namespace Norvellan::Core {

namespace {

using Engine::RoutinePtr;
using Engine::Wait;

struct JugglerState {
    Juggler* instance = nullptr;
    bool isStarted = false;
    bool isDestroyed = false;
    Juggler::HandlingBlock<IUpdateHandler> updateBlock;
    Juggler::HandlingBlock<IAnimateHandler> animateBlock;
    Juggler::HandlingBlock<ILateUpdateHandler> lateUpdateBlock;
    Juggler::HandlingBlock<IPauseHandler> pauseBlock;
    Juggler::HandlingBlock<IFocusHandler> focusBlock;
    Juggler::HandlingBlock<IQuitHandler> quitBlock;

    // Guards the three fields below; the only lock of the game.
    std::mutex queueLock;
    std::deque<RoutinePtr> mainThreadExecutionQueue;
    // Entries taken out by the running drain; the draining thread appends here
    // so what a drained action enqueues still runs in the same drain.
    std::deque<RoutinePtr> drainBatch;
    std::thread::id drainingThread;
};

// Built on first use, before any driver exists.
JugglerState& JugglerStore()
{
    static JugglerState state;
    return state;
}

// Runs the action in its first step, then waits one frame and ends.
class MainThreadActionWrapper final : public Engine::IRoutine {
public:
    explicit MainThreadActionWrapper(Juggler::Action action) : _action(std::move(action)) {}

    std::optional<Wait> MoveNext() override
    {
        if (_step++ == 0) {
            if (_action)
                _action();
            return Wait::NextFrame();
        }
        return std::nullopt;
    }

private:
    Juggler::Action _action;
    int _step = 0;
};

// Waits delay seconds of scaled game time, then runs the action.
class DelayedAction final : public Engine::IRoutine {
public:
    DelayedAction(Juggler::Action action, float delay) : _action(std::move(action)), _delay(delay) {}

    std::optional<Wait> MoveNext() override
    {
        switch (_step++) {
        case 0:
            return Wait::Seconds(_delay);
        case 1:
            if (_action)
                _action();
            return std::nullopt;
        default:
            return std::nullopt;
        }
    }

private:
    Juggler::Action _action;
    float _delay;
    int _step = 0;
};

// Waits for the end of a frame `waits` times (none when 0 or less), then runs
// the action; the first step is taken inside the start call.
class EndOfFrameDelayedAction final : public Engine::IRoutine {
public:
    EndOfFrameDelayedAction(Juggler::Action action, long long waits) : _action(std::move(action)), _waits(waits) {}

    std::optional<Wait> MoveNext() override
    {
        if (_done)
            return std::nullopt;
        if (_counter < _waits) {
            ++_counter;
            return Wait::EndOfFrame();
        }
        _done = true;
        if (_action)
            _action();
        return std::nullopt;
    }

private:
    Juggler::Action _action;
    long long _waits;
    long long _counter = 0;
    bool _done = false;
};

// The driver that hosts the static routine operations, or null when they must
// do nothing (destroyed). Throws before Execute.
Juggler* GuardedDriver()
{
    JugglerState& state = JugglerStore();
    if (state.isDestroyed)
        return nullptr;
    Juggler::CheckIfStarted();
    if (!state.instance)
        throw std::logic_error("Juggler has no driver to host routines");
    return state.instance;
}

} // namespace

Juggler::Juggler(Engine::App& app) : _app(app), _host(app.Routines())
{
    JugglerState& state = JugglerStore();
    if (state.instance)
        throw std::runtime_error("There must be only one Juggler!");
    state.instance = this;
    _app.AddListener(*this);
}

Juggler::~Juggler()
{
    JugglerState& state = JugglerStore();
    _app.RemoveListener(*this);
    state.instance = nullptr;
    state.isDestroyed = true;
}

Juggler* Juggler::Instance()
{
    return JugglerStore().instance;
}

void Juggler::Execute()
{
    JugglerStore().isStarted = true;
}

bool Juggler::IsStarted()
{
    return JugglerStore().isStarted;
}

bool Juggler::IsDestroyed()
{
    return JugglerStore().isDestroyed;
}

void Juggler::CheckIfStarted()
{
    if (!JugglerStore().isStarted)
        throw std::runtime_error("Juggler is not started yet!");
}

void Juggler::AddUpdateHandler(IUpdateHandler* updateHandler) { JugglerStore().updateBlock.AddHandler(updateHandler); }
void Juggler::AddAnimateHandler(IAnimateHandler* animateHandler) { JugglerStore().animateBlock.AddHandler(animateHandler); }
void Juggler::AddLateUpdateHandler(ILateUpdateHandler* lateUpdateHandler) { JugglerStore().lateUpdateBlock.AddHandler(lateUpdateHandler); }
void Juggler::AddPauseHandler(IPauseHandler* pauseHandler) { JugglerStore().pauseBlock.AddHandler(pauseHandler); }
void Juggler::AddFocusHandler(IFocusHandler* focusHandler) { JugglerStore().focusBlock.AddHandler(focusHandler); }
void Juggler::AddQuitHandler(IQuitHandler* quitHandler) { JugglerStore().quitBlock.AddHandler(quitHandler); }
void Juggler::RemoveUpdateHandler(IUpdateHandler* updateHandler) { JugglerStore().updateBlock.RemoveHandler(updateHandler); }
void Juggler::RemoveAnimateHandler(IAnimateHandler* animateHandler) { JugglerStore().animateBlock.RemoveHandler(animateHandler); }
void Juggler::RemoveLateUpdateHandler(ILateUpdateHandler* lateUpdateHandler) { JugglerStore().lateUpdateBlock.RemoveHandler(lateUpdateHandler); }
void Juggler::RemovePauseHandler(IPauseHandler* pauseHandler) { JugglerStore().pauseBlock.RemoveHandler(pauseHandler); }
void Juggler::RemoveFocusHandler(IFocusHandler* focusHandler) { JugglerStore().focusBlock.RemoveHandler(focusHandler); }
void Juggler::RemoveQuitHandler(IQuitHandler* quitHandler) { JugglerStore().quitBlock.RemoveHandler(quitHandler); }

Engine::RoutineHandle Juggler::StartCoroutine(Engine::RoutinePtr routine)
{
    Juggler* driver = GuardedDriver();
    if (!driver)
        return {};
    return driver->_host.StartRoutine(std::move(routine));
}

void Juggler::StopCoroutine(Engine::RoutineHandle handle)
{
    if (Juggler* driver = GuardedDriver())
        driver->_host.StopRoutine(handle);
}

void Juggler::StopCoroutine(const Engine::RoutinePtr& routine)
{
    if (Juggler* driver = GuardedDriver())
        driver->_host.StopRoutine(routine);
}

void Juggler::Invoke(float delay, Action method)
{
    if (Juggler* driver = GuardedDriver())
        Invoke(driver->_host, delay, std::move(method));
}

void Juggler::InvokeAfterWaitFrame(Action action, int frameCount)
{
    if (Juggler* driver = GuardedDriver())
        InvokeAfterWaitFrame(driver->_host, std::move(action), frameCount);
}

void Juggler::Invoke(Engine::RoutineHost& host, float delay, Action method)
{
    host.StartRoutine(std::make_shared<DelayedAction>(std::move(method), delay));
}

void Juggler::Invoke(Engine::RoutineHost& host, int frames, Action method)
{
    host.StartRoutine(std::make_shared<EndOfFrameDelayedAction>(std::move(method), frames));
}

void Juggler::InvokeAfterWaitFrame(Engine::RoutineHost& host, Action action, int frameCount)
{
    // frameCount + 1 waits: 0 runs at the end of this frame, negative at once.
    host.StartRoutine(std::make_shared<EndOfFrameDelayedAction>(std::move(action), static_cast<long long>(frameCount) + 1));
}

void Juggler::EnqueueInMainThread(Engine::RoutinePtr routine)
{
    JugglerState& state = JugglerStore();
    std::lock_guard lock(state.queueLock);
    if (state.drainingThread == std::this_thread::get_id())
        state.drainBatch.push_back(std::move(routine));
    else
        state.mainThreadExecutionQueue.push_back(std::move(routine));
}

void Juggler::EnqueueInMainThread(Action action)
{
    EnqueueInMainThread(std::make_shared<MainThreadActionWrapper>(std::move(action)));
}

void Juggler::DrainMainThreadQueue()
{
    // Entries run outside the lock: an action may wait on a thread that
    // enqueues. What other threads enqueue meanwhile goes to the queue and runs
    // at the next frame's drain.
    JugglerState& state = JugglerStore();
    {
        std::lock_guard lock(state.queueLock);
        if (state.mainThreadExecutionQueue.empty())
            return;
        state.drainBatch.swap(state.mainThreadExecutionQueue);
        state.drainingThread = std::this_thread::get_id();
    }
    for (;;) {
        RoutinePtr entry;
        {
            std::lock_guard lock(state.queueLock);
            if (state.drainBatch.empty()) {
                state.drainingThread = {};
                return;
            }
            entry = std::move(state.drainBatch.front());
            state.drainBatch.pop_front();
        }
        try {
            StartCoroutine(std::move(entry));
        } catch (...) {
            // The failed entry is gone; those behind it wait for the next
            // drain, still ahead of anything enqueued since.
            std::lock_guard lock(state.queueLock);
            state.mainThreadExecutionQueue.insert(state.mainThreadExecutionQueue.begin(),
                std::make_move_iterator(state.drainBatch.begin()), std::make_move_iterator(state.drainBatch.end()));
            state.drainBatch.clear();
            state.drainingThread = {};
            throw;
        }
    }
}

void Juggler::OnUpdate()
{
    JugglerState& state = JugglerStore();
    state.updateBlock.Pass([](IUpdateHandler* h) { h->Update(); });
    float dt = 0.0f;
    state.animateBlock.Pass([&dt](IAnimateHandler* h) { h->AdvanceTime(dt); }, [&] { dt = _app.DeltaTime(); });
    DrainMainThreadQueue();
}

void Juggler::OnLateUpdate()
{
    JugglerStore().lateUpdateBlock.Pass([](ILateUpdateHandler* h) { h->LateUpdate(); });
}

void Juggler::OnApplicationPause(bool pauseStatus)
{
    JugglerStore().pauseBlock.Pass([pauseStatus](IPauseHandler* h) { h->OnApplicationPause(pauseStatus); });
}

void Juggler::OnApplicationFocus(bool hasFocus)
{
    JugglerStore().focusBlock.Pass([hasFocus](IFocusHandler* h) { h->OnApplicationFocus(hasFocus); });
}

void Juggler::OnApplicationQuit()
{
    JugglerStore().quitBlock.Pass([](IQuitHandler* h) { h->OnApplicationQuit(); });
}

void Juggler::ResetForTests()
{
    JugglerState& state = JugglerStore();
    if (state.instance)
        throw std::logic_error("Destroy the Juggler before resetting it");
    state.isStarted = false;
    state.isDestroyed = false;
    state.updateBlock.Clear();
    state.animateBlock.Clear();
    state.lateUpdateBlock.Clear();
    state.pauseBlock.Clear();
    state.focusBlock.Clear();
    state.quitBlock.Clear();
    std::lock_guard lock(state.queueLock);
    state.mainThreadExecutionQueue.clear();
    state.drainBatch.clear();
    state.drainingThread = {};
}

} // namespace Norvellan::Core
