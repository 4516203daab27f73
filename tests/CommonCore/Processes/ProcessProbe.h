#pragma once

#include "CommonCore/Processes/Process.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ProcessTesting {

using Norvellan::Core::Process;
using State = Process::State;

// Calls of every probe of a test, in order, as "<name>.<what>".
using CallLog = std::vector<std::string>;

// A leaf that records its operations. Instant probes complete inside Execute;
// the others wait for Finish().
class ProbeProcess final : public Process {
public:
    ProbeProcess(CallLog& log, std::string name, bool instant = false)
        : _log(&log), _name(std::move(name)), _instant(instant)
    {
    }

    void Finish() { SetComplete(); }
    void SetRatio(float ratio) { _ratio = ratio; }
    const std::string& Name() const { return _name; }

    // Adds a kill handler that records "<name>.kill<n>".
    void RecordKills(int handlers = 1)
    {
        for (int i = 1; i <= handlers; ++i)
            OnKill.Add([this, i] { _log->push_back(_name + ".kill" + (i > 1 ? std::to_string(i) : "")); });
    }

protected:
    void PerformExecute() override
    {
        _log->push_back(_name + ".execute");
        if (_instant)
            SetComplete();
    }
    void PerformCleanup() override { _log->push_back(_name + ".cleanup"); }
    void PerformProgressionAbort() override { _log->push_back(_name + ".abort"); }
    float PerformGetInProgressRatio() override { return _ratio; }

private:
    CallLog* _log;
    std::string _name;
    bool _instant;
    float _ratio = 0.0f;
};

inline std::unique_ptr<ProbeProcess> MakeProbe(CallLog& log, std::string name, bool instant = false)
{
    return std::make_unique<ProbeProcess>(log, std::move(name), instant);
}

// Spread of the stack depth at which an action ran: equal depths for every
// item of a kind mean the composite did not recurse per item.
class StackDepth {
public:
    [[gnu::noinline]] void Record()
    {
        auto address = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
        if (_count++ == 0)
            _lowest = _highest = address;
        _lowest = std::min(_lowest, address);
        _highest = std::max(_highest, address);
    }
    std::uintptr_t Spread() const { return _highest - _lowest; }
    int Count() const { return _count; }

private:
    std::uintptr_t _lowest = 0;
    std::uintptr_t _highest = 0;
    int _count = 0;
};

// A long run of items that complete inside their Execute, alternating plain
// actions and asynchronous actions that call their done callback at once.
struct InstantRun {
    std::vector<int> order;
    StackDepth syncDepth;
    StackDepth asyncDepth;

    // Appends count items to the composite; returns their handles.
    template <typename TComposite>
    std::vector<typename TComposite::IItem*> AddTo(TComposite& composite, int count)
    {
        order.reserve(static_cast<std::size_t>(count));
        std::vector<typename TComposite::IItem*> items;
        for (int i = 0; i < count; ++i) {
            if (i % 2 == 0) {
                items.push_back(&composite.template AddSyncAction<int>([this](int index) {
                    syncDepth.Record();
                    order.push_back(index);
                }, i));
            } else {
                items.push_back(&composite.template AddAsyncAction<int>([this](int index, Process::DoneCallback done) {
                    asyncDepth.Record();
                    order.push_back(index);
                    done();
                }, i));
            }
        }
        return items;
    }

    // Every item ran once, in list order, each kind at one stack depth.
    bool RanInOrderAtOneDepth(int count) const
    {
        if (order.size() != static_cast<std::size_t>(count) || syncDepth.Count() + asyncDepth.Count() != count)
            return false;
        for (int i = 0; i < count; ++i)
            if (order[static_cast<std::size_t>(i)] != i)
                return false;
        return syncDepth.Spread() == 0 && asyncDepth.Spread() == 0;
    }
};

} // namespace ProcessTesting
