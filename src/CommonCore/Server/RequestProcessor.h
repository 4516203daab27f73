#pragma once

#include "CommonCore/Server/IRequestProcess.h"
#include "Core/Event.h"

namespace Norvellan::Core {

class IRequestLogger;

// Runs one send process at a time and says when it is free again.
class RequestProcessor {
public:
    explicit RequestProcessor(IRequestLogger& logger) : _logger(logger) {}
    ~RequestProcessor();
    RequestProcessor(const RequestProcessor&) = delete;
    RequestProcessor& operator=(const RequestProcessor&) = delete;

    Engine::Event<> OnProcessorFree;

    bool HasRequestInProcess() const { return _currentProcess != nullptr; }
    const RequestProcessPtr& CurrentProcess() const { return _currentProcess; }
    // Throws std::logic_error "RequestProcessor -> SendRequest: another request in process!" when busy.
    void SendRequest(RequestProcessPtr process);

private:
    void OnCurrentProcessDone(const IRequestProcess& process);

    IRequestLogger& _logger;
    RequestProcessPtr _currentProcess;
    Engine::EventHandle _onAborted = 0;
    // Completion handlers cannot be removed: they check they still belong to this processor.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Norvellan::Core
