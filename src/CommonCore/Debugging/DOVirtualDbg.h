#pragma once

#include "Tween/Sequence.h"

#include <functional>
#include <string>

namespace Norvellan::Core {

// Delayed calls whose failure names the caller. The callback runs guarded: a
// callback that throws raises "DelayedCall callback fail! info:<info>,
// msg=<message>, stack=<trace> stackEnd" instead (C++ exceptions carry no
// trace, so <trace> is empty), which the tween library logs.
class DOVirtualDbg {
public:
    DOVirtualDbg() = delete;

    // The callback runs at the end of every loop (step complete).
    static Engine::SequencePtr DelayedCall(const std::string& info, float delay, std::function<void()> callback,
        bool ignoreTimeScale = true);
    // The callback runs once, when the tween completes.
    static Engine::SequencePtr DelayedCall2(const std::string& info, float delay, std::function<void()> callback,
        bool ignoreTimeScale = true);
};

} // namespace Norvellan::Core
