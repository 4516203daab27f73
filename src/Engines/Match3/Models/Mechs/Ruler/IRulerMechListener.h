#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class Ruler;

// The ruler element's view; it draws a rolling ruler's length from
// GetDynamicLength every frame.
class IRulerMechListener : public Match3Core::IMechListener {
public:
    virtual ~IRulerMechListener() = default;
    // One cell shorter; the freed cell is not yet handed back.
    virtual void OnRulerReducingStepDone(Ruler& ruler) = 0;
    // Off the board, out of the list.
    virtual void OnRulerRemoved(Ruler& ruler) = 0;
    virtual void OnRulerReducingStarted(Ruler& ruler) = 0;
    // At rest again, still on the board.
    virtual void OnRulerReducingStopped(Ruler& ruler) = 0;
};

} // namespace Norvellan::Match3
