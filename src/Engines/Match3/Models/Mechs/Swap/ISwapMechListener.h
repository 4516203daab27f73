#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class SwapProcess;

// The swap view.
class ISwapMechListener : public Match3Core::IMechListener {
public:
    virtual ~ISwapMechListener() = default;
    virtual void OnSwapProcessStarted(SwapProcess& process, bool isBackSwap) = 0;
    virtual void OnSwapProcessFinished(SwapProcess& process) = 0;
    // One of the process's tiles was killed on the way.
    virtual void OnSwapProcessTileKilled(SwapProcess& process) = 0;
};

} // namespace Norvellan::Match3
