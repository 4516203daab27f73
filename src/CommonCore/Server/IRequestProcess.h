#pragma once

#include "Core/Event.h"

#include <functional>
#include <memory>
#include <string>

namespace Norvellan::Core {

// A queued request, whatever its reply record: what the queue, the processor
// and the logger need of a send process.
class IRequestProcess {
public:
    virtual ~IRequestProcess() = default;

    virtual int Id() const = 0;
    virtual std::string Info() const = 0;
    virtual bool IsDone() const = 0;
    virtual void Execute() = 0;
    virtual void Abort() = 0;
    virtual void Handle(std::function<void()> onDone) = 0;
    virtual const std::string& RequestMethod() const = 0;
    // Raised with the process when it is aborted.
    virtual Engine::EventHandle AddOnAborted(std::function<void(IRequestProcess&)> handler) = 0;
    virtual void RemoveOnAborted(Engine::EventHandle handle) = 0;
};

using RequestProcessPtr = std::shared_ptr<IRequestProcess>;

} // namespace Norvellan::Core
