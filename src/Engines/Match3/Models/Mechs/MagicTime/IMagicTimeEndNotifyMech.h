#pragma once

#include "Core/Event.h"

namespace Norvellan::Match3 {

// The magic-time mech as the finish rule hears it: the bonus phase after the
// last goal has ended, and the round is won.
class IMagicTimeEndNotifyMech {
public:
    virtual ~IMagicTimeEndNotifyMech() = default;
    // Raised once, when magic time ends.
    virtual Engine::Event<>& MagicTimeEnded() = 0;
};

} // namespace Norvellan::Match3
