#pragma once

#include "CommonCore/Utils/LifeToken.h"
#include "Core/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Norvellan::Core {

// One step of asynchronous work, composed into trees by the serial, parallel and
// conditional processes. Everything runs on the main thread: a step that has to
// wait keeps its done callback and calls it when its work is finished.
//
// A process is owned by its creator (a composite owns its items) and runs once.
// Its owner may destroy it from inside any callback it raises; the process then
// stops touching itself.
class Process {
public:
    enum class State : std::int32_t {
        Standby = 0,    // created, not started
        InProgress = 1, // started, not finished
        Complete = 2,
        Aborted = 3,
    };

    using DoneCallback = std::function<void()>;

    // Process logging and per-class debug names are switched off in every build.
    static constexpr bool LOGS_ENABLED = false;
    static constexpr bool REFLECTION_NAMES_ENABLED = false;

    virtual ~Process() = default;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Starts the process. onDone is called once the process completes: by
    // SetComplete when it finishes later, or by Execute itself after the
    // process's cleanup when it finished inside Execute (unless
    // skipExecutionCallbackIfCompletedInstantly is set). An aborted process never
    // calls it. Only a process in Standby may be started; any other state throws
    // std::logic_error.
    void Execute(DoneCallback onDone = {});
    // Ends the process successfully; ignored once it is complete or aborted.
    void SetComplete();
    // Aborts the process unless it has completed or been aborted already:
    // PerformProgressionAbort (only when it was running), then the OnKill
    // handlers in the order added, then PerformCleanup.
    void KillIfIncomplete();
    // 0 before the start, the running ratio while in progress, 1 once complete,
    // and the last running ratio after an abort.
    float GetProgress();

    State CurrentState() const { return _currentState; }
    // Observes whether this process still exists after running outside code
    // (or, for its owner's owner, whether it was freed).
    std::weak_ptr<const void> WatchLife() const { return _life.Watch(); }

    std::vector<std::string> EnumerateDebugInfoTextLines() const;
    std::string GetDebugInfo() const;
    std::string GetTypeName() const;

    static const char* StateName(State state);

    // Raised when the process is aborted from Standby or InProgress; dropped
    // without being raised when it completes.
    Engine::Event<> OnKill;
    // Set by the composites and the lazy process on every child before starting
    // it: they see an instant completion in CurrentState themselves.
    bool skipExecutionCallbackIfCompletedInstantly = false;

protected:
    Process() = default;

    virtual void PerformExecute() = 0;
    virtual void PerformCleanup() = 0;
    virtual void PerformProgressionAbort() {}
    virtual float PerformGetInProgressRatio() { return 0.0f; }
    virtual std::vector<std::string> EnumerateDebugInfoExtraTextLines() const { return {}; }

    // A callback that completes this process; it does nothing once the process
    // is gone, so it may safely be handed to work that outlives the process.
    DoneCallback MakeCompletionCallback();
    // Whether this process still runs: false once it is gone or aborted. The
    // window manager keeps a killed chain until the next one, so a step's
    // delayed continuation asks this before it opens anything.
    std::function<bool()> StillRunning() const;

private:
    State _currentState = State::Standby;
    std::string _title; // never assigned; shown in the first debug line
    float _lastProgress = 0.0f;
    DoneCallback _onDone;
    LifeToken _life;
};

} // namespace Norvellan::Core
