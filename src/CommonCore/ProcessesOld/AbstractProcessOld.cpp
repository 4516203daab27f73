/*
 * Keeps the state shared by the old processes: in progress, done, destroyed, and a rising progress
 * value. Execute and Abort set the flags around the Perform hooks of the derived class, which
 * calls MarkDone when its work ends. Execute, Abort and SetProgress first lock a shared pointer to
 * the process, so a handler may drop the last outside reference.
 */
#include "CommonCore/ProcessesOld/AbstractProcessOld.h"

#include <stdexcept>

namespace Norvellan::Core {

namespace {
// The last id handed out; one counter for all processes of the run.
int g_idCounter = 0;
}

AbstractProcessOld::AbstractProcessOld() : _id(++g_idCounter) {}

AbstractProcessOld::~AbstractProcessOld() = default;

Engine::EventHandle AbstractProcessOld::AddProgressHandler(std::function<void(float)> handler)
{
    return _onProgress.Add(std::move(handler));
}

void AbstractProcessOld::RemoveProgressHandler(Engine::EventHandle handle)
{
    _onProgress.Remove(handle);
}

void AbstractProcessOld::SetProgress(float newProgress)
{
    // At 0.5, a call with 0.5 or 0.3 ends here; 0.8 is stored before the handlers run, so
    // Progress() gives them 0.8.
    if (newProgress <= _progress)
        return;
    _progress = newProgress;
    auto keepAlive = weak_from_this().lock();
    _onProgress.Raise(newProgress);
}

void AbstractProcessOld::Execute()
{
    // A process aborted after it was done also returns here, before the throw.
    if (_isInProgress || _isDone)
        return;
    if (_isDestroyed)
        throw std::logic_error(_type + " -> Execute: Process has been destroyed!");
    // Set before PerformExecute, because the work may complete inside it and MarkDone must have
    // the last word.
    _isInProgress = true;
    auto keepAlive = weak_from_this().lock();
    PerformExecute();
}

void AbstractProcessOld::Abort()
{
    if (_isDestroyed)
        return;
    auto keepAlive = weak_from_this().lock();
    PerformAbort();
    _isInProgress = false;
    _onProgress.Clear();
    PerformClear();
    _isDestroyed = true;
}

void AbstractProcessOld::Clear()
{
    _onProgress.Clear();
    PerformClear();
}

void AbstractProcessOld::MarkDone()
{
    _isInProgress = false;
    _isDone = true;
}

std::string AbstractProcessOld::GetInfo() const
{
    auto flag = [](bool value) { return value ? "True" : "False"; };
    std::string info = "Process id=" + std::to_string(_id) + " type=" + _type + " isInProgress=" + flag(_isInProgress)
        + " isDone=" + flag(_isDone) + " isDestroyed=" + flag(_isDestroyed);
    if (!_debugName.empty())
        info += " name=" + _debugName;
    return info;
}

} // namespace Norvellan::Core
