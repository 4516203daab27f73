#pragma once

#include "App/IAppBackend.h"
#include "App/RoutineRunner.h"

#include <memory>
#include <vector>

namespace Engine {

class AsyncOperation;
class IAppListener;

// The host loop: owns the backend, the frame clock, the routine runner and the
// list of listeners that receive the application callbacks. One live App at a
// time (Instance); everything here runs on the main thread.
//
// One frame (StepFrame), in this order:
//   1. clock: UnscaledDeltaTime = the frame's duration, DeltaTime = that times
//      TimeScale, FrameCount + 1, GameTime and RealtimeSinceStartup advance;
//   2. async operations finished during the previous frame complete;
//   3. OnStart for listeners added since the last frame;
//   4. OnUpdate for every listener;
//   5. routines waiting for the next frame or for seconds resume;
//   6. OnLateUpdate for every listener;
//   7. routines waiting for the end of the frame resume;
//   8. OnFrameEnd for every listener.
// Listeners are called in the order they were added. A listener added during a
// call is first called in the next frame; one removed before its turn is not
// called. Pause, focus and quit reach every listener, started or not.
// An exception from a listener or a resumed routine is written to the
// engine's log and the frame goes on with the next one.
class App {
public:
    // A null backend means the headless one with its default delta.
    explicit App(std::unique_ptr<IAppBackend> backend = nullptr);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The live App, or null. A second live App throws std::logic_error.
    static App* Instance();

    IAppBackend& Backend() { return *_backend; }
    RoutineRunner& Routines() { return _routines; }

    // Adding a listener twice, or removing one that is absent, does nothing.
    void AddListener(IAppListener& listener);
    void RemoveListener(IAppListener& listener);

    // Seconds of scaled game time the current frame advanced.
    float DeltaTime() const { return _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    float TimeScale() const { return _timeScale; }
    // Takes effect from the next frame. A negative or non-finite scale throws
    // std::invalid_argument.
    void SetTimeScale(float scale);
    // Frames begun so far; 0 before the first one.
    int FrameCount() const { return _frameCount; }
    // Scaled game time since start, in seconds.
    double GameTime() const { return _gameTime; }
    // Unscaled time since start, in seconds. Headless this is the sum of the
    // frame durations, never the wall clock.
    double RealtimeSinceStartup() const { return _realtime; }

    // Runs one frame that lasted unscaledDelta seconds (>= 0 and finite, else
    // std::invalid_argument).
    void StepFrame(float unscaledDelta);
    void StepFrames(int count, float unscaledDelta);
    // Runs frames from the backend until Quit; returns the exit code.
    int Run();

    // Application events, passed on to the listeners. SetPaused and SetFocused
    // call listeners only when the flag changes; Quit calls them once.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void Quit();
    bool IsPaused() const { return _isPaused; }
    bool HasFocus() const { return _hasFocus; }
    bool IsQuitting() const { return _isQuitting; }

private:
    friend class AsyncOperation;
    struct ListenerSlot {
        IAppListener* listener;
        bool started;
    };
    // Update and late update reach only listeners that have had OnStart.
    template <typename Call>
    void Dispatch(bool startedOnly, Call&& call);
    void StartListeners();
    void CompleteOperations();
    void Compact();

    std::unique_ptr<IAppBackend> _backend;
    RoutineRunner _routines;
    std::vector<ListenerSlot> _listeners;
    std::vector<std::shared_ptr<AsyncOperation>> _finishingOperations;
    int _dispatchDepth = 0;
    bool _hasRemovedListeners = false;
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    float _timeScale = 1.0f;
    int _frameCount = 0;
    double _gameTime = 0.0;
    double _realtime = 0.0;
    bool _isPaused = false;
    bool _hasFocus = true;
    bool _isQuitting = false;
};

} // namespace Engine
