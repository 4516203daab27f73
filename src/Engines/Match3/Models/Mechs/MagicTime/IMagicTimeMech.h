#pragma once

namespace Norvellan::Match3 {

// What the input mech asks of the magic-time mech.
class IMagicTimeMech {
public:
    virtual ~IMagicTimeMech() = default;
    // Ends magic time (the player's skip).
    virtual void End() = 0;
    // The view's coin flight is done; true when the command was awaited.
    virtual bool OnContinueCommand() = 0;
};

} // namespace Norvellan::Match3
