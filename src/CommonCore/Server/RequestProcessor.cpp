/*
 * Holds the running process from SendRequest until it completes or aborts, then raises
 * OnProcessorFree. Both endings meet in OnCurrentProcessDone.
 */
#include "CommonCore/Server/RequestProcessor.h"

#include "CommonCore/Server/IRequestLogger.h"

#include <stdexcept>

namespace Norvellan::Core {

RequestProcessor::~RequestProcessor()
{
    *_alive = false;
    if (_currentProcess)
        _currentProcess->RemoveOnAborted(_onAborted);
}

void RequestProcessor::SendRequest(RequestProcessPtr process)
{
    if (_currentProcess)
        throw std::logic_error("RequestProcessor -> SendRequest: another request in process!");
    _currentProcess = std::move(process);
    IRequestProcess& current = *_currentProcess;
    // Both handlers are attached before Execute because a process can finish inside it, as
    // RequestSendProcess does when there is no server.
    _onAborted = current.AddOnAborted([this](IRequestProcess& aborted) { OnCurrentProcessDone(aborted); });
    current.Handle([this, alive = std::weak_ptr<bool>(_alive), &current] {
        if (auto live = alive.lock(); live && *live)
            OnCurrentProcessDone(current);
    });
    _logger.LogRequestSended(current);
    current.Execute();
}

void RequestProcessor::OnCurrentProcessDone(const IRequestProcess& process)
{
    // A late signal from a process that is no longer current must not free the processor.
    if (_currentProcess.get() != &process)
        return;
    // The slot is emptied before the event, so a listener may call SendRequest at once. The local
    // pointer keeps the process alive while its own callback is still running.
    RequestProcessPtr finished = std::move(_currentProcess);
    _currentProcess = nullptr;
    finished->RemoveOnAborted(_onAborted);
    _onAborted = 0;
    OnProcessorFree.Raise();
}

} // namespace Norvellan::Core
