#pragma once

namespace Norvellan::Match3 {

// What the mech API asks of the finish mech.
class IFinishMech {
public:
    virtual ~IFinishMech() = default;
    // Ends an unfinished round as quit by the player.
    virtual void HandleManualExit() = 0;
    // Whether HandleManualExit would end the round now; an exit the round
    // would ignore is reported to no one.
    virtual bool AllowsManualExit() const { return true; }
};

} // namespace Norvellan::Match3
