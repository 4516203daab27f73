#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class Towel;

// The towel element's view; it draws a retracting towel's length from
// GetDynamicLength every frame.
class ITowelMechListener : public Match3Core::IMechListener {
public:
    virtual ~ITowelMechListener() = default;
    // One cell shorter, the freed cell's slot clear; the engine hears of the cell next.
    virtual void OnTowelReducingStepDone(Towel& towel) = 0;
    // Destroyed, out of the list.
    virtual void OnTowelRemoved(Towel& towel) = 0;
    virtual void OnTowelReducingStarted(Towel& towel) = 0;
    // At rest again (at length 1 too).
    virtual void OnTowelReducingStopped(Towel& towel) = 0;
};

} // namespace Norvellan::Match3
