#pragma once

#include "CommonCore/Utils/PerfDebugUtil.h"

#include <memory>
#include <string>
#include <utility>

namespace Norvellan::Core {

class Process;

// The handle that a composite's Add operations return. SetWeight and
// SetDebugTag return the same handle so that calls chain.
class IProcessItem {
public:
    virtual Core::Process& Process() const = 0;
    virtual IProcessItem& SetWeight(float weight) = 0;
    virtual IProcessItem& SetDebugTag(std::string debugTag) = 0;

protected:
    ~IProcessItem() = default;
};

// What a composite keeps per item: the item's process (owned), its weight in
// the progress ratio and its tag in the performance stamps.
class ProcessItemBase {
public:
    // A null process throws std::invalid_argument.
    ProcessItemBase(std::unique_ptr<Core::Process> process, float weight);
    virtual ~ProcessItemBase();
    ProcessItemBase(const ProcessItemBase&) = delete;
    ProcessItemBase& operator=(const ProcessItemBase&) = delete;

    Core::Process& Process() const { return *_process; }

    float Weight;
    std::string DebugTag;
    PerfStamp startStamp;

private:
    std::unique_ptr<Core::Process> _process;
};

template <typename THandle>
class BasicProcessItem : public ProcessItemBase, public THandle {
public:
    using Handle = THandle;
    using ProcessItemBase::ProcessItemBase;

    Core::Process& Process() const final { return ProcessItemBase::Process(); }
    THandle& SetWeight(float weight) final
    {
        Weight = weight;
        return *this;
    }
    THandle& SetDebugTag(std::string debugTag) final
    {
        DebugTag = std::move(debugTag);
        return *this;
    }
};

// The item of the serial and parallel processes.
using ProcessItem = BasicProcessItem<IProcessItem>;

} // namespace Norvellan::Core
