#pragma once

#include "Core/Event.h"

#include <functional>
#include <string>

namespace Norvellan::Core {

// A one-shot asynchronous operation of the older process model: an id, a
// progress that never decreases, done handlers called exactly once (or at once
// when the operation has already finished), abort and a debug description.
class IProcessOld {
public:
    virtual ~IProcessOld() = default;

    virtual Engine::EventHandle AddProgressHandler(std::function<void(float)> handler) = 0;
    virtual void RemoveProgressHandler(Engine::EventHandle handle) = 0;
    virtual int Id() const = 0;
    virtual float Progress() const = 0;
    virtual bool IsDone() const = 0;
    virtual bool IsInProgress() const = 0;
    virtual std::string Info() const = 0;
    virtual const std::string& DebugName() const = 0;
    virtual void SetDebugName(std::string debugName) = 0;
    virtual void Execute() = 0;
    virtual void Abort() = 0;
    virtual void Handle(std::function<void()> onDone) = 0;
};

} // namespace Norvellan::Core
