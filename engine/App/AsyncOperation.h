#pragma once

#include "Core/Event.h"

#include <memory>

namespace Engine {

class App;

// A piece of engine work that finishes on a later frame (a scene or asset
// load). Shared by the engine part doing the work and whoever waits on it.
// Consumers read IsDone and Progress and may subscribe to Completed; the work
// side reports SetProgress and Finish. Completion is seen on the next frame
// after Finish: at the start of that frame the operation turns done, its
// progress becomes 1 and Completed is raised once, on the main thread.
// Handlers added after completion are not called; check IsDone first.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    static std::shared_ptr<AsyncOperation> Create();

    bool IsDone() const { return _isDone; }
    // 0 to 1.
    float Progress() const { return _progress; }
    Event<AsyncOperation&>& Completed() { return _completed; }

    // Clamped to 0..1; ignored once done.
    void SetProgress(float progress);
    // Hands the operation to the running App, which completes it on its next
    // frame. A second call does nothing. Without an App it throws std::logic_error.
    void Finish();

private:
    friend class App;
    AsyncOperation() = default;
    void Complete();

    Event<AsyncOperation&> _completed;
    float _progress = 0.0f;
    bool _isDone = false;
    bool _isFinishing = false;
};

} // namespace Engine
