/*
 * Moves a process from Standby through InProgress to Complete or Aborted, with no way back. The
 * state changes before any hook or callback runs, so a nested call already sees the new one. The
 * done callback, the abort hook, the OnKill handlers and PerformExecute may each destroy the
 * process, so a life token is tested after them.
 */
#include "CommonCore/Processes/Process.h"

#include <stdexcept>
#include <utility>

namespace Norvellan::Core {

void Process::Execute(DoneCallback onDone)
{
    if (_currentState != State::Standby)
        throw std::logic_error(std::string("Process.Execute: a process runs only once (it is ") + StateName(_currentState) + ")");
    _currentState = State::InProgress;
    auto alive = WatchLife();
    PerformExecute();
    if (alive.expired())
        return;
    // The callback is stored only now. A SetComplete inside PerformExecute therefore found none to
    // call and has already cleaned up, which leaves the call to the lines below.
    if (_currentState == State::InProgress) {
        _onDone = std::move(onDone);
        return;
    }
    if (_currentState == State::Complete && onDone && !skipExecutionCallbackIfCompletedInstantly)
        onDone();
}

void Process::SetComplete()
{
    // A late completion of an aborted step is ignored, and a repeated one would
    // only run the cleanup again.
    if (_currentState == State::Aborted || _currentState == State::Complete)
        return;
    _currentState = State::Complete;
    // Held on this frame: the callback may destroy this process (and so _onDone).
    DoneCallback onDone = std::exchange(_onDone, nullptr);
    // For a late finish the callback runs before the cleanup, the reverse of the order after an
    // instant finish.
    if (onDone) {
        auto alive = WatchLife();
        onDone();
        if (alive.expired())
            return;
    }
    PerformCleanup();
    OnKill.Clear();
}

void Process::KillIfIncomplete()
{
    if (_currentState == State::Complete || _currentState == State::Aborted)
        return;
    // Remembered before the state is overwritten: a process still in Standby has no running work
    // to stop.
    const bool wasInProgress = _currentState == State::InProgress;
    _currentState = State::Aborted;
    auto alive = WatchLife();
    if (wasInProgress) {
        PerformProgressionAbort();
        if (alive.expired())
            return;
    }
    {
        // The handlers present now are raised, even if one removes another, and
        // a handler may destroy this process while they run.
        Engine::Event<> handlers = std::move(OnKill);
        // A handler added to OnKill during the raise lands in the emptied member and is dropped
        // below without being called.
        OnKill.Clear();
        handlers.Raise();
        if (alive.expired())
            return;
    }
    PerformCleanup();
    _onDone = nullptr;
    OnKill.Clear();
}

float Process::GetProgress()
{
    switch (_currentState) {
    case State::Standby: return 0.0f;
    // The ratio kept for an abort is the one last asked for, not the one at the moment of the
    // abort. Asked at 0.4 and aborted at 0.7 it stays 0.4, and if never asked it stays 0.
    case State::InProgress: _lastProgress = PerformGetInProgressRatio(); return _lastProgress;
    case State::Complete: return 1.0f;
    case State::Aborted: return _lastProgress;
    }
    throw std::out_of_range("Process.GetProgress: unknown state");
}

const char* Process::StateName(State state)
{
    switch (state) {
    case State::Standby: return "Standby";
    case State::InProgress: return "InProgress";
    case State::Complete: return "Complete";
    case State::Aborted: return "Aborted";
    }
    return "?";
}

std::string Process::GetTypeName() const
{
    return "Process";
}

std::vector<std::string> Process::EnumerateDebugInfoTextLines() const
{
    std::vector<std::string> lines;
    lines.push_back(std::string(StateName(_currentState)) + " > " + GetTypeName() + " \"" + _title + "\"");
    // Each level indents the lines of the level below by four spaces, so a grandchild's line ends
    // up eight deep.
    for (std::string& line : EnumerateDebugInfoExtraTextLines())
        lines.push_back("    " + std::move(line));
    return lines;
}

std::string Process::GetDebugInfo() const
{
    std::string text;
    bool first = true;
    for (const std::string& line : EnumerateDebugInfoTextLines()) {
        if (!first)
            text += '\n';
        text += line;
        first = false;
    }
    return text;
}

std::function<bool()> Process::StillRunning() const
{
    // Also true in Standby and after completion. The token is tested first because the state may
    // not be read once the process is gone.
    return [this, alive = WatchLife()] { return !alive.expired() && _currentState != State::Aborted; };
}

Process::DoneCallback Process::MakeCompletionCallback()
{
    // Calling it twice is harmless, since SetComplete ignores the repeat.
    return [this, alive = WatchLife()] {
        if (!alive.expired())
            SetComplete();
    };
}

} // namespace Norvellan::Core
