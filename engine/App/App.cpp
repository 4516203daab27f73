/*
 * Drives the frame loop and calls listeners from a list that they may change while it is being
 * walked. StepFrame moves the clock first, then alternates listener dispatches with the routine
 * runner's phases, and Run repeats it with durations from the backend. Removal only empties a
 * slot; Compact erases empty slots once no dispatch is under way. SetPaused, SetFocused and Quit
 * go through the same dispatch and can be called from inside a callback.
 */
#include "App/App.h"

#include "App/AsyncOperation.h"
#include "App/HeadlessBackend.h"
#include "App/IAppBackend.h"
#include "App/IAppListener.h"
#include "Core/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

namespace Engine {

namespace {
App* s_instance = nullptr;

template <typename Fn>
void GuardedListenerCall(Fn&& fn)
{
    try {
        fn();
    } catch (const std::exception& error) {
        Log::Exception(error);
    } catch (...) {
        Log::Error("A listener failed with an unknown exception");
    }
}
} // namespace

App::App(std::unique_ptr<IAppBackend> backend)
{
    if (s_instance)
        throw std::logic_error("Only one App may be live at a time");
    _backend = backend ? std::move(backend) : std::make_unique<HeadlessBackend>();
    s_instance = this;
}

App::~App()
{
    if (s_instance == this)
        s_instance = nullptr;
}

App* App::Instance()
{
    return s_instance;
}

void App::AddListener(IAppListener& listener)
{
    for (const auto& slot : _listeners)
        if (slot.listener == &listener)
            return;
    // A listener removed and added again during a dispatch gets a new slot here, so OnStart
    // reaches it once more.
    _listeners.push_back(ListenerSlot{&listener, false});
}

void App::RemoveListener(IAppListener& listener)
{
    for (auto& slot : _listeners) {
        if (slot.listener == &listener) {
            // Erasing here would shift the slots under a dispatch that walks them by index.
            slot.listener = nullptr;
            _hasRemovedListeners = true;
            break;
        }
    }
    Compact();
}

void App::Compact()
{
    if (_dispatchDepth > 0 || !_hasRemovedListeners)
        return;
    std::erase_if(_listeners, [](const ListenerSlot& s) { return s.listener == nullptr; });
    _hasRemovedListeners = false;
}

template <typename Call>
void App::Dispatch(bool startedOnly, Call&& call)
{
    // Dispatches nest, for example when OnUpdate calls SetPaused: the depth goes 1, 2, 1, 0 and
    // only the return to 0 lets Compact erase.
    ++_dispatchDepth;
    // Listeners added during the dispatch sit behind the snapshot.
    const std::size_t count = _listeners.size();
    for (std::size_t i = 0; i < count; ++i) {
        IAppListener* listener = _listeners[i].listener;
        if (listener && (_listeners[i].started || !startedOnly))
            GuardedListenerCall([&] { call(*listener); });
    }
    --_dispatchDepth;
    Compact();
}

void App::StartListeners()
{
    ++_dispatchDepth;
    const std::size_t count = _listeners.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!_listeners[i].listener || _listeners[i].started)
            continue;
        // Set before the call, so a listener whose OnStart throws is not started again and still
        // gets its updates.
        _listeners[i].started = true;
        IAppListener* listener = _listeners[i].listener;
        GuardedListenerCall([&] { listener->OnStart(); });
    }
    --_dispatchDepth;
    Compact();
}

void App::SetTimeScale(float scale)
{
    if (!std::isfinite(scale) || scale < 0.0f)
        throw std::invalid_argument("Time scale must be finite and not negative");
    _timeScale = scale;
}

void App::CompleteOperations()
{
    // Operations finished by a completion handler wait for the next frame.
    std::vector<std::shared_ptr<AsyncOperation>> finishing;
    finishing.swap(_finishingOperations);
    for (auto& operation : finishing)
        GuardedListenerCall([&] { operation->Complete(); });
}

void App::StepFrame(float unscaledDelta)
{
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0.0f)
        throw std::invalid_argument("Frame duration must be finite and not negative");
    _unscaledDeltaTime = unscaledDelta;
    // With a scale of 0.5 a frame of 0.02 s adds 0.01 s to game time and 0.02 s to real time; at
    // scale 0 only real time and the frame count move.
    _deltaTime = unscaledDelta * _timeScale;
    ++_frameCount;
    _gameTime += static_cast<double>(_deltaTime);
    _realtime += static_cast<double>(_unscaledDeltaTime);
    _routines.AdvanceClock(_frameCount, _gameTime, _realtime);

    // Completion comes before the starts, so a listener added by a completion handler gets OnStart
    // in this same frame.
    CompleteOperations();
    StartListeners();
    Dispatch(true, [](IAppListener& l) { l.OnUpdate(); });
    _routines.ResumeFrameWaits();
    Dispatch(true, [](IAppListener& l) { l.OnLateUpdate(); });
    _routines.ResumeEndOfFrameWaits();
    Dispatch(true, [](IAppListener& l) { l.OnFrameEnd(); });
}

void App::StepFrames(int count, float unscaledDelta)
{
    for (int i = 0; i < count; ++i)
        StepFrame(unscaledDelta);
}

int App::Run()
{
    while (!_isQuitting) {
        const float delta = _backend->BeginFrame(*this);
        // BeginFrame may have quit the app; without this check one more frame would run.
        if (_isQuitting)
            break;
        StepFrame(delta);
        _backend->EndFrame(*this);
    }
    return 0;
}

void App::SetPaused(bool paused)
{
    if (paused == _isPaused)
        return;
    _isPaused = paused;
    Dispatch(false, [paused](IAppListener& l) { l.OnApplicationPause(paused); });
}

void App::SetFocused(bool focused)
{
    if (focused == _hasFocus)
        return;
    _hasFocus = focused;
    Dispatch(false, [focused](IAppListener& l) { l.OnApplicationFocus(focused); });
}

void App::Quit()
{
    if (_isQuitting)
        return;
    // Set first, so a Quit from within OnApplicationQuit returns at once.
    _isQuitting = true;
    Dispatch(false, [](IAppListener& l) { l.OnApplicationQuit(); });
}

} // namespace Engine
